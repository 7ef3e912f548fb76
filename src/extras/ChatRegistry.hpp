// The fixed English lines of the battle's radio chat, by category, and the random picks the
// battle shows in its chat window. The lines are not localised. The window that shows them
// lives with the battle screens; this holds only the texts.
#pragma once

#include <string>
#include <vector>

namespace qelmo {

class RandomSource;

class ChatRegistry {
public:
    using Texts = std::vector<std::string>;

    static inline Texts EnemyTaunt;
    static inline Texts Hello;
    static inline Texts FriendNeedHelp;
    static inline Texts Ambush;
    static inline Texts ObjectiveProtectTeam;
    static inline Texts ObjectiveDestroyEnemyForce;
    static inline Texts DungeonComplete;
    static inline Texts ProtectAssets;
    static inline Texts ObjectiveGoToDetroyEnemyAssets;
    static inline Texts CheckingArea;
    static inline Texts NothingHere;
    static inline Texts FriendAllOk;
    static inline Texts ExcellentCool;
    static inline Texts ObjectiveGoToDetroyNextEnemyShips;
    static inline Texts ObjectiveGoToDetroyEnemyShips;

    /// Builds every category anew (calling it again does not duplicate lines).
    static void Init();

    /// A uniformly drawn line of `texts`; the empty text when `texts` is empty (before Init).
    static std::string GetRandomText(const Texts& texts, RandomSource& random);

    static std::string GetRandomEnemyTaunt(RandomSource& random);
    static std::string GetEnemyAmbush(RandomSource& random);
    static std::string GetObjectiveProtectTeam(RandomSource& random);
    static std::string GetDestroyEnemyForce(RandomSource& random);
    static std::string GetDungeonComplete(RandomSource& random);
    static std::string GetProtectAssets(RandomSource& random);
    static std::string GetDestroyEnemyAssets(RandomSource& random);
    static std::string GetRandomCheckingArea(RandomSource& random);
    static std::string GetRandomNothingFound(RandomSource& random);

    /// A greeting followed by a call for help.
    static std::string GetRandomFriendTaunt(RandomSource& random);
    /// A greeting followed by an order to go to the checkpoint.
    static std::string GetRandomWaypointTextStart(RandomSource& random);
    /// A praise followed by an order to move on.
    static std::string GetRandomNextWaypointText(RandomSource& random);
};

} // namespace qelmo
