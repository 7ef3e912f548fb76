// The tutorial pointers and hints against the progress flags: each pointer shows on one
// visit only, the formation pointers need level 4 and follow each other (C after B, D after
// C, C switching A off), the lost-fight hint shows from the first to the fourth second, and a
// lock panel names its stage until that stage is reached.
#include "GameScreenFixture.hpp"

#include "progress/GameModel.hpp"
#include "ui/TutorialPointers.hpp"

namespace qelmo {
namespace {

class TutorialPointers : public testing::GameScreenFixture {
protected:
    /// A pointer of type T with its arrow (built switched off, so enabling it decides).
    template <class T> T& Pointer(const std::string& name) {
        GameObject& object = world().CreateObject(name);
        object.SetActive(false);
        GameObject& arrow = world().CreateObject(name + ".arrow", &object);
        auto& pointer = object.AddComponent<T>();
        pointer.arrow = Ref<GameObject>(&arrow);
        if constexpr (requires { pointer.preferences; }) {
            pointer.preferences = preferences.get();
        }
        return pointer;
    }
    template <class T> bool ArrowOn(T& pointer) { return pointer.arrow->ActiveSelf(); }
    void Visit(Component& pointer) {
        pointer.GetGameObject().SetActive(false);
        pointer.GetGameObject().SetActive(true);
        scene.Frames(30); // half a second: every pointer has decided
    }
    void SetLevel(int level) { GameModel::SetLastLevelUnlocked(*preferences, level); }
};

TEST_F(TutorialPointers, TheStoryPointerShowsUntilTheFirstWin) {
    auto& story = Pointer<StoryTutorialArrow>("story");
    Visit(story);
    EXPECT_TRUE(ArrowOn(story));
    SetLevel(1);
    Visit(story);
    EXPECT_FALSE(ArrowOn(story));
}

TEST_F(TutorialPointers, PointerAShowsFromLevelFourOnTheFirstVisitOnly) {
    auto& pointerA = Pointer<FormationTutorialArrow>("a");
    SetLevel(3);
    Visit(pointerA);
    EXPECT_FALSE(ArrowOn(pointerA));
    EXPECT_FALSE(GameModel::GetFormationTutorialDone(*preferences));

    SetLevel(4);
    Visit(pointerA);
    EXPECT_TRUE(ArrowOn(pointerA));
    EXPECT_TRUE(GameModel::GetFormationTutorialDone(*preferences));
    Visit(pointerA);
    EXPECT_FALSE(ArrowOn(pointerA));
}

TEST_F(TutorialPointers, PointerCWaitsForBAndSwitchesAOffAndDWaitsForC) {
    SetLevel(4);
    auto& pointerA = Pointer<FormationTutorialArrow>("a");
    auto& pointerB = Pointer<FormationTutorialArrowB>("b");
    auto& pointerC = Pointer<FormationTutorialArrowC>("c");
    auto& pointerD = Pointer<FormationTutorialArrowD>("d");
    pointerC.pointerA = Ref<FormationTutorialArrow>(&pointerA);
    Visit(pointerA);
    ASSERT_TRUE(ArrowOn(pointerA));

    Visit(pointerC);
    EXPECT_FALSE(ArrowOn(pointerC)) << "C before B";
    Visit(pointerD);
    EXPECT_FALSE(ArrowOn(pointerD)) << "D before C";

    Visit(pointerB);
    EXPECT_TRUE(ArrowOn(pointerB));
    Visit(pointerC);
    EXPECT_TRUE(ArrowOn(pointerC));
    EXPECT_FALSE(ArrowOn(pointerA));
    Visit(pointerD);
    EXPECT_TRUE(ArrowOn(pointerD));

    // Shown once each: B switches itself off on the next visit, C and D stay dark.
    Visit(pointerB);
    EXPECT_FALSE(pointerB.GetGameObject().ActiveSelf());
    Visit(pointerC);
    EXPECT_FALSE(ArrowOn(pointerC));
}

TEST_F(TutorialPointers, TheLostFightHintShowsFromTheFirstToTheFourthSecond) {
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost);
        GameModel::SetLostFightHint(lost);
        auto& hint = Pointer<LooseHint>(lost ? "hint.lost" : "hint.won");
        hint.arrow->SetActive(false);
        hint.GetGameObject().SetActive(true);
        scene.Frames(30);
        EXPECT_FALSE(ArrowOn(hint));
        scene.Frames(60);
        EXPECT_EQ(ArrowOn(hint), lost);
        scene.Frames(160); // past the fourth second
        EXPECT_FALSE(ArrowOn(hint));
        EXPECT_FALSE(GameModel::LostFightHint());
    }
}

TEST_F(TutorialPointers, ALockPanelNamesItsStageUntilItIsReached) {
    for (const int level : {9, 10}) {
        SetLevel(level);
        GameObject& object = world().CreateObject("lock." + std::to_string(level));
        object.SetActive(false);
        auto& text = world().CreateObject("lock.text", &object).AddComponent<UiText>("", 20.0f);
        auto& lock = object.AddComponent<LockedArenaPanel>();
        lock.neededLevel = 10;
        lock.text = Ref<UiText>(&text);
        lock.preferences = preferences.get();
        object.SetActive(true);
        scene.Frame();
        EXPECT_EQ(text.Text(), "Reach stage 10 first");
        EXPECT_EQ(object.ActiveSelf(), level < 10) << level;
    }
}

} // namespace
} // namespace qelmo
