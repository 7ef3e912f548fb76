/*
 * Keeps lasting progress in the preferences store (the last level unlocked, stage ratings,
 * tutorial flags) and passing state in the current ClientState (arena mode, the lost-fight hint,
 * pause listeners). The lasting setters save at once, while CatchUpWithClears gathers its writes
 * into one save. Ratings are keyed by a stage's stageNumberIntA, the same number that is compared
 * with the last level, so CatchUpWithClears can fill both from the player's clears and
 * ForgetProgress can remove both.
 */
#include "progress/GameModel.hpp"

#include "definitions/BaseStage.hpp"
#include "definitions/GameDatabase.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerClearStage.hpp"
#include "service/Consts.hpp"

#include <map>
#include <string>
#include <vector>

namespace qelmo {

namespace {

// A flag is the integer 1 under its key; anything else, or no key, reads as not set.
bool GetFlag(const PreferencesStore& prefs, const char* key) {
    return prefs.GetInt(key, 0) == 1;
}

// Progress must survive the app being closed without a clean exit, so it is saved at once.
void SetFlag(PreferencesStore& prefs, const char* key) {
    prefs.SetInt(key, 1);
    prefs.Save();
}

// A listener may add or remove listeners while being called: the walk is over a copy.
void Invoke(const ClientState::Listeners& listeners) {
    // Because of the copy, a listener removed during the walk is still called this time, and one
    // added during it waits for the next call.
    std::vector<std::function<void()>> current;
    for (const auto& [id, listener] : listeners.byId) {
        current.push_back(listener);
    }
    for (const auto& listener : current) {
        listener();
    }
}

int Add(ClientState::Listeners& listeners, std::function<void()> listener) {
    // The counter only moves forward here, so an id is not handed out again after its listener is
    // removed: with 4 as the last id the next is 5, even if 4 is gone.
    const int id = ++listeners.lastId;
    listeners.byId.emplace(id, std::move(listener));
    return id;
}

} // namespace

int GameModel::GetLastLevelUnlocked(const PreferencesStore& prefs) {
    return prefs.GetInt(KeyLastLevelUnlocked, 0);
}

void GameModel::SetLastLevelUnlocked(PreferencesStore& prefs, int levelNumber) {
    // The level only rises: with 5 stored, 3 and 5 change nothing and cause no save, while 6 is
    // written.
    if (levelNumber <= GetLastLevelUnlocked(prefs)) {
        return;
    }
    prefs.SetInt(KeyLastLevelUnlocked, levelNumber);
    prefs.Save();
}

void GameModel::CatchUpWithClears(PreferencesStore& prefs, const GameDatabase& database) {
    bool changed = false;
    int lastLevel = GetLastLevelUnlocked(prefs);
    for (const auto& [id, clear] : PlayerClearStage::DataMap()) {
        const BaseStage* stage = database.stagesById.Find(clear->dataId);
        // A clear counts only when its stage is still in the database and its rating is from 1 to
        // 3.
        if (stage == nullptr || clear->bestRating < 1 || clear->bestRating > 3) {
            continue;
        }
        const int number = stage->stageNumberIntA;
        const std::string key = Consts::KeyRatingPrefix + std::to_string(number);
        const int stored = prefs.GetInt(key, 0);
        // Fills gaps only: a missing or out-of-range rating is replaced, but a stored 2 stays 2
        // even when the clear says 3.
        if (!prefs.HasKey(key) || stored < 1 || stored > 3) {
            // The write stands before the "or", so an earlier change cannot short-circuit it away.
            changed = prefs.SetInt(key, clear->bestRating) || changed;
        }
        // Whatever order the clears come in, the highest number wins: from 4, clears of 3, 7 and 6
        // end at 7.
        if (number > lastLevel) {
            lastLevel = number;
            changed = prefs.SetInt(KeyLastLevelUnlocked, lastLevel) || changed;
        }
    }
    if (changed) {
        prefs.Save();
    }
}

bool GameModel::ForgetProgress(PreferencesStore& prefs, const GameDatabase& database) {
    for (const auto& [id, stage] : database.stagesById) {
        // Keys are built from the database's stages, so a rating for a number no stage has any
        // more is left in the store. The tutorial flags are not touched either.
        prefs.DeleteKey(Consts::KeyRatingPrefix + std::to_string(stage->stageNumberIntA));
    }
    prefs.DeleteKey(KeyLastLevelUnlocked);
    return prefs.Save();
}

bool GameModel::GetFormationTutorialDone(const PreferencesStore& prefs) {
    return GetFlag(prefs, KeyFormationTutorial);
}

void GameModel::SetFormationTutorialDone(PreferencesStore& prefs) {
    SetFlag(prefs, KeyFormationTutorial);
}

bool GameModel::GetFormationTutorialBDone(const PreferencesStore& prefs) {
    return GetFlag(prefs, KeyFormationTutorialB);
}

void GameModel::SetFormationTutorialBDone(PreferencesStore& prefs) {
    SetFlag(prefs, KeyFormationTutorialB);
}

bool GameModel::GetFormationTutorialCDone(const PreferencesStore& prefs) {
    return GetFlag(prefs, KeyFormationTutorialC);
}

void GameModel::SetFormationTutorialCDone(PreferencesStore& prefs) {
    SetFlag(prefs, KeyFormationTutorialC);
}

bool GameModel::GetFormationTutorialDDone(const PreferencesStore& prefs) {
    return GetFlag(prefs, KeyFormationTutorialD);
}

void GameModel::SetFormationTutorialDDone(PreferencesStore& prefs) {
    SetFlag(prefs, KeyFormationTutorialD);
}

bool GameModel::ArenaMode() {
    return ClientState::Current().arenaMode;
}

void GameModel::SetArenaMode(bool value) {
    // Held in the current ClientState and not written to the preferences.
    ClientState::Current().arenaMode = value;
}

bool GameModel::LostFightHint() {
    return ClientState::Current().lostFightHint;
}

void GameModel::SetLostFightHint(bool value) {
    ClientState::Current().lostFightHint = value;
}

int GameModel::AddOnPause(std::function<void()> listener) {
    return Add(ClientState::Current().pauseListeners, std::move(listener));
}

void GameModel::RemoveOnPause(int listenerId) {
    // Pause and un-pause count their ids separately, so an id must go back to the list that gave
    // it; in the other list the same number may belong to another listener.
    ClientState::Current().pauseListeners.byId.erase(listenerId);
}

int GameModel::AddOnUnPause(std::function<void()> listener) {
    return Add(ClientState::Current().unPauseListeners, std::move(listener));
}

void GameModel::RemoveOnUnPause(int listenerId) {
    ClientState::Current().unPauseListeners.byId.erase(listenerId);
}

void GameModel::OnPauseInvoke() {
    Invoke(ClientState::Current().pauseListeners);
}

void GameModel::OnUnPauseInvoke() {
    Invoke(ClientState::Current().unPauseListeners);
}

} // namespace qelmo
