// Client caches, the current player, balances, stamina and the unlock rules.
#include "PlayerContent.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qelmo {
namespace {

using testing::PlayerContentTest;

// A new fixture object is built for each test, so every test starts with empty caches, nobody
// signed in and the small database installed again.
class PlayerRecordsTest : public PlayerContentTest {};

// Records are filed by id, and a record that has none has no place to go. The null pointer and the
// default-built item are both dropped without an error, which is why the map is still empty
// afterwards.
TEST_F(PlayerRecordsTest, CachesKeepRecordsByIdAndIgnoreRecordsWithoutOne) {
    PlayerItem::SetData(std::shared_ptr<PlayerItem>());
    PlayerItem::SetData(PlayerItem{}); // empty id
    EXPECT_TRUE(PlayerItem::DataMap().empty());

    auto cached = Own("i1", "MATERIAL");
    // The helper returns the same shared pointer it handed to the cache, so the write is seen by
    // the next lookup without caching the record again.
    cached->amount = 7; // a change through a cached record is a change of the cache
    EXPECT_EQ(PlayerItem::FindData("i1")->amount, 7);

    PlayerCurrency gold;
    gold.playerId = "p";
    gold.dataId = "GOLD";
    PlayerCurrency::SetData(gold);
    // No id was set on this record: the lookup works from the player and the data id, joined with
    // an underscore as the key "q_GOLD" below shows.
    EXPECT_NE(PlayerCurrency::TryGetData("p", "GOLD"), nullptr);
    PlayerCurrency other = gold;
    other.playerId = "q";
    PlayerCurrency::SetData(other);
    // The range is chosen by player, so the record of "q" with the same data id must survive.
    PlayerCurrency::RemoveDataRange(std::string("p"));
    EXPECT_EQ(PlayerCurrency::TryGetData("p", "GOLD"), nullptr);
    EXPECT_NE(PlayerCurrency::TryGetData("q", "GOLD"), nullptr);
    EXPECT_TRUE(PlayerCurrency::RemoveData("q_GOLD"));
    // The result tells whether a record was there to remove, so the second call on the same key
    // answers false.
    EXPECT_FALSE(PlayerCurrency::RemoveData("q_GOLD"));
}

TEST_F(PlayerRecordsTest, CurrentPlayerFollowsTheCache) {
    auto player = std::make_shared<Player>();
    player->id = "p";
    // This one call both caches the record and remembers its id. The current player is then looked
    // up by that id on each read, so clearing the cache leaves the id in place but yields null.
    Player::SetCurrentPlayer(player);
    EXPECT_EQ(BasePlayerData::CurrentPlayerId(), "p");
    EXPECT_EQ(Player::CurrentPlayer(), player);
    Player::ClearData();
    EXPECT_EQ(Player::CurrentPlayer(), nullptr); // id kept, but nothing cached under it

    Player::SetCurrentPlayer(std::make_shared<Player>()); // no id: signs out
    EXPECT_EQ(BasePlayerData::CurrentPlayerId(), "");
    Player::SetCurrentPlayer(player);
    Player::SetCurrentPlayer(nullptr);
    EXPECT_EQ(BasePlayerData::CurrentPlayerId(), "");
    // The one record is the player cached again after the clear. Neither sign-out removed it, and
    // the player without an id was not added.
    EXPECT_EQ(Player::DataMap().size(), 1u); // the cache stays
}

TEST_F(PlayerRecordsTest, WithoutADatabaseEverythingFallsBack) {
    // This replaces the database the fixture installed. The experience of 5000 below shows that
    // level 1 is the fallback and not a computed level.
    BasePlayerData::SetGameDatabase(nullptr);
    Player player;
    player.exp = 5000;
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(player.MaxLevel(), 1);
    EXPECT_EQ(player.CollectExp(), 0);
    EXPECT_EQ(player.NextExp(), 0);
    EXPECT_EQ(PlayerCurrency::SoftCurrency(), nullptr);
    // Even a price of 0 is refused, because there is no balance record to compare it with.
    EXPECT_FALSE(PlayerCurrency::HaveEnoughSoftCurrency(0));
    EXPECT_EQ(PlayerStamina::StageStamina(), nullptr);
    PlayerCurrency gold;
    gold.dataId = "GOLD";
    EXPECT_EQ(gold.CurrencyData(), nullptr);
}

TEST_F(PlayerRecordsTest, PlayerLevelFollowsExperienceAndRecomputesWhenItChanges) {
    database.playerMaxLevel = 5;
    // Each level costs a flat 50. With 120 experience, two levels are paid for (100), which gives
    // level 3 with 20 of the next 50 collected.
    database.playerExpTable = Int32Attribute(50, 50, 1.0f);
    auto player = std::make_shared<Player>();
    player->id = "p";
    player->exp = 120;
    Player::SetCurrentPlayer(player);
    EXPECT_EQ(Player::CurrentPlayer()->Level(), 3);
    EXPECT_EQ(Player::CurrentPlayer()->CollectExp(), 20);
    EXPECT_EQ(Player::CurrentPlayer()->NextExp(), 50);
    EXPECT_EQ(Player::CurrentPlayer()->MaxLevel(), 5);
    // The experience is changed in place, with no new caching, so the level has to notice it on
    // the next read. 10000 would pay for far more than five levels, and the cap holds it at 5.
    Player::CurrentPlayer()->exp = 10000;
    EXPECT_EQ(Player::CurrentPlayer()->Level(), 5);
}

TEST_F(PlayerRecordsTest, BalancesAndStaminaOfTheCurrentPlayer) {
    auto player = std::make_shared<Player>();
    player->id = "p";
    Player::SetCurrentPlayer(player);
    PlayerCurrency gold;
    gold.playerId = "p";
    // The ids come from the database, since the soft currency and the stage stamina are found by
    // the ids defined there.
    gold.dataId = database.softCurrency.id;
    gold.amount = 30;
    PlayerCurrency::SetData(gold);
    PlayerStamina stamina;
    stamina.playerId = "p";
    stamina.dataId = database.stageStamina.id;
    stamina.amount = 4;
    PlayerStamina::SetData(stamina);

    // Having exactly the price is enough: 30 covers 30 but not 31, and the stamina of 4 follows
    // the same rule.
    EXPECT_TRUE(PlayerCurrency::HaveEnoughSoftCurrency(30));
    EXPECT_FALSE(PlayerCurrency::HaveEnoughSoftCurrency(31));
    EXPECT_FALSE(PlayerCurrency::HaveEnoughHardCurrency(0)); // no gem record cached
    EXPECT_TRUE(PlayerStamina::HaveEnoughStageStamina(4));
    EXPECT_FALSE(PlayerStamina::HaveEnoughStageStamina(5));
    EXPECT_EQ(PlayerCurrency::SoftCurrency()->CurrencyData(), &database.softCurrency);
    EXPECT_EQ(PlayerStamina::StageStamina()->StaminaData(), &database.stageStamina);

    PlayerCurrency preview = PlayerCurrency::SoftCurrency()->Clone().SetAmount(5, 1);
    EXPECT_EQ(preview.amount, 5);
    EXPECT_EQ(PlayerCurrency::SoftCurrency()->amount, 30); // previews work on clones
}

TEST_F(PlayerRecordsTest, StagesUnlockFromTheStartListOrFromAClearedStage) {
    struct TestStage : BaseStage {};
    auto& first = database.arena.Create<TestStage>();
    first.id = "S1";
    auto& second = database.arena.Create<TestStage>();
    second.id = "S2";
    auto& third = database.arena.Create<TestStage>();
    third.id = "S3";
    // Only the second stage is listed by another one. The first and the third are named by nobody,
    // so clearing them cannot open them.
    first.unlockStages = {&second};
    database.stages = {&first, &second, &third};
    // The fixture ran its setup before these stages existed, so it is run again once the list is
    // filled.
    database.Setup();

    auto clear = [](const std::string& stageId) {
        PlayerClearStage record;
        record.playerId = "p";
        record.dataId = stageId;
        record.bestRating = 3;
        PlayerClearStage::SetData(record);
    };
    EXPECT_FALSE(PlayerClearStage::IsUnlock("p", first)); // no start stages, nothing cleared
    clear("S1");
    EXPECT_TRUE(PlayerClearStage::IsUnlock("p", second));  // listed by a cleared stage
    EXPECT_FALSE(PlayerClearStage::IsUnlock("p", first));  // cleared, but nothing unlocks it
    EXPECT_FALSE(PlayerClearStage::IsUnlock("q", second)); // another player's clears
    clear("S3");
    EXPECT_FALSE(PlayerClearStage::IsUnlock("p", third));
    // The start list is read at the time of the question: the stage opens with no further setup.
    database.unlockStages = {&first};
    EXPECT_TRUE(PlayerClearStage::IsUnlock("p", first));
}

TEST_F(PlayerRecordsTest, UnlockedItemsAndCharactersInAnyFormation) {
    PlayerUnlockItem unlock;
    unlock.playerId = "p";
    unlock.dataId = "HERO";
    PlayerUnlockItem::SetData(unlock);
    EXPECT_TRUE(PlayerUnlockItem::IsUnlock("p", *hero));
    EXPECT_FALSE(PlayerUnlockItem::IsUnlock("p", *sword));

    // No item "h1" is cached here. The formation check goes by the item id in the seat alone.
    Seat("h1", "STAGE_FORMATION_C", 2);
    EXPECT_TRUE(PlayerFormation::ContainsDataWithItemId("h1"));
    EXPECT_FALSE(PlayerFormation::ContainsDataWithItemId("h2"));
    EXPECT_NE(PlayerFormation::TryGetData("p", "STAGE_FORMATION_C", 2)->FormationData(), nullptr);
}

// Every way the item cache changes keeps its index by wearer and by kind in step, so a
// character's equipment and the items of a kind are found without walking the cache.
TEST_F(PlayerRecordsTest, TheItemIndexFollowsEveryChangeOfTheCache) {
    // The worn ids are sorted before they are compared. The swords are compared in the order the
    // cache returns them.
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> wornByHero;
        std::vector<std::string> swords;
    };
    // The edit is made on a clone, so the cached record keeps its old wearer and kind until the
    // clone replaces it. The index must then drop the entries under the old values. The edit is
    // captured by value because the returned function outlives this call.
    const auto recached = [](void (*edit)(PlayerItem&)) {
        return [edit] {
            PlayerItem copy = PlayerItem::FindData("s1")->Clone();
            edit(copy);
            PlayerItem::SetData(copy);
        };
    };
    // Two cases go beyond plain removal. As "MATERIAL" the item still names "h" as its wearer, yet
    // it no longer counts as worn equipment. The in-place change never passes through the cache,
    // so the lookup must still leave out a piece whose wearer has since changed.
    const std::vector<Case> cases = {
        {"nothing", [] {}, {"s1"}, {"s1"}},
        {"a second piece worn", [this] { WearNew("s2", "h", "RING"); }, {"s1", "s2"}, {"s1", "s2"}},
        {"re-cached on another wearer",
         recached([](PlayerItem& item) { item.equipItemId = "h2"; }),
         {},
         {"s1"}},
        {"re-cached as another kind",
         recached([](PlayerItem& item) { item.dataId = "MATERIAL"; }),
         {},
         {}},
        {"changed in place to another wearer",
         [] { PlayerItem::FindData("s1")->equipItemId = "h2"; },
         {},
         {"s1"}},
        {"removed by id", [] { PlayerItem::RemoveData("s1"); }, {}, {}},
        {"removed with its player's records",
         [] { PlayerItem::RemoveDataRange(std::string("p")); },
         {},
         {}},
        {"removed by a test",
         [] { PlayerItem::RemoveDataIf([](const PlayerItem& item) { return item.id == "s1"; }); },
         {},
         {}},
        {"cache cleared", [] { PlayerItem::ClearData(); }, {}, {}},
        {"signed out", [this] { clientState.SignOut(); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The cases share one fixture, so each begins from an empty cache, one hero and one sword
        // worn by it.
        PlayerItem::ClearData();
        // Holding the pointer keeps the hero alive after the cases that empty the cache, so it can
        // still be asked what it wears.
        auto hero = Own("h", "HERO");
        WearNew("s1", "h", "WEAPON");
        c.apply();
        std::vector<std::string> worn;
        for (const auto& [position, piece] : hero->EquippedItems()) {
            worn.push_back(piece->id);
        }
        std::sort(worn.begin(), worn.end());
        EXPECT_EQ(worn, c.wornByHero);
        std::vector<std::string> swords;
        for (const auto& piece : PlayerItem::CachedOfKind("SWORD")) {
            swords.push_back(piece->id);
        }
        EXPECT_EQ(swords, c.swords);
    }
}

} // namespace
} // namespace qelmo
