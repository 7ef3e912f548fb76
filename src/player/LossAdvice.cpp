/*
 * Picks one piece of advice by trying the options in a fixed order and stopping at the first that
 * the cached records allow. The team is gathered once and handed to the tome and gear checks,
 * while the box check needs only the balances and the database. When no check passes, replaying
 * stages is the answer, so there is always some advice. Everything is read from the caches and
 * nothing is changed.
 */
#include "player/LossAdvice.hpp"

#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/LootBox.hpp"
#include "player/OwnedItems.hpp"
#include "player/Player.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "texts/ScreenText.hpp"

#include <algorithm>

namespace qelmo {

namespace {

// The team of the selected formation, by slot.
PlayerItemSort::List Team() {
    PlayerItemSort::List team;
    const auto player = Player::CurrentPlayer();
    if (!player) {
        return team;
    }
    for (const auto& [id, slot] : PlayerFormation::DataMap()) {
        if (slot->playerId != player->id || slot->dataId != player->selectedFormation) {
            continue;
        }
        // A slot whose item is not cached, or is not a character, is left out, so the checks on
        // the team can rely on character data.
        if (auto character = PlayerItem::FindData(slot->itemId);
            character && character->CharacterData()) {
            team.push_back(std::move(character));
        }
    }
    return team;
}

// A balance that is not cached counts as zero, which still covers a price of zero.
int Balance(const std::shared_ptr<PlayerCurrency>& balance) {
    return balance ? balance->amount : 0;
}

bool CanFeedTomes(const PlayerItemSort::List& team) {
    const bool tomes = !OwnedItems([](const PlayerItem& item) {
                            return item.IsExperienceMaterial() && item.CanBeMaterial();
                        }).empty();
    const int gold = Balance(PlayerCurrency::SoftCurrency());
    // The price is for one unit of material, so gold for a single tome is enough: at a price of
    // 50, a balance of 60 passes however many tomes are in the bag. The hero must also be able to
    // level up.
    return tomes && std::any_of(team.begin(), team.end(), [gold](const auto& hero) {
               return hero->CanLevelUp() && gold >= hero->LevelUpPrice();
           });
}

bool CanWearGear(const PlayerItemSort::List& team) {
    const PlayerItemSort::List spare = OwnedItems([](const PlayerItem& item) {
        // Tomes are kept out even if they carry equipment data, since they are for feeding, not
        // wearing.
        return item.EquipmentData() != nullptr && !item.IsExperienceMaterial() &&
               item.EquippedByItem() == nullptr;
    });
    for (const auto& hero : team) {
        const auto worn = hero->EquippedItems();
        for (const auto& piece : spare) {
            for (const std::string& position : piece->EquipmentData()->equippablePositions) {
                // Only an empty position counts. A spare piece that could merely replace worn gear
                // does not lead to this advice, even if it is stronger.
                if (!worn.contains(position)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool CanOpenBox(const GameDatabase& database) {
    const int gold = Balance(PlayerCurrency::SoftCurrency());
    const int gems = Balance(PlayerCurrency::HardCurrency());
    for (const LootBox* box : database.lootBoxes) {
        if (box == nullptr || box->lootboxRewards.empty()) {
            continue;
        }
        // Any requirement other than hard currency is paid from the soft balance. One affordable
        // pack is enough for the whole box.
        const int balance =
            box->requirementType == LootBoxRequirementType::RequireHardCurrency ? gems : gold;
        for (const LootBoxPack& pack : box->lootboxPacks) {
            if (balance >= pack.price) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

LossAdvice AdviceAfterALoss(const GameDatabase& database) {
    const PlayerItemSort::List team = Team();
    if (CanFeedTomes(team)) {
        return LossAdvice::FeedTomes;
    }
    if (CanWearGear(team)) {
        return LossAdvice::WearGear;
    }
    if (CanOpenBox(database)) {
        return LossAdvice::OpenBox;
    }
    return LossAdvice::ReplayStages;
}

const char* AdviceTextKey(LossAdvice advice) {
    switch (advice) {
    case LossAdvice::FeedTomes:
        return ScreenText::ADVICE_FEED_TOMES;
    case LossAdvice::WearGear:
        return ScreenText::ADVICE_WEAR_GEAR;
    case LossAdvice::OpenBox:
        return ScreenText::ADVICE_OPEN_BOX;
    // Leaves the switch for the shared return below, which also gives a valid key for a value
    // outside the enum.
    case LossAdvice::ReplayStages:
        break;
    }
    return ScreenText::ADVICE_REPLAY;
}

} // namespace qelmo
