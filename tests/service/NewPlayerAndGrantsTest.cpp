// A new account's start data, and the grant that fills existing stacks before it makes new
// records.
#include "ServiceFixture.hpp"

#include "service/GameServiceErrorCode.hpp"
#include "service/store/DbRecords.hpp"

#include <map>

namespace qelmo {
namespace {

using testing::ServiceFixture;

// Checks what a new account is given and how later grants and formation changes reach the store. A
// grant has two steps: AddItems only plans, putting changed stacks in one list and new records in
// another, and WriteGrant then stores both, gives the new records their ids and adds the unlock
// record. The tests hand the same two lists from the first step to the second, and read the
// outcome back through a connection of their own. Formation slots are tested separately, through
// HelperSetFormation on players that have no items.
class NewPlayerAndGrantsTest : public ServiceFixture {
protected:
    std::vector<PlayerItem> StoredItems(const std::string& playerId) {
        SqliteDatabase reader(DbPath());
        // Ordering by rowid gives the order of insertion, and an update leaves a row in its place,
        // so the tests can compare stacks as plain sequences.
        auto rows = reader.ExecuteReader(
            "SELECT * FROM playerItem WHERE playerId=@p ORDER BY rowid", {{"@p", playerId}});
        return DbRecords::ReadAll<PlayerItem>(rows, DbRecords::ToPlayerItem);
    }
    std::vector<PlayerFormation> StoredSlots(const std::string& playerId) {
        SqliteDatabase reader(DbPath());
        auto rows = reader.ExecuteReader(
            "SELECT * FROM playerFormation WHERE playerId=@p ORDER BY rowid", {{"@p", playerId}});
        return DbRecords::ReadAll<PlayerFormation>(rows, DbRecords::ToPlayerFormation);
    }
    std::int64_t Amount(const std::string& currencyId, const std::string& playerId) {
        SqliteDatabase reader(DbPath());
        return reader.ExecuteScalar("SELECT amount FROM playerCurrency WHERE id=@id",
                                    {{"@id", playerId + "_" + currencyId}});
    }
    /// Stack sizes of one definition, in store order.
    std::vector<std::int32_t> Stacks(const std::string& playerId, const std::string& dataId) {
        std::vector<std::int32_t> amounts;
        for (const PlayerItem& item : StoredItems(playerId)) {
            if (item.dataId == dataId) {
                amounts.push_back(item.amount);
            }
        }
        return amounts;
    }
};

TEST_F(NewPlayerAndGrantsTest, NewAccountGetsStartBalancesItemsAndSeatedCharacters) {
    const Player player = SignInGuest("device-1");
    EXPECT_EQ(Amount("GOLD", player.id), 500);
    EXPECT_EQ(Amount("GEM", player.id), 0); // a zero start amount still has its record
    EXPECT_EQ(CountRowsOf("playerCurrency", player.id), 2);

    // The two material grants (3 then 4, stack 5) share as few records as possible.
    EXPECT_EQ(Stacks(player.id, "MATERIAL"), (std::vector<std::int32_t>{5, 2}));
    EXPECT_EQ(Stacks(player.id, "SWORD"), (std::vector<std::int32_t>{1}));

    // Keyed by position, so two slots claiming the same position would collapse into one and fail
    // the size check below.
    std::map<std::int32_t, std::string> seated;
    for (const PlayerFormation& slot : StoredSlots(player.id)) {
        EXPECT_EQ(slot.dataId, "STAGE_FORMATION_A");
        EXPECT_EQ(slot.Id(), player.id + "_STAGE_FORMATION_A_" + std::to_string(slot.position));
        seated[slot.position] = slot.itemId;
    }
    ASSERT_EQ(seated.size(), 3u);
    for (const auto& [position, itemId] : seated) {
        bool found = false;
        for (const PlayerItem& stored : StoredItems(player.id)) {
            if (stored.id == itemId) {
                found = true;
                // The position doubles as the index into the content's characters: slot 0 must
                // hold the first, slot 2 the third.
                EXPECT_EQ(stored.dataId,
                          content.characters[static_cast<std::size_t>(position)]->id);
                EXPECT_EQ(stored.amount, 1);
            }
        }
        EXPECT_TRUE(found) << "slot " << position;
    }

    // Exactly one unlock record per granted definition, amount 0.
    SqliteDatabase reader(DbPath());
    auto unlocks = reader.ExecuteReader("SELECT dataId, amount FROM playerUnlockItem WHERE "
                                        "playerId=@p",
                                        {{"@p", player.id}});
    std::map<std::string, int> kinds;
    while (unlocks.Read()) {
        // Counting rows instead of collecting names exposes duplicates: MATERIAL is granted twice
        // at the start and must still show 1.
        ++kinds[unlocks.GetString(0)];
        EXPECT_EQ(unlocks.GetInt32(1), 0);
    }
    EXPECT_EQ(kinds,
              (std::map<std::string, int>{
                  {"HERO_A", 1}, {"HERO_B", 1}, {"HERO_C", 1}, {"MATERIAL", 1}, {"SWORD", 1}}));
}

TEST_F(NewPlayerAndGrantsTest, AbsentStartEntriesAreSkippedAndKeepTheirSlotNumber) {
    // The content has to change before the sign-in, because that call creates the account. The gap
    // sits in the middle to show that the third character keeps position 2 and does not move up to
    // 1.
    content.database.startCharacters = {content.characters[0], nullptr, content.characters[2]};
    ItemAmount unknown;
    unknown.amount = 2; // no definition
    content.database.startItems = {unknown, ItemAmount{content.sword, 1}};
    const Player player = SignInGuest("device-1");
    std::vector<std::int32_t> positions;
    for (const PlayerFormation& slot : StoredSlots(player.id)) {
        positions.push_back(slot.position);
    }
    EXPECT_EQ(positions, (std::vector<std::int32_t>{0, 2}));
    // Two characters and one sword; the entry without a definition adds nothing.
    EXPECT_EQ(StoredItems(player.id).size(), 3u);
}

TEST_F(NewPlayerAndGrantsTest, ContentWithoutAFormationCannotCreateAccountsAndWritesNothing) {
    content.database.stageFormations.clear();
    std::optional<PlayerResult> result;
    service->GuestLogin("device-1", Keep(result), OnError());
    EXPECT_EQ(trace.error, GameServiceErrorCode::UNKNOW);
    // Sign-in record and player are both counted, so an account left half made would fail too.
    EXPECT_EQ(CountRows("playerAuth"), 0);
    EXPECT_EQ(CountRows("player"), 0);
}

TEST_F(NewPlayerAndGrantsTest, GrantsFillOpenStacksFirstThenMakeNewRecords) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> existing; // stacks of MATERIAL (stack 5) before the grant
        std::int32_t amount;
        std::vector<std::int32_t> updated;
        std::vector<std::int32_t> created;
    };
    const std::vector<Case> cases = {
        // Every unit is placed: 4 + 7 = 5 + 5 + 1.
        {"seven into four of five", {4}, 7, {5}, {5, 1}},
        {"twelve into nothing", {}, 12, {}, {5, 5, 2}},
        {"full stacks are passed by", {5, 3}, 1, {4}, {}},
        {"two open stacks", {3, 4}, 4, {5, 5}, {1}},
        // The fuller stack stands first in the store, so it is filled first.
        {"open stacks in store order", {4, 2}, 2, {5, 3}, {}},
        {"exactly filling", {4}, 1, {5}, {}},
        {"zero units", {4}, 0, {}, {}},
        {"negative units never shrink a stack", {4}, -3, {}, {}},
    };
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each gets its own player to keep its stacks apart from
        // the others.
        const std::string playerId = "player-" + std::to_string(++player);
        std::vector<PlayerItem> created;
        std::vector<PlayerItem> updated;
        for (std::size_t i = 0; i < c.existing.size(); ++i) {
            PlayerItem stack;
            stack.id = playerId + "-stack-" + std::to_string(i);
            stack.playerId = playerId;
            stack.dataId = "MATERIAL";
            stack.amount = c.existing[i];
            service->InsertPlayerItem(stack);
        }
        // Open stacks are topped up in store order and the rest becomes new records. For {3, 4}
        // plus 4, the first stack takes 2, the second takes 1, and the last unit starts a record
        // of 1.
        ASSERT_TRUE(service->AddItems(playerId, "MATERIAL", c.amount, created, updated));
        std::vector<std::int32_t> updatedAmounts;
        for (const PlayerItem& item : updated) {
            // An updated entry carries the new total, not the units added: 4 plus 1 is reported as
            // 5. A stack that was already full is not listed.
            updatedAmounts.push_back(item.amount);
            // Changed stacks keep the id they were stored under, while new records have none yet;
            // that is how the two lists differ before writing.
            EXPECT_FALSE(item.id.empty());
        }
        std::vector<std::int32_t> createdAmounts;
        for (const PlayerItem& item : created) {
            createdAmounts.push_back(item.amount);
            EXPECT_TRUE(item.id.empty()); // ids come when the grant is written
            EXPECT_EQ(item.playerId, playerId);
            EXPECT_EQ(item.exp, 0);
            EXPECT_EQ(item.equipItemId, "");
        }
        EXPECT_EQ(updatedAmounts, c.updated);
        EXPECT_EQ(createdAmounts, c.created);
        // Planning writes nothing.
        EXPECT_EQ(Stacks(playerId, "MATERIAL"), c.existing);
    }
}

TEST_F(NewPlayerAndGrantsTest, UnknownDefinitionsPlanNothing) {
    // Both lists start with an entry in them, to show that a failed plan empties them and leaves
    // nothing old for a later write.
    std::vector<PlayerItem> created{PlayerItem{}};
    std::vector<PlayerItem> updated{PlayerItem{}};
    EXPECT_FALSE(service->AddItems("p", "NO_SUCH_ITEM", 3, created, updated));
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(updated.empty());
}

TEST_F(NewPlayerAndGrantsTest, CharactersAndEquipmentNeverStack) {
    std::vector<PlayerItem> created;
    std::vector<PlayerItem> updated;
    ASSERT_TRUE(service->AddItems("p", "SWORD", 3, created, updated));
    EXPECT_EQ(created.size(), 3u);
    // Written first, so that the next plan finds three stored swords and still has to make a new
    // record rather than raise one of them.
    service->WriteGrant(created, updated);
    ASSERT_TRUE(service->AddItems("p", "SWORD", 1, created, updated));
    EXPECT_TRUE(updated.empty());
    EXPECT_EQ(created.size(), 1u);
}

TEST_F(NewPlayerAndGrantsTest, WritingAGrantStoresNewRecordsAndUnlocksTheKindOnce) {
    std::vector<PlayerItem> created;
    std::vector<PlayerItem> updated;
    ASSERT_TRUE(service->AddItems("p", "MATERIAL", 12, created, updated));
    std::vector<std::string> reported;
    // The callback must run after the id is assigned, since the test collects ids from it and
    // compares them with the list.
    service->WriteGrant(created, updated,
                        [&](const PlayerItem& item) { reported.push_back(item.id); });
    ASSERT_EQ(reported.size(), 3u);
    for (std::size_t i = 0; i < created.size(); ++i) {
        // WriteGrant fills the ids into the caller's own list, so the caller can report the new
        // records without reading them back.
        EXPECT_EQ(created[i].id.size(), 36u);
        EXPECT_EQ(created[i].id, reported[i]);
    }
    EXPECT_EQ(Stacks("p", "MATERIAL"), (std::vector<std::int32_t>{5, 5, 2}));
    EXPECT_EQ(CountRowsOf("playerUnlockItem", "p"), 1);
    // The lists still hold the previous grant here, so the plan has to replace their contents. The
    // stack of 2 has room for 3 of the 4 units, which leaves a new record of 1.
    ASSERT_TRUE(service->AddItems("p", "MATERIAL", 4, created, updated));
    service->WriteGrant(created, updated);
    EXPECT_EQ(Stacks("p", "MATERIAL"), (std::vector<std::int32_t>{5, 5, 5, 1}));
    // The second grant made another new record of the same kind, yet the unlock is not repeated.
    EXPECT_EQ(CountRowsOf("playerUnlockItem", "p"), 1);
}

TEST_F(NewPlayerAndGrantsTest, SlotRuleMovesSwapsAndEmpties) {
    struct Step {
        std::string character;
        std::int32_t position;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::map<std::int32_t, std::string> slots; // after the steps
    };
    // In the first case A stands in 0 and B in 1; moving A to 1 sends B back to 0. In the last one
    // C comes from no slot, so there is nowhere to send A and it simply loses its place.
    const std::vector<Case> cases = {
        {"placing into a taken slot swaps", {{"A", 0}, {"B", 1}, {"A", 1}}, {{0, "B"}, {1, "A"}}},
        {"moving into a new slot", {{"A", 0}, {"A", 2}}, {{0, ""}, {2, "A"}}},
        {"emptying a slot", {{"A", 0}, {"B", 1}, {"", 1}}, {{0, "A"}, {1, ""}}},
        {"placing where it already is", {{"A", 0}, {"A", 0}}, {{0, "A"}}},
        {"a new character into a taken slot", {{"A", 0}, {"C", 0}}, {{0, "C"}}},
    };
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string playerId = "player-" + std::to_string(++player);
        for (const Step& step : c.steps) {
            // An empty character id clears the slot. The letters are not stored items, so the rule
            // is tested on slot records alone.
            service->HelperSetFormation(playerId, step.character, "F", step.position);
        }
        std::map<std::int32_t, std::string> slots;
        for (const PlayerFormation& slot : StoredSlots(playerId)) {
            slots[slot.position] = slot.itemId;
        }
        // The whole map is compared, so a vacated slot must remain as a record with an empty item
        // id and not disappear.
        EXPECT_EQ(slots, c.slots);
    }
}

} // namespace
} // namespace qelmo
