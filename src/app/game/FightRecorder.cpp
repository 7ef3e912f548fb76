/*
 * Listens to one fight and gathers what is needed to play it again: the team, stage and seed at
 * the start, then each choice with its turn count. Record comes first, as it fills in the replay's
 * fixed part and subscribes to the manager. OnDestroy unsubscribes, hands the replay to the folder
 * and appends the text log to its file, where these are set.
 */
#include "app/game/FightRecorder.hpp"

#include "app/cli/CachedTeam.hpp"
#include "app/cli/SimReplay.hpp"
#include "app/game/ReplayFolder.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "battle/scene/UnitName.hpp"
#include "definitions/Stage.hpp"
#include "platform/Log.hpp"
#include "service/BaseGameService.hpp"

#include <fstream>

namespace qelmo {

void FightRecorder::Record(GamePlayManager& manager, const GameDatabase& database,
                           FightRecorderSettings settings) {
    // Helper, stage and seed are read once, here, so the manager's run has to be filled in before
    // this call. A run without a stage gives an empty id.
    manager_ = Ref<GamePlayManager>(&manager);
    settings_ = std::move(settings);
    cli::SimSettings team;
    team.team = cli::CachedTeam();
    team.helper = cli::HelperEntry(manager.run.helper.get(), database);
    replay_ = cli::ReplayOf(team, manager.run.stage ? manager.run.stage->Id() : std::string(),
                            manager.run.seed,
                            ContentPackHash{settings_.contentId, settings_.contentHash});
    manager.observers.Subscribe(*this);
    if (!settings_.fightLog.empty()) {
        manager.observers.Subscribe(log_);
    }
}

void FightRecorder::OnTurn(const CharacterEntity&, int) {
    // Later inputs carry this count: an action after the third call is stored with 3.
    ++turns_;
}

void FightRecorder::OnAction(const CharacterEntity& unit, int action,
                             const CharacterEntity* target) {
    GamePlayManager* manager = manager_.Get();
    // What the automatic play chose, it chooses again.
    if (manager == nullptr || !unit.IsPlayerCharacter() || manager->IsAutoPlay()) {
        return;
    }
    // The false marks an action, where OnRevive stores true. "-" stands for no target.
    replay_.inputs.push_back({turns_, false, action, target ? UnitName(target) : "-"});
}

void FightRecorder::OnRevive(const CharacterEntity&) {
    // One revive brings back every unit; it is one choice.
    if (lost_) {
        replay_.inputs.push_back({turns_, true, 0, ""});
        // Cleared at the first unit, so the calls for the others add nothing until another fight
        // end sets it.
        lost_ = false;
    }
}

void FightRecorder::OnEnd(int battleResult) {
    lost_ = battleResult != BaseGameService::BATTLE_RESULT_WIN;
}

void FightRecorder::OnDestroy() {
    // The manager may already be gone, and then there is nothing to unsubscribe from.
    if (GamePlayManager* manager = manager_.Get()) {
        manager->observers.Unsubscribe(*this);
        manager->observers.Unsubscribe(log_);
    }
    if (turns_ == 0 || replay_.team.empty()) {
        return; // no fight to keep
    }
    if (settings_.folder != nullptr) {
        // Without a clock function the replay is kept with time 0.
        if (auto problem = settings_.folder->Keep(replay_, settings_.now ? settings_.now() : 0)) {
            Log::Warning("The fight could not be kept: " + *problem);
        }
    }
    if (!settings_.fightLog.empty()) {
        // Opened for appending, so the logs of successive fights collect in one file.
        std::ofstream out(settings_.fightLog, std::ios::binary | std::ios::app);
        out << log_.lines;
        // One test after the write also catches a file that did not open.
        if (!out) {
            Log::Warning("The fight log " + settings_.fightLog.string() + " could not be written");
        }
    }
}

} // namespace qelmo
