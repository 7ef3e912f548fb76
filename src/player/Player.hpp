// The player record: account, display name, login token, experience and selected formation,
// as stored and as the client caches it; plus the signed-in player of the client. Level
// members come from the game database's player experience table.
#pragma once

#include "definitions/ILevel.hpp"
#include "player/BasePlayerData.hpp"
#include "player/LevelCache.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

struct Player : BasePlayerData, PlayerDataCache<Player>, ILevel {
    std::string id;
    std::string profileName;
    std::string loginToken;
    std::int32_t exp = 0;
    std::string selectedFormation;
    // Only filled on helper-list entries; the player store does not keep them.
    std::string mainCharacter;
    std::int32_t mainCharacterExp = 0;

    // Marks an entry of a friend or helper list; not a stored field.
    bool isFriend = false;

    const std::string& Id() const { return id; }

    /// A copy of the stored fields (the friend mark is not copied).
    Player Clone() const;

    /// The level rule on the database's `playerExpTable` up to `playerMaxLevel`; level 1
    /// without a database.
    int Level() const override;
    int MaxLevel() const override;
    int CollectExp() const override;
    int NextExp() const override;

    /// The cached player under `CurrentPlayerId`, or none.
    static std::shared_ptr<Player> CurrentPlayer();

    /// Caches a present player with an id and makes it current; none (or a player without
    /// id) signs the client out and leaves the cache as it is.
    static void SetCurrentPlayer(std::shared_ptr<Player> player);

private:
    const LevelProgress& Progress() const;

    LevelCache levelCache_;
};

} // namespace qelmo
