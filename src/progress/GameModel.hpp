// Progress facts kept on the device rather than in the game service: the highest stage
// number won and which formation tutorial pointers have been shown; plus the arena flag and
// the battle's pause notifications, both kept by the current client state. The preferences are per
// device, not per account. The pointers and hints that read these flags live with the screens.
#pragma once

#include <functional>

namespace qelmo {

class GameDatabase;
class PreferencesStore;

class GameModel {
public:
    static constexpr const char* KeyLastLevelUnlocked = "LAST_LEVEL_UNLOCKED";
    static constexpr const char* KeyFormationTutorial = "FORMATION_TUTORIAL";
    static constexpr const char* KeyFormationTutorialB = "FORMATION_TUTORIALB";
    static constexpr const char* KeyFormationTutorialC = "FORMATION_TUTORIALC";
    static constexpr const char* KeyFormationTutorialD = "FORMATION_TUTORIALD";

    /// The last unlocked level from which the formation pointers appear.
    static constexpr int FormationTutorialLevel = 4;

    /// Whether the player entered the stage flow from the arena; kept by the current client
    /// state, never stored.
    static bool ArenaMode();
    static void SetArenaMode(bool value);
    /// Whether the first screen after a lost fight still has to point at getting stronger;
    /// kept by the current client state, never stored.
    static bool LostFightHint();
    static void SetLostFightHint(bool value);

    /// The highest stage number won outside the arena; 0 on a fresh device.
    static int GetLastLevelUnlocked(const PreferencesStore& prefs);
    /// Stores and saves `levelNumber` only when it is above the stored value.
    static void SetLastLevelUnlocked(PreferencesStore& prefs, int levelNumber);

    /// Brings the device's copy of the progress up to the player store, the truth about
    /// cleared stages: the map's stars and the last unlocked level are written after the
    /// store commits a win, so a kill or a failed save in between leaves them behind. A
    /// cleared stage without a stored rating (or with one outside 1 to 3) gets its best
    /// rating, and the last unlocked level rises to the highest cleared stage number. Saves
    /// only when something changed.
    static void CatchUpWithClears(PreferencesStore& prefs, const GameDatabase& database);

    /// Forgets the progress the device keeps of a player (the map's stars and the last
    /// unlocked level), for an account deleted or replaced; the tutorial pointers shown stay
    /// shown. Saves; false when that failed.
    static bool ForgetProgress(PreferencesStore& prefs, const GameDatabase& database);

    // Tutorial pointers: read whether shown / mark shown (and save). Nothing clears them.
    static bool GetFormationTutorialDone(const PreferencesStore& prefs);
    static void SetFormationTutorialDone(PreferencesStore& prefs);
    static bool GetFormationTutorialBDone(const PreferencesStore& prefs);
    static void SetFormationTutorialBDone(PreferencesStore& prefs);
    static bool GetFormationTutorialCDone(const PreferencesStore& prefs);
    static void SetFormationTutorialCDone(PreferencesStore& prefs);
    static bool GetFormationTutorialDDone(const PreferencesStore& prefs);
    static void SetFormationTutorialDDone(PreferencesStore& prefs);

    /// Battle pause and resume: listeners are kept until removed by the id they were given.
    static int AddOnPause(std::function<void()> listener);
    static void RemoveOnPause(int listenerId);
    static int AddOnUnPause(std::function<void()> listener);
    static void RemoveOnUnPause(int listenerId);
    static void OnPauseInvoke();
    static void OnUnPauseInvoke();
};

} // namespace qelmo
