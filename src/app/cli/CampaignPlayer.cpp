/*
 * Spends an account's gold, gems and materials through the game service, then reports the
 * resulting team. Upgrade runs the private steps in a fixed order and stops at the first refusal.
 * The steps share no fields of their own: they read the client caches behind Player, PlayerItem,
 * PlayerCurrency and PlayerFormation, call the service, and merge its answer back through
 * GameInstance, so the next step or loop pass sees the new state. That merge is what lets the
 * spending loops end. Power ranks heroes, gear and helpers alike, while TeamAsSimTeam and
 * ChooseHelper turn the outcome into entries for the sim.
 */
#include "app/cli/CampaignPlayer.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/LootBox.hpp"
#include "player/EvolvePreview.hpp"
#include "player/OwnedItems.hpp"
#include "player/Player.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/GameInstance.hpp"

#include <algorithm>

namespace qelmo::cli {

namespace {

// Both the number of formation slots looked at, 0 to 2, and the most heroes PickTeam chooses.
constexpr int kTeamSize = 3;

// Health is divided by five so that it does not drown the other stats: hp 500 with 60, 40, 30, 20
// and 50 in the rest scores 100 + 200 = 300.
double Score(const CalculationAttributes& stats) {
    return stats.hp / 5 + stats.pAtk + stats.pDef + stats.mAtk + stats.mDef + stats.spd;
}

// Calls one item operation of the service and merges its whole result as the player's
// actions do; the error key when the service refused.
template <class Call> std::optional<std::string> ItemCall(Call call) {
    // The callbacks write to this local by reference, so the service has to answer before the call
    // returns. It stays empty on success.
    std::optional<std::string> error;
    call([](const ItemResult& result) { GameInstance::OnGameServiceItemResult(result); },
         [&error](const std::string& key) { error = key; });
    return error;
}

// The stronger item first; among equally strong ones the order of their kinds and then their
// experience, never the order of their random ids, so a seed plays the same campaign.
bool Stronger(const std::shared_ptr<PlayerItem>& a, const std::shared_ptr<PlayerItem>& b) {
    // Both sides are measured afresh for every comparison, so items must not change while a sort
    // is running.
    const double powerA = CampaignPlayer::Power(*a);
    const double powerB = CampaignPlayer::Power(*b);
    if (powerA != powerB) {
        return powerA > powerB;
    }
    if (a->dataId != b->dataId) {
        return a->dataId < b->dataId;
    }
    return a->exp > b->exp;
}

// A balance missing from the cache counts as 0, which makes everything with a price unaffordable
// instead of failing.
int Gold() {
    const auto balance = PlayerCurrency::SoftCurrency();
    return balance ? balance->amount : 0;
}

int Gems() {
    const auto balance = PlayerCurrency::HardCurrency();
    return balance ? balance->amount : 0;
}

} // namespace

CampaignPlayer::CampaignPlayer(SQLiteGameService& service, const GameDatabase& database)
    : service_(service), database_(database) {}

// An item without attributes ranks at 0. The equipment bonus is added for characters only, so a
// hero's figure changes with what it wears and a piece of gear is judged on its own stats.
double CampaignPlayer::Power(const PlayerItem& item) {
    const auto stats = item.Attributes();
    if (!stats) {
        return 0;
    }
    return Score(*stats) + (item.CharacterData() ? Score(item.EquipmentBonus()) : 0);
}

// Slots with no record, an empty item id or an id that the item cache does not know are skipped.
// The result can therefore be shorter than three, and an index in it is not a slot number.
std::vector<std::shared_ptr<PlayerItem>> CampaignPlayer::Team() const {
    std::vector<std::shared_ptr<PlayerItem>> team;
    const auto player = Player::CurrentPlayer();
    for (int slot = 0; slot < kTeamSize; ++slot) {
        const auto record = PlayerFormation::TryGetData(player->selectedFormation, slot);
        if (!record || record->itemId.empty()) {
            continue;
        }
        if (auto character = PlayerItem::FindData(record->itemId)) {
            team.push_back(std::move(character));
        }
    }
    return team;
}

// Follows the order of Team, so empty slots close up here too. Level is computed from the item,
// not copied from a stored field.
std::vector<SimTeamEntry> CampaignPlayer::TeamAsSimTeam() const {
    std::vector<SimTeamEntry> team;
    for (const auto& hero : Team()) {
        SimTeamEntry entry{hero->dataId, hero->Level()};
        for (const auto& [position, piece] : hero->EquippedItems()) {
            entry.equipment.push_back({piece->dataId, piece->Level(), position});
        }
        team.push_back(std::move(entry));
    }
    return team;
}

// Puts the name of the refused call before the service's error key, so the text shows which step
// failed. No error passes through as none, which callers read as permission to go on.
std::optional<std::string> CampaignPlayer::Check(const std::optional<std::string>& error,
                                                 const char* what) {
    if (!error) {
        return std::nullopt;
    }
    return std::string(what) + ": the service answered " + *error;
}

// The team is picked before gear and materials are handed out, because those steps work on Team.
// Evolve comes round again after the feeding, so an item that the new levels made ready need not
// wait for the next call.
std::optional<std::string> CampaignPlayer::Upgrade() {
    // Boxes first, so what they give is worn and fed in the same pass.
    for (auto step :
         {&CampaignPlayer::OpenBoxes, &CampaignPlayer::PickTeam, &CampaignPlayer::Evolve,
          &CampaignPlayer::WearBestGear, &CampaignPlayer::FeedMaterials, &CampaignPlayer::Evolve}) {
        if (auto problem = (this->*step)()) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CampaignPlayer::PickTeam() {
    PlayerItemSort::List heroes =
        OwnedItems([](const PlayerItem& item) { return item.CharacterData() != nullptr; });
    std::stable_sort(heroes.begin(), heroes.end(), Stronger);
    const std::string formation = Player::CurrentPlayer()->selectedFormation;
    // The strongest three, each kept in its slot when already there, so a levelled team
    // is not shuffled about.
    std::vector<std::string> wanted;
    // The list is sorted strongest first, so of several copies of one hero kind only the strongest
    // is taken and the next kind fills the place.
    for (const auto& hero : heroes) {
        const bool sameKind = std::any_of(wanted.begin(), wanted.end(), [&](const auto& id) {
            return PlayerItem::FindData(id)->dataId == hero->dataId;
        });
        if (!sameKind && wanted.size() < kTeamSize) {
            wanted.push_back(hero->id);
        }
    }
    std::vector<int> freeSlots;
    for (int slot = 0; slot < kTeamSize; ++slot) {
        const auto record = PlayerFormation::TryGetData(formation, slot);
        // Erasing the id does two jobs: it tells that the slot's hero stays, and it leaves in
        // wanted only heroes still without a slot. With A, B, C wanted and slots holding B, D, A,
        // slots 0 and 2 are kept and C goes to slot 1.
        const bool keep = record && std::erase(wanted, record->itemId) > 0;
        if (!keep) {
            freeSlots.push_back(slot);
        }
    }
    // With fewer wanted heroes than free slots, the remaining slots are left as they are.
    for (std::size_t i = 0; i < wanted.size() && i < freeSlots.size(); ++i) {
        std::optional<std::string> error;
        service_.SetFormation(wanted[i], formation, freeSlots[i],
                              GameInstance::OnGameServiceFormationListResult,
                              [&error](const std::string& key) { error = key; });
        if (auto problem = Check(error, "SetFormation")) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CampaignPlayer::WearBestGear() {
    for (const auto& hero : Team()) {
        // Experience materials that are also equipment are left out, so they remain available for
        // FeedMaterials.
        PlayerItemSort::List gear = OwnedItems([](const PlayerItem& item) {
            return item.EquipmentData() != nullptr && !item.IsExperienceMaterial();
        });
        std::stable_sort(gear.begin(), gear.end(), Stronger);
        const auto team = Team();
        for (const auto& piece : gear) {
            // A piece another team member wears stays there.
            const auto wearer = piece->EquippedByItem();
            // This also skips what the hero itself already wears. A piece worn by a hero outside
            // the team passes and may be taken over.
            if (wearer && std::any_of(team.begin(), team.end(), [&](const auto& member) {
                    return member->id == wearer->id;
                })) {
                continue;
            }
            // Read again for each piece, since an earlier piece in this loop may just have filled
            // a position.
            const auto worn = hero->EquippedItems();
            for (const std::string& position : piece->EquipmentData()->equippablePositions) {
                const auto current = worn.find(position);
                // An equal piece does not replace the worn one, which avoids pointless swaps. An
                // empty position takes any piece that fits.
                if (current != worn.end() && Power(*current->second) >= Power(*piece)) {
                    continue;
                }
                auto error = ItemCall([&](auto ok, auto fail) {
                    service_.EquipItem(hero->id, piece->id, position, ok, fail);
                });
                if (auto problem = Check(error, "EquipItem")) {
                    return problem;
                }
                // One position per piece: trying further ones would move the same piece again.
                break;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CampaignPlayer::FeedMaterials() {
    // One material at a time to the weakest item that can still grow: team heroes first,
    // then the gear they wear, as long as the gold lasts.
    while (true) {
        // Gathered anew on each pass because the last level-up used up a material and may have
        // changed levels and prices.
        PlayerItemSort::List materials =
            OwnedItems([](const PlayerItem& item) { return item.IsExperienceMaterial(); });
        if (materials.empty()) {
            return std::nullopt;
        }
        // The smallest first, by kind, so the order of random ids does not pick.
        std::stable_sort(materials.begin(), materials.end(), [](const auto& a, const auto& b) {
            return a->RewardExp() != b->RewardExp() ? a->RewardExp() < b->RewardExp()
                                                    : a->dataId < b->dataId;
        });
        std::vector<std::shared_ptr<PlayerItem>> targets;
        for (const auto& hero : Team()) {
            if (hero->CanLevelUp()) {
                targets.push_back(hero);
            }
        }
        // Worn gear gets its turn only when no team hero can level up any more.
        if (targets.empty()) {
            for (const auto& hero : Team()) {
                for (const auto& [position, piece] : hero->EquippedItems()) {
                    if (piece->CanLevelUp()) {
                        targets.push_back(piece);
                    }
                }
            }
        }
        if (targets.empty()) {
            return std::nullopt;
        }
        // On equal levels the first one wins, so heroes at levels 4, 2 and 2 give the second.
        const auto target =
            *std::min_element(targets.begin(), targets.end(),
                              [](const auto& a, const auto& b) { return a->Level() < b->Level(); });
        // Feeding ends here even if another target would cost less; the weakest item is never
        // passed over for a cheaper one.
        if (Gold() < target->LevelUpPrice()) {
            return std::nullopt;
        }
        auto error = ItemCall([&](auto ok, auto fail) {
            service_.LevelUpItem(target->id, {{materials.front()->id, 1}}, ok, fail);
        });
        if (auto problem = Check(error, "LevelUpItem")) {
            return problem;
        }
    }
}

std::optional<std::string> CampaignPlayer::Evolve() {
    // The list is fixed before anything evolves, and the shared pointers keep its items alive
    // while results are merged into the caches.
    std::vector<std::shared_ptr<PlayerItem>> candidates = Team();
    for (const auto& hero : Team()) {
        for (const auto& [position, piece] : hero->EquippedItems()) {
            candidates.push_back(piece);
        }
    }
    for (const auto& item : candidates) {
        if (!item->CanEvolve()) {
            continue;
        }
        // Materials are selected when the item's turn comes, so those spent on an earlier
        // candidate are no longer counted on.
        const auto selected =
            EvolvePreview::AutoSelect(*item, EvolvePreview::AvailableMaterials(*item));
        const EvolvePreview preview = EvolvePreview::Of(*item, selected);
        // Lacking materials or gold is no error: the item is passed over and a later candidate may
        // still evolve.
        if (!preview.canEvolve || !preview.MaterialsMet() || Gold() < preview.price) {
            continue;
        }
        auto error = ItemCall(
            [&](auto ok, auto fail) { service_.EvolveItem(item->id, preview.request, ok, fail); });
        if (auto problem = Check(error, "EvolveItem")) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CampaignPlayer::OpenBoxes() {
    // The largest pack affordable, as often as it is: gems all go on boxes, gold only
    // above the reserve.
    for (const LootBox* box : database_.lootBoxes) {
        if (box == nullptr) {
            continue;
        }
        const bool gems = box->requirementType == LootBoxRequirementType::RequireHardCurrency;
        // Packs are tried from the last index down, and a smaller index gets only what the larger
        // ones left over.
        for (int pack = static_cast<int>(box->lootboxPacks.size()) - 1; pack >= 0; --pack) {
            const int price = box->lootboxPacks[pack].price;
            const auto affordable = [&] {
                // A price of 0 must be ruled out, as such a pack would stay affordable forever.
                // With gold 5500 and a price of 1000, the pack opens at 5500 and 4500, then stops
                // at 3500 because 4000 is needed.
                return price > 0 && (gems ? Gems() >= price : Gold() >= price + kGoldReserve);
            };
            while (affordable()) {
                auto error = ItemCall(
                    [&](auto ok, auto fail) { service_.OpenLootBox(box->Id(), pack, ok, fail); });
                if (auto problem = Check(error, "OpenLootBox")) {
                    return problem;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<SimTeamEntry> CampaignPlayer::ChooseHelper() {
    std::optional<SimTeamEntry> best;
    double bestPower = 0;
    service_.GetHelperList([&](const FriendListResult& result) {
        for (const Player& helper : result.list) {
            // A helper whose main character is not in the game database is ignored, since no stats
            // could be worked out for it.
            const BaseItem* definition = database_.itemsById.Find(helper.mainCharacter);
            if (definition == nullptr) {
                continue;
            }
            // A temporary item that is never stored; kind and experience are enough to derive its
            // level and power.
            PlayerItem character;
            character.dataId = helper.mainCharacter;
            character.exp = helper.mainCharacterExp;
            const double power = Power(character);
            // The first known helper is taken even at power 0, and later ones must be strictly
            // stronger, so ties keep the service's order. An empty list gives none.
            if (!best || power > bestPower) {
                best = SimTeamEntry{helper.mainCharacter, character.Level()};
                bestPower = power;
            }
        }
    });
    return best;
}

} // namespace qelmo::cli
