// A headless battle on the real engine, the real SQLite service on a throw-away store and
// the game instance: content built in code (a sturdy hero, weak and strong foes, skills
// with heals and poisons), a guest player whose start team is in its formation, and
// recorders in place of the win and lose screens. Frames run on the simulated clock.
#pragma once

#include "TempDirectory.hpp"
#include "battle/BattleObserver.hpp"
#include "battle/BattleScreens.hpp"
#include "battle/scene/BaseGamePlayManager.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "definitions/AnimationData.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/ModelData.hpp"
#include "definitions/Skill.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "service/GameServiceResult.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/ClientActions.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelmo::testing {

/// The fight as a list of short lines ("hit P0 F1 12", "death F1", ...).
class EventLog : public IBattleObserver {
public:
    std::vector<std::string> lines;
    int turns = 0;
    std::optional<int> result;

    static std::string Name(const CharacterEntity* unit);
    void OnWave(int wave) override;
    void OnTurn(const CharacterEntity& unit, int count) override;
    void OnAction(const CharacterEntity& unit, int action, const CharacterEntity* target) override;
    void OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
               bool critical, bool blocked) override;
    void OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) override;
    void OnHeal(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override;
    void OnPoison(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override;
    void OnBuff(const CharacterEntity& unit, std::string_view id, int turns) override;
    void OnBuffEnd(const CharacterEntity& unit, std::string_view id) override;
    void OnDeath(const CharacterEntity& unit) override;
    void OnRevive(const CharacterEntity& unit) override;
    void OnEnd(int battleResult) override;
    /// The lines that begin with `prefix`.
    std::vector<std::string> With(const std::string& prefix) const;
};

class RecordingWin : public IUIWin {
public:
    void Show(const FinishStageResult& result) override { shown = result; }
    std::optional<FinishStageResult> shown;
};

class RecordingLose : public IUILose {
public:
    void Show() override { ++shown; }
    int shown = 0;
};

class RecordingActionMenu : public IUICharacterActionManager {
public:
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool visible = false;
};

class RecordingPause : public IUIPauseGame {
public:
    bool IsVisible() const override { return visible; }
    bool visible = false;
};

class BattleFixture : public ::testing::Test {
protected:
    BattleFixture();
    ~BattleFixture() override;

    // First, so it is made before and gone after everything that reads it: each test starts
    // with empty caches, nobody signed in and no game instance.
    ClientState clientState;

    // --- content ------------------------------------------------------------------------
    GameDatabase database;
    ItemTier* tier = nullptr;
    ModelData* model = nullptr;
    AttackAnimationData* swing = nullptr; // melee, 1 s, hit at 0.5 s
    CharacterItem* hero = nullptr;
    CharacterItem* slime = nullptr;
    Stage* stage = nullptr;

    CharacterItem& AddCharacter(const std::string& id, float hp, float pAtk, float pDef, float spd);
    Skill& AddSkill(const std::string& id);
    /// A stage of `waves` waves, each of `foes` (null entries leave slots empty).
    Stage& AddStage(const std::string& id, std::vector<std::vector<CharacterItem*>> waves,
                    int stageNumber = 1);

    // --- running --------------------------------------------------------------------------
    TempDirectory directory;
    std::unique_ptr<PreferencesStore> preferences;
    DeviceClock clock;
    std::unique_ptr<SQLiteGameService> service;
    std::unique_ptr<ClientActions> actions;
    HeadlessPlatform platform;
    std::unique_ptr<Engine> engine;
    EventLog events;
    RecordingWin win;
    RecordingLose lose;
    RecordingActionMenu menu;
    RecordingPause pause;
    /// Runs on every new manager after the fixture's own set-up.
    std::function<void(GamePlayManager&)> configureManager;
    std::vector<std::string> errors; // error keys the game instance was told about
    Log::Sink previousSink;

    /// Sets up the database, the game instance and a signed-in guest with the start team.
    void SignIn();
    /// The team of the selected formation, slot by slot (the guest's start characters).
    void SetTeam(const std::vector<CharacterItem*>& team);
    /// Opens a run of `stage` with the seed and waits for the battle scene.
    void StartRun(const Stage& stage, std::uint64_t seed = 1);
    /// Runs frames until `done` or `gameSeconds` of game time passed; false on time-out.
    /// Frames last `frameSeconds`, and the clock jumps to the next timer whenever it can.
    bool RunUntil(const std::function<bool()>& done, double gameSeconds = 600,
                  double frameSeconds = 1.0 / 60);
    /// Runs until the player's unit waits for a choice (automatic play off); false on time-out.
    bool RunUntilPlayerTurn();
    GamePlayManager& Manager() const { return *GamePlayManager::Singleton(); }
    CharacterEntity* Unit(bool player, int slot) const;
    bool FightOver() const { return win.shown.has_value() || ended_; }

private:
    bool ended_ = false;
};

} // namespace qelmo::testing
