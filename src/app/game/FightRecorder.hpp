// Keeps each fight of the game as a replay: the stage, seed and helper of its run, the team
// as the caches held it when the fight began, and every choice the player made by hand (an
// action taken while automatic play was off, a revive after a loss), by turn. When the fight
// is over (its scene goes) the replay goes to the data directory's folder of kept fights;
// with a fight log asked for, the fight's `--log` lines are added to that file too.
#pragma once

#include "app/cli/BattleLogLines.hpp"
#include "battle/BattleObserver.hpp"
#include "battle/BattleReplay.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <filesystem>
#include <functional>

namespace qelmo {

class GameDatabase;
class GamePlayManager;
class ReplayFolder;

struct FightRecorderSettings {
    const ReplayFolder* folder = nullptr;
    std::string contentId;
    std::string contentHash;
    /// Where the fight's log lines are added; empty: nowhere.
    std::filesystem::path fightLog;
    /// The service clock's time now, in milliseconds, naming the kept file.
    std::function<std::int64_t()> now;
};

class FightRecorder : public Component, public IBattleObserver {
public:
    /// Starts keeping `manager`'s fight, whose run and team are read now.
    void Record(GamePlayManager& manager, const GameDatabase& database,
                FightRecorderSettings settings);

    void OnTurn(const CharacterEntity& unit, int count) override;
    void OnAction(const CharacterEntity& unit, int action, const CharacterEntity* target) override;
    void OnRevive(const CharacterEntity& unit) override;
    void OnEnd(int battleResult) override;

protected:
    void OnDestroy() override;

private:
    Ref<GamePlayManager> manager_;
    FightRecorderSettings settings_;
    BattleReplay replay_;
    cli::BattleLogLines log_;
    int turns_ = 0;
    bool lost_ = false;
};

} // namespace qelmo
