// Whole fights on the real service: waves, turns, endings and what the service is told.
#include "BattleFixture.hpp"

#include "battle/scene/CameraActionButton.hpp"
#include "battle/scene/EnvironmentManager.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "definitions/DamageData.hpp"
#include "definitions/EnvironmentData.hpp"
#include "definitions/GameEffectData.hpp"
#include "engine/core/World.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/UiButton.hpp"
#include "player/Player.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerStamina.hpp"
#include "service/BaseGameService.hpp"
#include "service/Consts.hpp"

#include <algorithm>

namespace qelmo::testing {
namespace {

using BattleFlowTest = BattleFixture;

// Matches whole lines, so "wave 2" does not find "wave 20". Returns the size of the list if
// nothing matches, and `from` must not be larger than that size.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line,
                    std::size_t from = 0) {
    const auto found =
        std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line);
    return static_cast<std::size_t>(found - lines.begin());
}

TEST_F(BattleFlowTest, AutomaticPlayWinsTheStageAndReportsTheWin) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*stage);
    ASSERT_TRUE(RunUntil([&] { return FightOver(); })) << "the fight did not end";
    ASSERT_TRUE(win.shown.has_value());
    EXPECT_EQ(win.shown->rating, 3);
    // The stage has waves of three and two slimes, hence two wave lines and five foe deaths.
    EXPECT_EQ(events.With("wave").size(), 2u);
    EXPECT_EQ(events.With("death F").size(), 5u);
    EXPECT_EQ(events.result, BaseGameService::BATTLE_RESULT_WIN);
    ASSERT_NE(PlayerClearStage::TryGetData(stage->id), nullptr) << "the clear was merged";

    // Counts live as long as the unit: the first turn of wave 2 goes to a player unit whose
    // count carried over, ahead of the new foes that start from 0.
    const std::size_t wave2 = IndexOf(events.lines, "wave 2");
    // Also covers a missing "wave 2": the index is then the size of the list, and this stops the
    // test before the access below.
    ASSERT_LT(wave2 + 1, events.lines.size());
    const std::string& firstTurn = events.lines[wave2 + 1];
    ASSERT_EQ(firstTurn.rfind("turn P", 0), 0u) << firstTurn;
    // 12 is the hero's speed, the count one step gives a unit starting from 0. A larger number
    // shows that the count survived the change of wave.
    EXPECT_GT(std::stoi(firstTurn.substr(firstTurn.rfind(' ') + 1)), 12);
}

TEST_F(BattleFlowTest, TheSameSeedGivesTheSameFightWhateverTheFrameLength) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    std::vector<std::vector<std::string>> fights;
    // With frames of length 0 time passes only by jumps from timer to timer, the opposite extreme
    // to 1/60. The third fight repeats the first, which would expose state left over from the runs
    // between.
    for (double frame : {1.0 / 60, 0.0, 1.0 / 60}) {
        // The log keeps growing across runs, so each fight has to start from an empty one to be
        // comparable.
        events.lines.clear();
        StartRun(*stage, 5);
        ASSERT_TRUE(RunUntil([&] { return FightOver(); }, 600, frame));
        fights.push_back(events.lines);
    }
    EXPECT_EQ(fights[0], fights[1]);
    EXPECT_EQ(fights[0], fights[2]);
    events.lines.clear();
    StartRun(*stage, 6);
    ASSERT_TRUE(RunUntil([&] { return FightOver(); }));
    EXPECT_NE(events.lines, fights[0]) << "another seed, another fight";
}

// A fight nobody sees skips models, walking bodies, effects and camera moves: it must still
// be the fight a player would watch, here with a hero who shoots carriers that leave hit
// effects behind (their lifetimes are timers the watched fight stops at).
TEST_F(BattleFlowTest, AFightNobodySeesIsTheFightThatShows) {
    GameEffectData spark;
    spark.id = "SPARK";
    // The shot goes off at 0.9 * 0.4 = 0.36 s and its animation ends at 0.9 s. A spark from a hit
    // lasts until 1.06 s at the earliest, so its timer runs out after the animation and adds a
    // stop of its own.
    spark.lifeTime = 0.7f;
    DamageData arrow;
    arrow.id = "ARROW";
    arrow.missileSpeed = 8;
    arrow.hitEffects = CharacterEffectData{&spark, &spark};
    AttackAnimationData shot;
    shot.animationDuration = 0.9f;
    shot.hitDurationRate = 0.4f;
    shot.isRangeAttack = true;
    shot.damage = &arrow;
    // Replaces the melee swing for the hero alone; the slimes still walk up to their targets, so
    // both kinds of attack are compared.
    hero->attackAnimations = {&shot};
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    std::vector<std::vector<std::string>> fights;
    for (bool drawn : {true, false}) {
        for (double frame : {1.0 / 60, 0.0}) {
            // Set before the run starts, so the whole battle scene is built and played in the
            // chosen mode.
            engine->GetWorld().SetDrawn(drawn);
            events.lines.clear();
            StartRun(*stage, 5);
            ASSERT_TRUE(RunUntil([&] { return FightOver(); }, 600, frame));
            fights.push_back(events.lines);
        }
    }
    // Four empty logs would be equal as well, so the reference must hold something before the
    // comparison means anything.
    ASSERT_FALSE(fights[0].empty());
    for (std::size_t fight = 1; fight < fights.size(); ++fight) {
        EXPECT_EQ(fights[fight], fights[0]) << "fight " << fight;
    }
}

TEST_F(BattleFlowTest, WinRatingFollowsTheDeadPlayerUnits) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    // Pairs of dead units and expected rating: each loss among the three heroes costs one point,
    // from 3 down to 1.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 2}, {2, 1}};
    for (const auto& [dead, rating] : cases) {
        SCOPED_TRACE(dead);
        StartRun(*stage);
        // Units can be reached once the scene has a manager, and an active unit shows that the
        // fight is under way. The manager is tested first because it may not exist yet.
        ASSERT_TRUE(RunUntil(
            [&] { return GamePlayManager::Singleton() && Manager().activeCharacter.Get(); }));
        // Starts at slot 1, so slot 0 stays alive to win. The heroes have 400 hit points against
        // slimes with an attack of 12, so no further deaths are expected to spoil the rating.
        for (int slot = 1; slot <= dead; ++slot) {
            Unit(true, slot)->SetHp(0);
        }
        ASSERT_TRUE(RunUntil([&] { return FightOver(); }));
        ASSERT_TRUE(win.shown.has_value());
        EXPECT_EQ(win.shown->rating, rating);
    }
}

// Starts each test at the point where the fight is lost and the lose screen has been shown, but
// nothing has been decided yet. The ogre's 200 attack against 30 hit points, and its 5000 against
// an attack of 1, settle the outcome for any seed. The team, currency and stage are set before
// SignIn, which creates the guest from them. If SetUp fails fatally, the test body is not run.
class LosingFightTest : public BattleFixture {
protected:
    void SetUp() override {
        CharacterItem& weakling = AddCharacter("WEAKLING", 30, 1, 0, 1);
        CharacterItem& ogre = AddCharacter("OGRE", 5000, 200, 100, 20);
        database.startCharacters = {&weakling, &weakling};
        database.hardCurrency.startAmount = 50; // enough for a revive
        ogreStage = &AddStage("STAGE_OGRE", {{&ogre}});
        SignIn();
        preferences->SetInt(Consts::KeyIsAutoPlay, 1);
        StartRun(*ogreStage);
        ASSERT_TRUE(RunUntil([&] { return lose.shown > 0; })) << "the fight was not lost";
    }
    Stage* ogreStage = nullptr;
};

TEST_F(LosingFightTest, GivingUpReportsTheLossAndGoesBackToManagement) {
    EXPECT_EQ(events.result, BaseGameService::BATTLE_RESULT_LOSE);
    // Counted before giving up, because the manager goes away with the battle scene.
    EXPECT_EQ(Manager().CountDeadCharacters(), 2);
    Manager().Giveup({});
    engine->RunFrames(2);
    EXPECT_EQ(engine->GetWorld().ActiveSceneName(), "ManageScene");
    EXPECT_EQ(PlayerClearStage::TryGetData(ogreStage->id), nullptr) << "a loss clears nothing";
    EXPECT_TRUE(errors.empty());
}

TEST_F(LosingFightTest, ReviveChargesGemsAndBringsThePlayerSideBack) {
    const std::shared_ptr<PlayerCurrency> gems =
        PlayerCurrency::TryGetData(database.hardCurrency.id);
    // A guest without an entry for this currency counts as having 0.
    const int before = gems ? gems->amount : 0;
    Manager().Revive({});
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Looked up again, since `gems` still refers to whichever object was current before the
    // charge.
    EXPECT_EQ(PlayerCurrency::TryGetData(database.hardCurrency.id)->amount,
              before - database.revivePrice);
    for (const auto& [slot, unit] : Manager().playerFormation->characters) {
        EXPECT_EQ(unit->hp, unit->MaxHp());
    }
    EXPECT_FALSE(Manager().isEnding);
    EXPECT_EQ(events.With("revive").size(), 2u);
    // P1 is the second of two units and so the last to be revived; the very next line has to be a
    // turn, with nothing logged in between.
    EXPECT_EQ(events.lines[IndexOf(events.lines, "revive P1") + 1].rfind("turn", 0), 0u)
        << "a new turn starts at once";
}

TEST_F(LosingFightTest, RestartOpensANewSessionAndReloadsTheBattle) {
    // Copied by value, because the restart replaces the manager that holds it. For the same reason
    // Manager() is asked again after the frame.
    const std::string abandoned = Manager().run.session;
    Manager().Restart();
    engine->RunFrame();
    EXPECT_NE(Manager().run.session, abandoned);
    EXPECT_EQ(Manager().run.stage, ogreStage);
    EXPECT_EQ(Manager().currentWave, 0) << "a fresh battle scene";
}

TEST_F(BattleFlowTest, BothSidesWipedInOneActionIsALoss) {
    // A speed of 30 against the slime's 8 gives the zealot the first turn, before anything else
    // can be hurt.
    CharacterItem& zealot = AddCharacter("ZEALOT", 50, 60, 10, 30);
    Skill& sacrifice = AddSkill("SACRIFICE");
    sacrifice.usageScope = SkillUsageScope::Self;
    SkillBuff pyre;
    pyre.applyChance = 1;
    // With an attack of 60 this comes to -600 against 50 hit points, so the caster is sure to die.
    pyre.pAtkHealRate = -10; // kills the caster on placement
    sacrifice.buffs = {pyre};
    SkillAttack blast;
    blast.attackScope = AttackScope::AllEnemies;
    blast.attackDamage.pAtkDamageRate = 10;
    // Far above the slime's 40 hit points, so the blast kills whatever the damage spread and the
    // defence do.
    blast.attackDamage.fixDamage = 1000;
    sacrifice.attacks = {blast};
    zealot.skills = {&sacrifice};
    database.startCharacters = {&zealot};
    Stage& lone = AddStage("STAGE_LONE", {{slime}});
    SignIn();
    StartRun(lone);
    ASSERT_TRUE(RunUntilPlayerTurn());
    CharacterEntity& unit = *Manager().activeCharacter.Get();
    ASSERT_TRUE(unit.SetAction(0));
    ASSERT_TRUE(unit.DoAction(&unit));
    // Waits for the logged result because FightOver reacts to a win or a return to management, and
    // a loss is neither until the player gives up.
    ASSERT_TRUE(RunUntil([&] { return events.result.has_value(); }));
    EXPECT_EQ(events.result, BaseGameService::BATTLE_RESULT_LOSE);
    EXPECT_EQ(events.With("death").size(), 2u) << "the caster, then the last foe";
}

TEST_F(BattleFlowTest, UnitKilledByItsOwnPoisonAtTurnStartDoesNotAct) {
    CharacterItem& poisoner = AddCharacter("POISONER", 400, 60, 10, 12);
    Skill& venom = AddSkill("VENOM");
    venom.usageScope = SkillUsageScope::Enemy;
    SkillBuff poison;
    poison.buffScope = BuffScope::SelectedTarget;
    poison.applyChance = 1;
    poison.applyTurns = 3;
    // Half of the attack of 60. The first 30 are taken when the poison is placed and leave the
    // dummy 20 of its 50 hit points; the next 30, at the start of its turn, kill it.
    poison.pAtkHealRate = -0.5f; // 30 a tick
    venom.buffs = {poison};
    poisoner.skills = {&venom};
    CharacterItem& dummy = AddCharacter("DUMMY", 50, 1, 0, 8);
    database.startCharacters = {&poisoner};
    Stage& one = AddStage("STAGE_DUMMY", {{&dummy}});
    SignIn();
    StartRun(one);
    ASSERT_TRUE(RunUntilPlayerTurn());
    CharacterEntity& unit = *Manager().activeCharacter.Get();
    ASSERT_TRUE(unit.SetAction(0));
    ASSERT_TRUE(unit.DoAction(Unit(false, 0)));
    ASSERT_TRUE(RunUntil([&] { return events.result.has_value(); }));
    // The dummy's 16 is two steps of its speed of 8, which puts it ahead of the poisoner's 12
    // after that unit has acted. The poison is logged with its full 30 although just 20 hit points
    // were left, and the buff ends after the death.
    const std::vector<std::string> expectedTail = {"turn F0 16", "poison F0 30", "death F0",
                                                   "buffEnd F0 VENOM_0", "end 2"};
    // Keeps the iterator arithmetic below within the list when the log is too short.
    ASSERT_GE(events.lines.size(), expectedTail.size());
    const std::vector<std::string> tail(
        events.lines.end() - static_cast<std::ptrdiff_t>(expectedTail.size()), events.lines.end());
    EXPECT_EQ(tail, expectedTail);
    EXPECT_TRUE(events.With("action F0").empty());
}

TEST_F(BattleFlowTest, AWaveWithoutCharactersCountsAsClearedAtTheNextEndOfAnAction) {
    // The middle wave has two slots and nobody in them. It has to be announced like the others but
    // adds no deaths, hence three waves and two dead foes.
    Stage& gappy = AddStage("STAGE_GAPPY", {{slime}, {nullptr, nullptr}, {slime}});
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(gappy);
    ASSERT_TRUE(RunUntil([&] { return FightOver(); }));
    EXPECT_TRUE(win.shown.has_value());
    EXPECT_EQ(events.With("wave").size(), 3u);
    EXPECT_EQ(events.With("death F").size(), 2u);
}

TEST_F(BattleFlowTest, AStageWithoutWavesIsRefusedBeforeAnyStaminaIsCharged) {
    Stage& hollow = AddStage("STAGE_HOLLOW", {});
    SignIn();
    // Kept as a plain number so that it can be compared with the amount after the refused start.
    const int stamina = PlayerStamina::TryGetData(database.stageStamina.id)->amount;
    StartRun(hollow);
    // Compares the whole list, so a second error reported for the same refusal would fail too.
    EXPECT_EQ(errors, (std::vector<std::string>{"ERROR_INVALID_STAGE_DATA"}));
    EXPECT_EQ(PlayerStamina::TryGetData(database.stageStamina.id)->amount, stamina);
    EXPECT_NE(engine->GetWorld().ActiveSceneName(), "BattleScene");
}

TEST_F(BattleFlowTest, SwitchesAreKeptInThePreferencesAndSetTheTimeScale) {
    SignIn();
    StartRun(*stage);
    ASSERT_TRUE(RunUntilPlayerTurn());
    Manager().SetIsSpeedMultiply(true);
    engine->RunFrames(2);
    EXPECT_EQ(engine->GetWorld().GetTime().TimeScale(), 2);
    // A new store reads the file itself, so the value cannot come from the memory of the one in
    // use.
    EXPECT_EQ(PreferencesStore((directory.Path() / "prefs.json").string())
                  .GetInt(Consts::KeyIsSpeedMultiply),
              1)
        << "written and saved at once";

    // The pause has to win over the double speed that is still switched on.
    pause.visible = true;
    engine->RunFrames(2);
    EXPECT_EQ(engine->GetWorld().GetTime().TimeScale(), 0);
    pause.visible = false;

    // The waiting unit acts as soon as automatic play goes on.
    Manager().SetIsAutoPlay(true);
    // One frame is enough: no new turn is needed, the unit that was waiting for the menu starts
    // its action.
    engine->RunFrame();
    EXPECT_FALSE(menu.visible);
    EXPECT_TRUE(Manager().activeCharacter->isDoingAction);
}

TEST_F(BattleFlowTest, CameraZoomsInAndFliesBackOnTheNextTurn) {
    SignIn();
    StartRun(*stage);
    ASSERT_TRUE(RunUntilPlayerTurn());
    GamePlayManager& manager = Manager();
    using Action = GamePlayManager::CameraAction;
    EXPECT_EQ(manager.CurrentCameraAction(), Action::NoCameraAction);
    // Asked for while the camera is already following, so the request must be ignored and not
    // begin a flight.
    manager.StartCameraMoveBack();
    EXPECT_EQ(manager.CurrentCameraAction(), Action::NoCameraAction)
        << "a turn while following does not disturb the camera";

    manager.StartActionMoveCameraToZoomPos();
    EXPECT_EQ(manager.CurrentCameraAction(), Action::MoveToZoomPos);
    engine->RunFrames(30);
    manager.StartCameraMoveBack();
    EXPECT_EQ(manager.CurrentCameraAction(), Action::MoveBack);
    // The return ends by itself after some frames; nothing in the test sets the state back.
    engine->RunFrames(120);
    EXPECT_EQ(manager.CurrentCameraAction(), Action::NoCameraAction) << "back and following";

    // Nobody active (between waves): the zoom control leaves the camera where it is.
    manager.activeCharacter = {};
    const glm::vec3 before = manager.inputCamera->GetTransform().Position();
    GameObject& control = engine->GetWorld().CreateObject("Zoom");
    auto& button = control.AddComponent<UiButton>();
    control.AddComponent<CameraActionButton>().manager = &manager;
    button.Click();
    // The state changes although there is no unit to zoom in on, so the movement has to cope with
    // an empty active character on each of the following frames.
    EXPECT_EQ(manager.CurrentCameraAction(), Action::MoveToZoomPos);
    engine->RunFrames(10);
    EXPECT_EQ(manager.inputCamera->GetTransform().Position(), before);
}

TEST_F(BattleFlowTest, TheStagesEnvironmentSetsTheLookAndItsSceneryDriftsOnlyOnMarches) {
    EnvironmentData& meadow = database.arena.Create<EnvironmentData>();
    meadow.id = "MEADOW";
    meadow.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    meadow.Fog = true;
    meadow.fogColor = {0.7f, 0.7f, 0.8f, 1};
    // Two models, each placed in both rows, give the four children checked below.
    meadow.environmentObjects = {model, model};
    stage->environment = &meadow;
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*stage);
    // Stops as soon as the manager exists, while the team is still marching, so that the first
    // position is taken before the drift is over.
    ASSERT_TRUE(RunUntil([&] { return GamePlayManager::Singleton() != nullptr; }));
    GamePlayManager& manager = Manager();
    EXPECT_EQ(manager.inputCamera->backgroundColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_TRUE(manager.renderSettings->lighting.fog.enabled);
    EXPECT_EQ(manager.renderSettings->lighting.fog.color, glm::vec4(0.7f, 0.7f, 0.8f, 1));
    const auto& scenery = manager.environmentManager->GetGameObject().Children();
    ASSERT_EQ(scenery.size(), 4u) << "every model in both rows";
    const float before = scenery.front()->GetTransform().LocalPosition().z;
    // A unit becomes active only after the march, so this marks the end of the drift.
    ASSERT_TRUE(RunUntil([&] { return manager.activeCharacter.Get() != nullptr; }));
    const float afterMarch = scenery.front()->GetTransform().LocalPosition().z;
    EXPECT_NE(afterMarch, before) << "the scenery drifted while the team marched";
    EXPECT_TRUE(manager.environmentManager->isPause);
    engine->RunFrames(30);
    // Exact equality is intended: paused scenery is not moved at all, not even by a small step.
    EXPECT_EQ(scenery.front()->GetTransform().LocalPosition().z, afterMarch);
}

TEST_F(BattleFlowTest, TheHelperStandsLastAndCountsForThePlayersSide) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    auto helper = std::make_shared<Player>();
    helper->id = "helper";
    helper->mainCharacter = hero->id;
    helper->isFriend = true;
    // Called directly because StartRun passes no helper. No frame is run here, so the wait below
    // also covers the scene change.
    BaseGamePlayManager::StartStage(*actions, BattleRun{stage, helper, 3, {}});
    ASSERT_TRUE(
        RunUntil([&] { return GamePlayManager::Singleton() && Manager().activeCharacter.Get(); }));
    const auto& characters = Manager().playerFormation->characters;
    ASSERT_EQ(characters.size(), 4u);
    // The map is ordered by slot, so its last entry is the highest one: the three heroes hold 0 to
    // 2 and the helper gets 3.
    EXPECT_EQ(characters.rbegin()->first, 3) << "the helper's slot follows the regular ones";
    CharacterEntity* helperUnit = characters.rbegin()->second;
    EXPECT_EQ(EventLog::Name(helperUnit), "PH");
    EXPECT_EQ(helperUnit->Item()->id, "_Helper");
    // The list of allies includes the unit that asks, with the helper at the end.
    EXPECT_EQ(Manager().GetAllies(*helperUnit).back(), helperUnit);
    helperUnit->SetHp(0);
    EXPECT_EQ(Manager().CountDeadCharacters(), 1);
}

TEST_F(BattleFlowTest, PointingAtAFoeMakesTheWaitingUnitAttackIt) {
    SignIn();
    StartRun(*stage);
    ASSERT_TRUE(RunUntilPlayerTurn());
    CharacterEntity& unit = *Manager().activeCharacter.Get();
    ASSERT_TRUE(unit.SetAction(CharacterEntity::ACTION_ATTACK));
    // Slot 2 and not the first foe, so that a target picked by default would not pass for the one
    // pointed at.
    CharacterEntity* foe = Unit(false, 2);
    ASSERT_NE(foe, nullptr);
    EXPECT_TRUE(foe->selectable) << "the normal attack marks the foes";
    EXPECT_FALSE(Unit(true, 1)->selectable);

    // Aims one unit above the foe's origin to hit its body, and converts that point to the screen
    // position a pointer would have.
    const glm::vec3 screen = Manager().inputCamera->WorldToScreenPoint(
        foe->GetTransform().Position() + glm::vec3(0, 1, 0));
    // The press goes in through the platform and is handled in the next frame, along the same path
    // as real input.
    platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, true, {screen.x, screen.y}}});
    engine->RunFrame();
    EXPECT_TRUE(unit.isDoingAction);
    EXPECT_EQ(unit.actionTarget.Get(), foe);
    EXPECT_FALSE(foe->selectable) << "the marks go once the target is picked";
    // The refused call must also leave the running action's target alone, which the next line
    // checks.
    EXPECT_FALSE(unit.DoAction(Unit(false, 0))) << "no new target while the action runs";
    EXPECT_EQ(unit.actionTarget.Get(), foe);
}

} // namespace
} // namespace qelmo::testing
