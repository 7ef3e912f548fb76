// The part of the battle manager that does not depend on the turn loop: the run it fights
// (handed over by the scene's builder), the service calls that start, finish and revive a
// run, the automatic-play and double-speed switches kept in the preferences, and the combat
// texts.
#pragma once

#include "battle/BattleObservers.hpp"
#include "battle/BattleRun.hpp"
#include "battle/BattleScreens.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"
#include "platform/RandomSource.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qelmo {

class BaseStage;
class CharacterEntity;
class ClientActions;
class PreferencesStore;
struct Player;

class BaseGamePlayManager : public Component {
public:
    /// The run being fought; set by the scene's builder before the manager wakes.
    BattleRun run;

    // Scene parts; none is owned here and each may be missing.
    GameObject* combatTextContainer = nullptr;
    ObjectTemplate damageTextTemplate, criticalTextTemplate, blockTextTemplate, healTextTemplate,
        poisonTextTemplate, missTextTemplate;
    IUIWin* uiWin = nullptr;
    IUILose* uiLose = nullptr;
    IUIPauseGame* uiPauseGame = nullptr;
    IUIFriendRequest* uiFriendRequest = nullptr;
    /// The player's actions: the run's start, finish, revive and give-up go through them;
    /// without them the fight cannot end.
    ClientActions* actions = nullptr;
    /// Where the switches are kept; without one they last only for this scene.
    PreferencesStore* preferences = nullptr;
    IChatWindow* chatWindow = nullptr;
    /// Told about every moment of the fight, each in the order it subscribed.
    BattleObservers observers;
    /// Plays a sound by name ("Sword", "Buff", an animation's sound); none without audio.
    std::function<void(const std::string& name)> playSound;

    float winGameDelay = 2;
    float loseGameDelay = 2;
    std::optional<bool> isAutoPlay;
    std::optional<bool> isSpeedMultiply;
    bool isAutoPlayDirty = false;
    /// Set while the fight is ending; forces normal speed.
    bool isEnding = false;

    /// Opens a run: the service charges the stage's stamina and opens a session, then the
    /// battle scene is loaded with the run (its session filled in). On an error the error
    /// dialog shows and no scene is loaded.
    static void StartStage(ClientActions& actions, BattleRun run);
    /// Starts the same stage and helper again as a new run.
    void Restart();

    virtual void WinGame();
    virtual void Revive(std::function<void()> onError);
    virtual void OnRevive();
    virtual int CountDeadCharacters() const = 0;
    void Giveup(std::function<void()> onError);

    bool IsAutoPlay();
    void SetIsAutoPlay(bool value);
    bool IsSpeedMultiply();
    void SetIsSpeedMultiply(bool value);

    void SpawnDamageText(int amount, CharacterEntity& unit);
    void SpawnCriticalText(int amount, CharacterEntity& unit);
    void SpawnBlockText(int amount, CharacterEntity& unit);
    void SpawnHealText(int amount, CharacterEntity& unit);
    void SpawnPoisonText(int amount, CharacterEntity& unit);
    void SpawnMissText(CharacterEntity& unit);

    /// The fight's own generator: every draw that decides the fight comes from it.
    RandomSource& Random() { return random_; }
    /// The chat's generator, apart so that a taunt shown between draws of the fight (it is
    /// timed, not turn-bound) cannot shift them.
    RandomSource& ChatRandom() { return chatRandom_; }

protected:
    void Awake() override;
    /// Revives the player's side (every unit back to full hp); the turn loop's business.
    virtual void RevivePlayerSide() = 0;
    virtual void NewTurn() = 0;

private:
    ICombatText* SpawnCombatText(const ObjectTemplate& combatText, int amount,
                                 CharacterEntity& unit);
    bool ReadSwitch(std::optional<bool>& cache, const char* key);
    void WriteSwitch(std::optional<bool>& cache, const char* key, bool value);

    RandomSource random_;
    RandomSource chatRandom_;
};

} // namespace qelmo
