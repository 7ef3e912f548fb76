// The action menu: up exactly while a unit of ours waits for orders with automatic play off,
// one skill button per skill of that unit (spare buttons hidden), and its buttons choose the
// unit's action, explained in a line above them; a target is picked by its bar, by a press
// near its body or by a second tap on the chosen action; a press on a control is never also
// a pick of the unit behind it.
#include "BattleScreensFixture.hpp"

#include "battle/scene/CharacterSkill.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiToggle.hpp"
#include "service/Consts.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/battle/UICharacterAction.hpp"

namespace qelmo::testing {
namespace {

using UICharacterActionManagerTest = BattleScreensFixture;

TEST_F(UICharacterActionManagerTest, ShownOnlyWhileOneOfOursWaitsForOrders) {
    SignIn();
    StartRun(*buffedStage);
    int playerTurns = 0;
    int wrongFrames = 0;
    // Each time the menu is up, give the waiting unit a normal attack on the first foe.
    ASSERT_TRUE(RunUntil([&] {
        CharacterEntity* active = Manager().activeCharacter.Get();
        const bool waiting = active && active->IsPlayerCharacter() && !active->isDoingAction;
        const bool shown = screens->actionMenu->IsVisible();
        wrongFrames += shown != waiting ? 1 : 0;
        if (shown && waiting) {
            ++playerTurns;
            active->DoAction(Manager().GetFoes(*active).front());
        }
        return FightEnded() || playerTurns == 6;
    }));
    EXPECT_EQ(playerTurns, 6);
    EXPECT_EQ(wrongFrames, 0);
}

TEST_F(UICharacterActionManagerTest, NeverShownUnderAutomaticPlay) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*buffedStage);
    bool everShown = false;
    ASSERT_TRUE(RunUntil([&] {
        everShown = everShown || screens->actionMenu->IsVisible();
        return FightEnded();
    }));
    EXPECT_FALSE(everShown);
}

TEST_F(UICharacterActionManagerTest, SkillButtonsFollowTheWaitingUnitsSkills) {
    SignIn();
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntilMenu());
    engine->RunFrame();
    CharacterEntity& unit = *Manager().activeCharacter.Get();
    ASSERT_EQ(unit.Skills().size(), unit.CharacterData()->skills.size());
    const std::size_t skills = unit.Skills().size();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Shown("battle.skill." + std::to_string(i)), static_cast<std::size_t>(i) < skills)
            << "button " << i << " for a unit of " << skills << " skills";
    }
    EXPECT_TRUE(Shown("battle.attack"));
    EXPECT_EQ(unit.Action, CharacterEntity::ACTION_ATTACK) << "the menu opens on the attack";
    if (skills == 0) {
        return;
    }
    EXPECT_EQ(Text("battle.skill.0.title"), unit.Skills()[0]->Skill->title);
    EXPECT_EQ(Text("battle.skill.0.turns"), "") << "a fresh skill is ready";
    Click("battle.skill.0");
    EXPECT_EQ(unit.Action, 0);
    Click("battle.attack");
    EXPECT_EQ(unit.Action, CharacterEntity::ACTION_ATTACK);
}

TEST_F(UICharacterActionManagerTest, ASkillJustUsedShowsItsCoolDown) {
    SignIn();
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntilMenu());
    // The swift unit's haste: two turns of cool-down.
    CharacterEntity& swift = *Unit(true, 0);
    auto* haste = dynamic_cast<CharacterSkill*>(swift.Skills()[0].get());
    ASSERT_NE(haste, nullptr);
    haste->OnUseSkill();
    // Play on until the swift unit's next turn has begun since the use.
    do {
        CharacterEntity* active = Manager().activeCharacter.Get();
        active->DoAction(Manager().GetFoes(*active).front());
        ASSERT_TRUE(RunUntilMenu());
    } while (Manager().activeCharacter.Get() != &swift);
    engine->RunFrame();
    // One turn has passed since the use: one left, the gauge half full.
    EXPECT_EQ(Text("battle.skill.0.turns"), "1");
    auto* button = Find("battle.skill.0").GetComponent<UICharacterActionSkill>();
    EXPECT_FLOAT_EQ(button->imageRemainsTurnsGage->FillAmount(), 0.5f);
}

TEST_F(UICharacterActionManagerTest, APressOnAScreenControlIsNotAPickOfTheUnitBehindIt) {
    SignIn();
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntilMenu());
    CharacterEntity& unit = *screens->actionMenu->WaitingUnit();
    CharacterEntity& foe = *Unit(false, 1);
    ASSERT_TRUE(foe.selectable);
    const glm::vec3 chest = Manager().inputCamera->WorldToScreenPoint(
        foe.GetTransform().Position() + glm::vec3(0, 1, 0));
    // A control laid over the foe takes the press.
    const UIControls controls;
    UiImage& cover = controls.Panel(
        Find("battle.canvas"), "cover",
        RectLayout::Fixed({0, 0}, {0.5f, 0.5f},
                          glm::vec2(chest) / UiCanvas::Scaling(GameWorld()).scale, {120, 120}),
        UiColor{1, 1, 1, 1});
    auto press = [&] {
        platform.Push(
            InputEvent{PointerButtonEvent{PointerButton::Left, true, {chest.x, chest.y}}});
        platform.Push(
            InputEvent{PointerButtonEvent{PointerButton::Left, false, {chest.x, chest.y}}});
        engine->RunFrame();
    };
    press();
    EXPECT_FALSE(unit.isDoingAction) << "the press was the control's";
    cover.GetGameObject().SetActive(false);
    press();
    EXPECT_TRUE(unit.isDoingAction) << "without the control the foe is picked";
    EXPECT_EQ(unit.actionTarget.Get(), &foe);
}

TEST_F(UICharacterActionManagerTest, TheChosenActionIsExplainedAndATargetAskedFor) {
    SignIn();
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntilMenu());
    engine->RunFrame();
    CharacterEntity& unit = *screens->actionMenu->WaitingUnit();
    EXPECT_EQ(Text("battle.actions.info"), LanguageManager::TextOrEnglish(ScreenText::ATTACK_INFO));
    EXPECT_TRUE(Shown("battle.prompt"));
    ASSERT_FALSE(unit.Skills().empty());
    Click("battle.skill.0");
    engine->RunFrame();
    const auto* skill = dynamic_cast<const CharacterSkill*>(unit.Skills()[0].get());
    const std::string info = Text("battle.actions.info");
    EXPECT_NE(info.find(skill->Skill->description), std::string::npos) << info;
    EXPECT_NE(
        info.find(LanguageManager::Format(ScreenText::FORMAT_COOL_DOWN,
                                          {LanguageManager::FormatNumber(skill->CoolDownTurns())})),
        std::string::npos)
        << info;
}

TEST_F(UICharacterActionManagerTest, ATargetIsPickedByItsBarOrByAPressBesideItsBody) {
    // How far from the body's upright line the press lands, in body heights.
    for (const float beside : {-1.0f, 0.45f, 2.0f}) {
        SCOPED_TRACE(beside);
        if (!engine) {
            SignIn();
        }
        StartRun(*buffedStage);
        ASSERT_TRUE(RunUntilMenu());
        CharacterEntity& unit = *screens->actionMenu->WaitingUnit();
        CharacterEntity& foe = *Unit(false, 1);
        ASSERT_TRUE(foe.selectable);
        engine->RunFrame(); // the bars take their places
        if (beside < 0) {
            Click("battle.unit.F1");
        } else {
            const glm::vec3 feet =
                Manager().inputCamera->WorldToScreenPoint(foe.GetTransform().Position());
            const glm::vec3 head = Manager().inputCamera->WorldToScreenPoint(
                foe.GetTransform().Position() + glm::vec3(0, 1.8f, 0));
            const glm::vec2 waist = (glm::vec2(feet) + glm::vec2(head)) / 2.0f;
            const glm::vec2 press =
                waist + glm::vec2(beside * glm::distance(glm::vec2(feet), glm::vec2(head)), 0);
            for (const bool down : {true, false}) {
                platform.Push(
                    InputEvent{PointerButtonEvent{PointerButton::Left, down, {press.x, press.y}}});
            }
            engine->RunFrame();
        }
        const bool picked = beside < 1.0f;
        EXPECT_EQ(unit.isDoingAction && unit.actionTarget.Get() == &foe, picked);
    }
}

TEST_F(UICharacterActionManagerTest, ASecondTapOnTheChosenActionPicksTheFirstTarget) {
    SignIn();
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntilMenu());
    CharacterEntity& unit = *screens->actionMenu->WaitingUnit();
    CharacterEntity* first = nullptr;
    for (CharacterEntity* candidate : Manager().TurnCandidates()) {
        if (candidate->selectable && candidate->hp > 0) {
            first = candidate;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    Click("battle.attack");
    EXPECT_TRUE(unit.isDoingAction) << "the menu opens on the attack; a tap on it goes";
    EXPECT_EQ(unit.actionTarget.Get(), first);
}

} // namespace
} // namespace qelmo::testing
