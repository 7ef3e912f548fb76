// New-player setup and item grants: the start balances, items and characters of a new
// account (the start equipment worn), stacking granted units onto existing records, the list
// of once-owned item kinds, and the formation slot rule that places the start characters.
#include "definitions/BaseItem.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "service/GeneratedId.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/DbRecords.hpp"

#include <algorithm>
#include <stdexcept>

namespace qelmo {

namespace {

constexpr const char* kInsertFormation =
    "INSERT INTO playerFormation (id, playerId, dataId, position, itemId)\n"
    "VALUES (@id, @playerId, @dataId, @position, @itemId)";
// Only the occupant changes; a slot's row keeps its id, formation and position. Swaps therefore
// move characters between rows and never move the rows.
constexpr const char* kUpdateFormationItem =
    "UPDATE playerFormation SET itemId=@itemId WHERE id=@id";

} // namespace

// This only plans a grant and writes nothing: the caller passes both lists to WriteGrant. With
// stacks of 10, a stored stack of 7 and 15 granted units, the 7 becomes 10, leaving 12, which
// become new records of 10 and 2. False means that the item is unknown; an amount of zero or less
// gives true with empty lists.
bool SQLiteGameService::AddItems(const std::string& playerId, const std::string& dataId,
                                 std::int32_t amount, std::vector<PlayerItem>& createItems,
                                 std::vector<PlayerItem>& updateItems) {
    // Callers reuse the same two vectors for one grant after another, so leftovers from the last
    // one must go or they would be written again.
    createItems.clear();
    updateItems.clear();
    const BaseItem* item = Database().itemsById.Find(dataId);
    if (item == nullptr) {
        return false;
    }
    if (amount <= 0) {
        // Nothing to place; a negative count must not shrink an existing stack.
        return true;
    }
    // A stack of at least one keeps the loop below finite whatever the content says.
    const std::int32_t maxStack = std::max(1, item->MaxStack());
    // Full stacks are left out by the query, and so are stacks above the limit, which are never
    // cut down.
    auto notFull = Store().ExecuteReader(
        "SELECT * FROM playerItem WHERE playerId=@playerId AND dataId=@dataId AND amount<@amount "
        "ORDER BY rowid",
        {{"@playerId", playerId}, {"@dataId", dataId}, {"@amount", maxStack}});
    std::int32_t left = amount;
    while (notFull.Read()) {
        PlayerItem record = DbRecords::ToPlayerItem(notFull);
        // The sum is made in 64 bits, since a large grant plus a stored amount can exceed 32 bits.
        // The result of the `min` never exceeds `maxStack`, so it fits again.
        const std::int64_t total = std::int64_t{left} + record.amount;
        record.amount = static_cast<std::int32_t>(std::min<std::int64_t>(maxStack, total));
        updateItems.push_back(std::move(record));
        // Equality belongs here: 3 units onto 7 of 10 fill the stack exactly and nothing is left
        // to place.
        if (total <= maxStack) {
            return true;
        }
        // Each stack read holds less than `maxStack`, so `left` shrinks with every pass and the
        // cast can't overflow.
        left = static_cast<std::int32_t>(total - maxStack);
    }
    // The rest is split into full stacks and one smaller last one. With a limit of 1, three units
    // become three records. Their ids stay unset until WriteGrant.
    while (left > 0) {
        PlayerItem record;
        record.playerId = playerId;
        record.dataId = dataId;
        record.amount = std::min(maxStack, left);
        record.exp = 0;
        left -= record.amount;
        createItems.push_back(std::move(record));
    }
    return true;
}

// The record is inserted as it stands, so its id must be set beforehand, as WriteGrant does.
void SQLiteGameService::InsertPlayerItem(const PlayerItem& item) {
    Store().ExecuteNonQuery(
        "INSERT INTO playerItem (id, playerId, dataId, amount, exp, equipItemId, equipPosition) "
        "VALUES (@id, @playerId, @dataId, @amount, @exp, @equipItemId, @equipPosition)",
        {{"@id", item.id},
         {"@playerId", item.playerId},
         {"@dataId", item.dataId},
         {"@amount", item.amount},
         {"@exp", item.exp},
         {"@equipItemId", item.equipItemId},
         {"@equipPosition", item.equipPosition}});
}

// Carries out a plan from AddItems. New records get their ids in `createItems` itself, so the
// caller can read them there afterwards. Units that only raise an existing stack cause no unlock
// and no `onCreated` call.
void SQLiteGameService::WriteGrant(std::vector<PlayerItem>& createItems,
                                   const std::vector<PlayerItem>& updateItems,
                                   const std::function<void(const PlayerItem&)>& onCreated) {
    for (PlayerItem& item : createItems) {
        item.id = NewGeneratedId();
        InsertPlayerItem(item);
        HelperUnlockItem(item.playerId, item.dataId);
        // The callback runs once the record has its id and its row, so it may refer to the new
        // item, as the placing of start characters does. An empty function is allowed.
        if (onCreated) {
            onCreated(item);
        }
    }
    // A planned stack differs from its stored record in `amount` alone, so only that is
    // written: the item's other indexes stay untouched.
    for (const PlayerItem& item : updateItems) {
        Store().ExecuteNonQuery("UPDATE playerItem SET amount=@amount WHERE id=@id",
                                {{"@amount", item.amount}, {"@id", item.id}});
    }
}

// Keeps one row per player and item kind, however often the item is granted. Nothing here removes
// the row, so the kind stays listed after the item itself is gone.
void SQLiteGameService::HelperUnlockItem(const std::string& playerId, const std::string& dataId) {
    auto found = Store().ExecuteReader(
        "SELECT * FROM playerUnlockItem WHERE playerId=@playerId AND dataId=@dataId LIMIT 1",
        {{"@playerId", playerId}, {"@dataId", dataId}});
    if (found.HasRows()) {
        return;
    }
    PlayerUnlockItem unlock;
    unlock.playerId = playerId;
    unlock.dataId = dataId;
    unlock.amount = 0;
    Store().ExecuteNonQuery("INSERT INTO playerUnlockItem (id, playerId, dataId, amount)\n"
                            "VALUES (@id, @playerId, @dataId, @amount)",
                            {{"@id", unlock.Id()},
                             {"@playerId", unlock.playerId},
                             {"@dataId", unlock.dataId},
                             {"@amount", unlock.amount}});
}

// Suppose A stands in slot 0 and B in slot 1, and A is placed in slot 1. Slot 0 is emptied, slot 1
// is read and still holds B, B is written to slot 0 and A to slot 1. An empty `characterId` skips
// the search for an old slot and just clears the target.
void SQLiteGameService::HelperSetFormation(const std::string& playerId,
                                           const std::string& characterId,
                                           const std::string& formationName,
                                           std::int32_t position) {
    // The slot the character leaves, if it stood in this formation already.
    std::optional<PlayerFormation> leftSlot;
    if (!characterId.empty()) {
        auto holding = Store().ExecuteReader(
            "SELECT * FROM playerFormation WHERE "
            "playerId=@playerId AND dataId=@dataId AND "
            "itemId=@itemId ORDER BY rowid",
            {{"@playerId", playerId}, {"@dataId", formationName}, {"@itemId", characterId}});
        while (holding.Read()) {
            leftSlot = DbRecords::ToPlayerFormation(holding);
        }
        // The old slot is emptied before the target is read. If both are the same slot, the target
        // then reads as empty and receives the character again, so nothing changes. If the target
        // has no row yet, this step is what takes the character out of its old place.
        if (leftSlot) {
            leftSlot->itemId.clear();
            Store().ExecuteNonQuery(kUpdateFormationItem,
                                    {{"@itemId", leftSlot->itemId}, {"@id", leftSlot->Id()}});
        }
    }
    auto target = Store().ExecuteReader(
        "SELECT * FROM playerFormation WHERE playerId=@playerId "
        "AND dataId=@dataId AND position=@position LIMIT 1",
        {{"@playerId", playerId}, {"@dataId", formationName}, {"@position", position}});
    if (target.Read()) {
        PlayerFormation slot = DbRecords::ToPlayerFormation(target);
        if (leftSlot) {
            // The character displaced from the target moves to the slot just left.
            Store().ExecuteNonQuery(kUpdateFormationItem,
                                    {{"@itemId", slot.itemId}, {"@id", leftSlot->Id()}});
        }
        Store().ExecuteNonQuery(kUpdateFormationItem,
                                {{"@itemId", characterId}, {"@id", slot.Id()}});
        return;
    }
    // Rows are made on first use of a position, even when `characterId` is empty.
    PlayerFormation slot;
    slot.playerId = playerId;
    slot.dataId = formationName;
    slot.position = position;
    slot.itemId = characterId;
    Store().ExecuteNonQuery(kInsertFormation, {{"@id", slot.Id()},
                                               {"@playerId", slot.playerId},
                                               {"@dataId", slot.dataId},
                                               {"@position", slot.position},
                                               {"@itemId", slot.itemId}});
}

// Works through the start equipment in content order and uses each granted record at most once.
// `startRecords` must hold stored records with their ids, since the links are written by id.
void SQLiteGameService::WearStartEquipment(const std::vector<PlayerItem>& startRecords) {
    std::vector<const PlayerItem*> unworn;
    for (const PlayerItem& record : startRecords) {
        unworn.push_back(&record);
    }
    // The first record of a kind not yet put on; none when the content hands out fewer.
    const auto takeRecordOf = [&unworn](const BaseItem* definition) -> const PlayerItem* {
        const auto found =
            std::find_if(unworn.begin(), unworn.end(), [&](const PlayerItem* record) {
                return record->dataId == definition->Id();
            });
        if (found == unworn.end()) {
            return nullptr;
        }
        // The pointer is copied out before the erase, which makes `found` invalid. The record
        // itself lives in `startRecords` and is not affected.
        const PlayerItem* record = *found;
        unworn.erase(found);
        return record;
    };
    // Holds the places filled during this call. A second ring for the same character thus moves on
    // to the next position it allows, and stays unworn if there is none.
    std::vector<std::pair<std::string, std::string>> taken; // wearer id, position
    for (const StartEquipment& entry : Database().startEquipment) {
        if (entry.equipment == nullptr || entry.character == nullptr) {
            continue;
        }
        const PlayerItem* wearer = nullptr;
        // If the same character was granted twice, the first record wears all the equipment meant
        // for that kind.
        for (const PlayerItem& record : startRecords) {
            if (record.dataId == entry.character->Id()) {
                wearer = &record;
                break;
            }
        }
        // A piece is taken only when there is a wearer, so it otherwise remains available to a
        // later entry.
        const PlayerItem* piece = wearer ? takeRecordOf(entry.equipment) : nullptr;
        if (piece == nullptr) {
            continue;
        }
        for (const std::string& position : entry.equipment->equippablePositions) {
            const std::pair<std::string, std::string> place{wearer->id, position};
            if (std::find(taken.begin(), taken.end(), place) != taken.end()) {
                continue;
            }
            taken.push_back(place);
            PlayerItem worn = *piece;
            worn.equipItemId = wearer->id;
            worn.equipPosition = position;
            WriteEquipLink(worn);
            // One piece fills one position, even if its definition allows several.
            break;
        }
    }
}

// Expects `player.id` to be set and fills in the token, exp and formation. The content check comes
// first, so the exception is thrown before anything is written.
Player& SQLiteGameService::SetNewPlayerData(Player& player) {
    const GameDatabase& database = Database();
    if (database.stageFormations.empty() || database.stageFormations.front() == nullptr) {
        // Content without a team formation cannot seat the start characters.
        throw std::runtime_error("the game database has no stage formation");
    }
    player.loginToken = NewGeneratedId();
    player.exp = 0;
    player.selectedFormation = database.stageFormations.front()->id;
    const std::string& playerId = player.id;

    PlayerCurrency soft = GetCurrency(playerId, database.softCurrency.id);
    PlayerCurrency hard = GetCurrency(playerId, database.hardCurrency.id);
    // Purchased units are added on top of the start amount rather than lost: a start amount of 100
    // with 50 purchased gives 150.
    soft.amount = database.softCurrency.startAmount + soft.purchasedAmount;
    hard.amount = database.hardCurrency.startAmount + hard.purchasedAmount;
    UpdateCurrencyAmount(soft);
    UpdateCurrencyAmount(hard);

    // The old rows must go before the grants below. Otherwise AddItems would fill up old stacks,
    // whose units raise no `onCreated` call, and the start characters could miss their slots.
    // Account and currency rows are not deleted.
    for (const char* table : {"DELETE FROM playerClearStage WHERE playerId=@playerId",
                              "DELETE FROM playerFormation WHERE playerId=@playerId",
                              "DELETE FROM playerItem WHERE playerId=@playerId",
                              "DELETE FROM playerStamina WHERE playerId=@playerId",
                              "DELETE FROM playerUnlockItem WHERE playerId=@playerId"}) {
        Store().ExecuteNonQuery(table, {{"@playerId", playerId}});
    }

    std::vector<PlayerItem> createItems;
    std::vector<PlayerItem> updateItems;
    std::vector<PlayerItem> startRecords;
    const auto keep = [&startRecords](const PlayerItem& created) {
        startRecords.push_back(created);
    };
    // An entry without an item, or with one unknown to the content, is skipped and the rest are
    // still granted.
    for (const ItemAmount& start : database.startItems) {
        if (start.item == nullptr ||
            !AddItems(playerId, start.item->Id(), start.amount, createItems, updateItems)) {
            continue;
        }
        WriteGrant(createItems, updateItems, keep);
    }
    // The index in the content list is also the position in the formation. If entry 1 is null,
    // entry 2 still stands in position 2 and position 1 gets no row.
    for (std::size_t slot = 0; slot < database.startCharacters.size(); ++slot) {
        const CharacterItem* character = database.startCharacters[slot];
        if (character == nullptr ||
            !AddItems(playerId, character->Id(), 1, createItems, updateItems)) {
            continue;
        }
        WriteGrant(createItems, updateItems, [&](const PlayerItem& created) {
            keep(created);
            HelperSetFormation(playerId, created.id, player.selectedFormation,
                               static_cast<std::int32_t>(slot));
        });
    }
    // This has to wait for both loops, because a link needs the stored id of the character as well
    // as that of the equipment.
    WearStartEquipment(startRecords);

    // Takes effect only for a player whose row already exists. InsertNewPlayer calls this method
    // before inserting the row and then writes the same fields itself.
    Store().ExecuteNonQuery("UPDATE player SET profileName=@profileName, loginToken=@loginToken, "
                            "exp=@exp, selectedFormation=@selectedFormation WHERE id=@id",
                            {{"@profileName", player.profileName},
                             {"@loginToken", player.loginToken},
                             {"@exp", player.exp},
                             {"@selectedFormation", player.selectedFormation},
                             {"@id", player.id}});
    return player;
}

} // namespace qelmo
