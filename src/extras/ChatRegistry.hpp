// The fixed English lines of the battle's radio chat, by category, and the random picks the
// battle shows in its chat window. The lines are not localised. The window that shows them
// lives with the battle screens; this holds only the texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qelmo {

class RandomSource;

class ChatRegistry {
public:
    /// The lines of one category.
    using Texts = std::span<const std::string_view>;

    /// Every category's fixed lines, built into the program and never changed.
    struct Lines {
        Texts enemyTaunt;
        Texts hello;
        Texts friendNeedHelp;
        Texts ambush;
        Texts objectiveProtectTeam;
        Texts objectiveDestroyEnemyForce;
        Texts dungeonComplete;
        Texts protectAssets;
        Texts objectiveGoToDestroyEnemyAssets;
        Texts checkingArea;
        Texts nothingHere;
        Texts friendAllOk;
        Texts excellentCool;
        Texts objectiveGoToDestroyNextEnemyShips;
        Texts objectiveGoToDestroyEnemyShips;
    };

    static const Lines& Table();

    /// A uniformly drawn line of `texts`; the empty text when `texts` is empty.
    static std::string GetRandomText(Texts texts, RandomSource& random);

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
