// The greedy player of `qelmo-cli campaign`. Between runs it does at once what the screens
// let a keen player do: the three strongest heroes in the team, the strongest gear on
// them, every experience material fed (to the weakest team hero first, then to worn gear),
// an evolution as soon as its materials and gold are there, and loot boxes when the price
// is there. Every change goes through the real service and is merged into the client
// caches the way the screens merge it.
#pragma once

#include "app/cli/SimRunner.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace qelmo {
class GameDatabase;
class PlayerItem;
class SQLiteGameService;
} // namespace qelmo

namespace qelmo::cli {

class CampaignPlayer {
public:
    /// The gold kept back from loot boxes, so level-ups and evolutions come first.
    static constexpr int kGoldReserve = 3000;

    CampaignPlayer(SQLiteGameService& service, const GameDatabase& database);

    /// Every upgrade the player can afford now; an error text when the service refused one
    /// it should have taken.
    std::optional<std::string> Upgrade();
    /// The strongest helper the service offers, if any.
    std::optional<SimTeamEntry> ChooseHelper();

    /// The heroes of the selected formation, by slot (empty slots left out).
    std::vector<std::shared_ptr<PlayerItem>> Team() const;
    /// The team as the sim fields one: each hero's kind and level, with the kind, level and
    /// position of every piece it wears.
    std::vector<SimTeamEntry> TeamAsSimTeam() const;
    /// A rough strength figure: the main stats at the item's level, with what a hero wears.
    static double Power(const PlayerItem& item);

private:
    std::optional<std::string> PickTeam();
    std::optional<std::string> WearBestGear();
    std::optional<std::string> FeedMaterials();
    std::optional<std::string> Evolve();
    std::optional<std::string> OpenBoxes();
    std::optional<std::string> Check(const std::optional<std::string>& error, const char* what);

    SQLiteGameService& service_;
    const GameDatabase& database_;
};

} // namespace qelmo::cli
