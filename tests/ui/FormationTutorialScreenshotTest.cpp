// The formation pointers drawn for real at both checked window sizes, at each step a player
// who has just reached the formation level meets them: A over the formations entry on the
// map, B over the characters, C beside the slots while a hero is picked, D beside the tabs
// once it is placed. Each arrow lies inside the window (its text fits its box: every shot
// checks that) and covers no button, card or text of the screen.
#include "GameLanguages.hpp"
#include "GameSession.hpp"
#include "ScreenShooter.hpp"

#include "engine/ui/UiButton.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerItem.hpp"
#include "progress/GameModel.hpp"
#include "ui/ManageScene.hpp"
#include "ui/UIDataItem.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::GameSession;
using testing::kLanguagesAndSizes;
using testing::Picture;
using testing::ScreenShooter;
using testing::ShotName;
using testing::StartInGameLanguage;

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

// What a player reads or presses: buttons, cards and texts with something to say.
bool Draws(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    if (object.GetComponent<UiButton>() != nullptr ||
        object.GetComponent<UIDataItem>() != nullptr) {
        return true;
    }
    const auto* text = object.GetComponent<UiText>();
    return text != nullptr && !text->Text().empty();
}

void ExpectClearOfTheScreen(ScreenShooter& shooter, const std::string& arrowName) {
    SCOPED_TRACE(arrowName);
    World& world = shooter.GetWorld();
    GameObject& arrow = shooter.Find(arrowName);
    ASSERT_TRUE(arrow.ActiveInHierarchy());
    const UiRect box = arrow.GetComponent<RectTransform>()->ScreenRect();
    const glm::ivec2 size = shooter.Size();
    EXPECT_GE(box.x, 0.0f);
    EXPECT_GE(box.y, 0.0f);
    EXPECT_LE(box.Right(), size.x);
    EXPECT_LE(box.Bottom(), size.y);
    for (const GameObject* other : world.Objects()) {
        if (other == &arrow || IsWithin(other, arrow) || IsWithin(&arrow, *other) ||
            !Draws(*other)) {
            continue;
        }
        const UiRect overlap = box.Intersection(other->GetComponent<RectTransform>()->ScreenRect());
        EXPECT_TRUE(overlap.width == 0 || overlap.height == 0) << "covers " << other->Name();
    }
}

// The window runs on the real clock: half a second of game time, whatever the frame rate,
// lets every pointer decide (played ten times as fast: nothing on these screens moves).
void LetPointersDecide(ScreenShooter& shooter) {
    Time& time = shooter.GetWorld().GetTime();
    time.SetTimeScale(10.0f);
    const double end = time.ScaledTime() + 0.5;
    while (time.ScaledTime() < end) {
        shooter.Frame();
    }
    time.SetTimeScale(1.0f);
}

TEST(FormationTutorialScreenshot, EachPointerStandsClearAtBothSizes) {
    for (const auto& [language, size] : kLanguagesAndSizes) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x));
        ClientState state;
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        GameSession session(shooter);
        StartInGameLanguage(session.texts, language);
        GameModel::SetLastLevelUnlocked(*session.preferences, GameModel::FormationTutorialLevel);
        ManageSceneSetup setup;
        setup.preferences = session.preferences.get();
        setup.actions = session.actions.get();
        setup.openSettings = [] {};
        shooter.GetWorld().RegisterScene(kManageSceneName, ManageSceneBuilder(setup));
        session.SignIn("Mira");
        std::string archer;
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            archer = item->dataId == "CHAR_ARCHER" ? id : archer;
        }

        const struct {
            const char* shot;
            const char* arrow;
            std::string tap; ///< what the player taps before the shot
        } steps[] = {
            {"tutorial-map", "manage.formations.arrow", ""},
            {"tutorial-formation-pick", "formation.arrow.pick", "manage.formations"},
            {"tutorial-formation-slot", "formation.arrow.slot", "formation.character." + archer},
            {"tutorial-formation-tabs", "formation.arrow.tabs",
             "formation.STAGE_FORMATION_A.slot.2"},
        };
        for (const auto& step : steps) {
            if (!step.tap.empty()) {
                shooter.Click(step.tap);
            }
            LetPointersDecide(shooter);
            const std::string path = shooter.Shoot(ShotName(step.shot, language));
            ASSERT_FALSE(path.empty()) << step.shot;
            ExpectClearOfTheScreen(shooter, step.arrow);
            const UiRect box = shooter.Find(step.arrow).GetComponent<RectTransform>()->ScreenRect();
            EXPECT_GT(Picture::Load(path).Shades(box), 3u) << step.arrow << " is not drawn";
        }
    }
}

} // namespace
} // namespace qelmo
