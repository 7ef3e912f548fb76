// A long seeded sequence of valid and invalid requests from two players (and a stale
// token) must leave the store consistent: no negative balance or empty item record, every
// formation slot naming a character of its player or nothing, every equipment link naming
// a character of its player at a position the item fits, and an intact database file.
#include "RulesFixture.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "platform/RandomSource.hpp"
#include "service/store/DbRecords.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace qelmo::testing {
namespace {

// RandomStep draws one request at a time from the ids now in the store and sends it as the acting
// player, while Tally counts the successes. ExpectConsistentStore reads the tables directly and
// does not rely on the answers, so it also catches damage done by a request that reported an
// error.
class StoreInvariantTest : public RulesFixture {
protected:
    // The upper bound of Range is excluded, so the size itself is a valid bound, but the list must
    // not be empty. The result refers into the list: with a braced temporary it lasts only to the
    // end of the full expression, so use or copy it there.
    template <class T> const T& Pick(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
    }

    /// Mostly the acting player's item ids, sometimes anyone's or ids that name nothing.
    std::vector<std::string> ItemIds() {
        // Three draws in four stay with the actor's own items; the fourth lets one player name the
        // other's.
        const bool ownOnly = random.Range(0, 4) != 0;
        auto rows = ownOnly
                        ? store.ExecuteReader("SELECT id FROM playerItem WHERE playerId=@playerId",
                                              {{"@playerId", actor.id}})
                        : store.ExecuteReader("SELECT id FROM playerItem");
        // These two ids name nothing, and they also keep the list from being empty for Pick.
        std::vector<std::string> ids = {"", "missing"};
        while (rows.Read()) {
            ids.push_back(rows.GetString(0));
        }
        return ids;
    }

    /// The acting player's item ids of a kind: "character", "equipment", "evolvable" (a hero
    /// at the maximum level) or "ore".
    std::vector<std::string> OwnIds(const std::string& kind) {
        // Any kind other than the first three falls through to the ore query.
        const char* sql =
            kind == "character"   ? "SELECT id FROM playerItem WHERE playerId=@playerId AND "
                                    "dataId IN ('hero', 'knight', 'champion')"
            : kind == "equipment" ? "SELECT id FROM playerItem WHERE playerId=@playerId AND "
                                    "dataId IN ('sword', 'shield')"
            : kind == "evolvable" ? "SELECT id FROM playerItem WHERE playerId=@playerId AND "
                                    "dataId='hero' AND exp>=200"
                                  : "SELECT id FROM playerItem WHERE playerId=@playerId AND "
                                    "dataId='ore'";
        auto rows = store.ExecuteReader(sql, {{"@playerId", actor.id}});
        // Keeps Pick usable when the player owns nothing of the kind; the request is then refused.
        std::vector<std::string> ids = {"missing"};
        while (rows.Read()) {
            ids.push_back(rows.GetString(0));
        }
        return ids;
    }

    // Draws up to four entries with amounts from -1 to 5, so zero and negative amounts reach the
    // service too. An id drawn twice keeps only its last amount, and an empty request is possible.
    ItemAmounts RandomRequest() {
        const std::vector<std::string> ids = ItemIds();
        ItemAmounts request;
        for (int entry = random.Range(0, 5); entry > 0; --entry) {
            request[Pick(ids)] = random.Range(-1, 6);
        }
        return request;
    }

    /// Counts the successes of an operation, to show the sequence reached every rule.
    template <class Result> void Tally(const char* operation, const Answer<Result>& answer) {
        if (answer.Ok()) {
            ++successes[operation];
        }
    }

    void RandomStep(std::vector<Player>& players, std::string& session) {
        const std::vector<std::string> ids = ItemIds();
        // The draw gives 0 to 15. Cases 11 and 12 share a body, which doubles the weight of
        // SetFormation, and 15 falls to the default.
        switch (random.Range(0, 16)) {
        case 0:
            if (auto started = StartStage(Pick<std::string>({"meadow", "cave", "nowhere"}));
                started.Ok()) {
                // The session is replaced only by a successful start and is kept across finishes
                // and player switches. Later steps therefore also finish sessions that are already
                // closed or belong to the other player.
                session = started->session;
            }
            break;
        case 1:
            // One call in four sends an unknown session. The results run from 0 to 3 and the
            // losses from -2 to 4, so invalid values are covered as well.
            Tally("FinishStage",
                  FinishStage(random.Range(0, 4) == 0 ? "garbage" : session,
                              static_cast<std::uint16_t>(random.Range(0, 4)), random.Range(-2, 5)));
            break;
        case 2:
            Tally("ReviveCharacters", Revive());
            break;
        case 3:
            Tally("LevelUpItem", LevelUp(Pick(ids), RandomRequest()));
            break;
        case 4:
            Tally("EvolveItem", Evolve(Pick(ids), RandomRequest()));
            break;
        case 5:
            if (random.Range(0, 2) == 0) {
                Tally("SellItems", Sell(RandomRequest()));
            } else {
                // Characters fed to each other, some of them wearing equipment.
                const std::vector<std::string> characters = OwnIds("character");
                // The target and the material come from the same list, so a character may also be
                // offered as material for itself.
                Tally("LevelUpItem", LevelUp(Pick(characters), {{Pick(characters), 1},
                                                                {Pick(OwnIds("equipment")), 1}}));
            }
            break;
        case 6:
            Tally("EquipItem",
                  Equip(Pick(ids), Pick(ids), Pick<std::string>({"weapon", "offhand", "head"})));
            break;
        case 7:
            // Two ids drawn from all items seldom form a valid pair, so this case draws from
            // matching kinds to get equipment worn often.
            Tally("EquipItem", Equip(Pick(OwnIds("character")), Pick(OwnIds("equipment")),
                                     Pick<std::string>({"weapon", "offhand", "head"})));
            break;
        case 8:
            Tally("UnEquipItem", UnEquip(Pick(ids)));
            break;
        case 9:
            Tally("OpenLootBox", OpenLootBox(Pick<std::string>({"goldBox", "gemBox", "emptyBox",
                                                                "packlessBox", "x"}),
                                             random.Range(-1, 3)));
            break;
        case 10:
            Tally("SelectFormation", SelectFormation(Pick(kFormations)));
            break;
        case 11:
        case 12:
            // kFormations includes one name that is not authored, so some of these requests name
            // an unknown formation.
            Tally("SetFormation", SetFormation(Pick(ids), Pick(kFormations), random.Range(0, 5)));
            break;
        case 13:
            // Moves time on by 0 to 30 minutes; the token check that follows lets due stamina
            // recover, so later stages can be paid for.
            clock.Advance(random.Range(0, 31) * kMinute);
            ValidateLoginToken();
            break;
        case 14: {
            // Switch players, now and then signing in again (which rotates the token) or
            // sending a stale token.
            const std::size_t who = static_cast<std::size_t>(random.Range(0, 2));
            if (random.Range(0, 4) == 0) {
                // The new sign-in makes the earlier token invalid, so the stored player has to be
                // replaced with the fresh one.
                players[who] = SignIn(who == 0 ? "device-1" : "device-2");
            }
            // The actor is a copy. Spoiling its token below leaves the entry in players valid, and
            // the next switch to that player works again.
            actor = players[who];
            if (random.Range(0, 4) == 0) {
                actor.loginToken = "stale";
            }
            ActAs(actor);
            break;
        }
        default: {
            // Evolution needs a character at its maximum level and enough ore.
            const std::vector<std::string> ore = OwnIds("ore");
            Tally("EvolveItem",
                  Evolve(Pick(OwnIds("evolvable")), {{Pick(ore), 5}, {Pick(ore), 5}}));
            break;
        }
        }
    }

    // An ASSERT here leaves only this function, so the calling loop goes on after a failure.
    void ExpectConsistentStore() {
        EXPECT_EQ(store.ExecuteScalar("SELECT COUNT(*) FROM playerCurrency WHERE amount<0"), 0);
        EXPECT_EQ(store.ExecuteScalar("SELECT COUNT(*) FROM playerStamina WHERE amount<0"), 0);

        auto itemRows = store.ExecuteReader("SELECT * FROM playerItem");
        // All items are collected before any is checked, because an equipment link may name a
        // character whose row comes later.
        std::map<std::string, PlayerItem> items;
        for (PlayerItem& item : DbRecords::ReadAll<PlayerItem>(itemRows, DbRecords::ToPlayerItem)) {
            items.emplace(item.id, std::move(item));
        }
        // True only if the id exists, belongs to the given player and has a character definition.
        // A missing definition is a null pointer, which dynamic_cast passes through as null, so it
        // counts as no character.
        const auto isCharacterOf = [&](const std::string& id, const std::string& playerId) {
            const auto found = items.find(id);
            return found != items.end() && found->second.playerId == playerId &&
                   dynamic_cast<const CharacterItem*>(
                       content.database.itemsById.Find(found->second.dataId)) != nullptr;
        };

        // Pairs of wearing character and position; each may occur once.
        std::set<std::pair<std::string, std::string>> wornPositions;
        for (const auto& [id, item] : items) {
            const BaseItem* definition = content.database.itemsById.Find(item.dataId);
            // Has to stop here on failure, since the definition is dereferenced just below.
            ASSERT_NE(definition, nullptr) << id;
            EXPECT_GE(item.amount, 1) << id;
            EXPECT_LE(item.amount, definition->MaxStack()) << id;
            if (item.equipItemId.empty()) {
                // An item that nobody wears must not keep a position, so the two fields are
                // cleared together.
                EXPECT_EQ(item.equipPosition, "") << id;
                continue;
            }
            EXPECT_TRUE(isCharacterOf(item.equipItemId, item.playerId)) << id;
            const auto* equipment = dynamic_cast<const EquipmentItem*>(definition);
            ASSERT_NE(equipment, nullptr) << id;
            const auto& positions = equipment->equippablePositions;
            EXPECT_NE(std::find(positions.begin(), positions.end(), item.equipPosition),
                      positions.end())
                << id;
            // emplace reports false when the pair is already present, which means two items share
            // one position on one character.
            EXPECT_TRUE(wornPositions.emplace(item.equipItemId, item.equipPosition).second)
                << "two items worn at one position by " << item.equipItemId;
        }

        auto slotRows = store.ExecuteReader("SELECT * FROM playerFormation");
        // The formation is part of the key: a character may stand in several formations but only
        // once in each.
        std::set<std::tuple<std::string, std::string, std::string>> seated;
        for (const PlayerFormation& slot :
             DbRecords::ReadAll<PlayerFormation>(slotRows, DbRecords::ToPlayerFormation)) {
            // An empty slot is valid and names nobody.
            if (slot.itemId.empty()) {
                continue;
            }
            EXPECT_TRUE(isCharacterOf(slot.itemId, slot.playerId)) << slot.Id();
            EXPECT_TRUE(seated.emplace(slot.playerId, slot.dataId, slot.itemId).second)
                << slot.itemId << " stands twice in " << slot.dataId;
        }

        // SQLite answers this check with a single row reading "ok" when it finds no damage.
        auto integrity = store.ExecuteReader("PRAGMA integrity_check");
        ASSERT_TRUE(integrity.Read());
        EXPECT_EQ(integrity.GetString(0), "ok");
    }

    const std::vector<std::string> kFormations = {"STAGE_FORMATION_A", "STAGE_FORMATION_B",
                                                  "STAGE_FORMATION_C", "NOT_AUTHORED"};
    // A fixed seed, so that the test draws the same numbers on each run.
    RandomSource random{20261223};
    Player actor;
    std::map<std::string, int> successes;
};

TEST_F(StoreInvariantTest, ALongRandomSequenceKeepsTheStoreConsistent) {
    // Loot boxes keep characters, equipment and ore coming, and the balances are large
    // enough for the sequence to keep buying them.
    content.goldBox.lootboxRewards = {
        {{&content.gem, 2}, 1}, {{&content.sword, 1}, 1}, {{&content.shield, 1}, 1}};
    content.gemBox.lootboxRewards = {{{&content.ore, 3}, 2}, {{&content.hero, 1}, 1}};
    std::vector<Player> players = {player, SignIn("device-2")};
    // Both players get the large balances, since either may be acting at any step.
    for (const Player& each : players) {
        store.ExecuteNonQuery("UPDATE playerCurrency SET amount=100000 WHERE playerId=@playerId",
                              {{"@playerId", each.id}});
    }
    GiveItem("ore-stack", "ore", 10);
    // With 200 experience these heroes meet the condition of the "evolvable" query from the first
    // step, so EvolveItem does not depend on lucky level-ups.
    for (const char* elder : {"elder-1", "elder-2", "elder-3", "elder-4", "elder-5"}) {
        GiveItem(elder, "hero", 1, 200);
    }
    // A default Player has no id, and the item queries bind the actor's id, so the actor must be
    // set before the first step.
    actor = players[0];
    ActAs(actor);
    std::string session;

    for (int step = 0; step < 3000; ++step) {
        RandomStep(players, session);
        // Checks after steps 499, 999 and so on up to 2999, six times in all, the last one after
        // the final step. Checking between steps narrows down where a fault arose.
        if (step % 500 == 499) {
            SCOPED_TRACE(::testing::Message() << "after step " << step);
            ExpectConsistentStore();
        }
    }
    for (const char* operation :
         {"FinishStage", "ReviveCharacters", "LevelUpItem", "EvolveItem", "SellItems", "EquipItem",
          "UnEquipItem", "OpenLootBox", "SelectFormation", "SetFormation"}) {
        // A consistent store proves little if a rule was never carried out, so each operation must
        // have succeeded at least once. After changing the seed, the steps or the content, look at
        // these counts first.
        EXPECT_GT(successes[operation], 0) << operation << " never succeeded";
        std::printf("%s %d\n", operation, successes[operation]);
    }
}

} // namespace
} // namespace qelmo::testing
