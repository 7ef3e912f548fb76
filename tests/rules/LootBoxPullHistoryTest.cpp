// The pull history: every opening is kept with its time, box, pack, price and draws, in the
// same transaction as the opening; refused openings leave nothing; the list is the player's
// own, newest first, and it survives a restart of the service over the same store file,
// including a store made before the history existed.
#include "RulesFixture.hpp"

#include <map>

namespace qelmo::testing {
namespace {

class LootBoxPullHistoryTest : public RulesFixture {
protected:
    // Takes the service as a parameter so that a second one over the same file can be asked in the
    // same way. Ask turns the two callbacks into one answer that the tests can inspect.
    Answer<LootBoxPullListResult> Pulls(BaseGameService& from) {
        return Ask<LootBoxPullListResult>(
            [&](auto onSuccess, auto onError) { from.GetLootBoxPullList(onSuccess, onError); });
    }
    Answer<LootBoxPullListResult> Pulls() { return Pulls(service); }

    SQLiteGameServiceSettings SameStore() const {
        SQLiteGameServiceSettings settings;
        // The same file the fixture's service uses, so a service built from these settings finds
        // the rows already written.
        settings.dbPath = directory.File("store.sqlite3");
        settings.passwordHashCost = PasswordHashCost::Minimum();
        return settings;
    }
};

TEST_F(LootBoxPullHistoryTest, EachOpeningIsKeptNewestFirstWithWhatItCostAndGave) {
    ASSERT_TRUE(OpenLootBox("goldBox", 1).Ok());
    // Moving the clock between openings gives each its own time, which makes "newest first" a
    // definite order.
    clock.Freeze(startTime + kMinute);
    ASSERT_TRUE(OpenLootBox("gemBox", 0).Ok());
    clock.Freeze(startTime + 2 * kMinute);
    // An index past the packs opens (and is recorded as) the first pack.
    ASSERT_TRUE(OpenLootBox("goldBox", 7).Ok());

    const auto pulls = Pulls();

    ASSERT_TRUE(pulls.Ok()) << pulls.error;
    ASSERT_EQ(pulls->list.size(), 3u);
    struct Expected {
        const char* box;
        std::int32_t pack;
        std::int32_t price;
        const char* currency;
        std::int64_t time;
        std::size_t draws;
    };
    // The reverse of the order of opening. The request for pack 7 appears first, with pack 0 and
    // that pack's price of 100.
    const std::vector<Expected> expected = {
        {"goldBox", 0, 100, "GOLD", startTime + 2 * kMinute, 1},
        {"gemBox", 0, 30, "GEM", startTime + kMinute, 3},
        {"goldBox", 1, 900, "GOLD", startTime, 10},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PlayerLootBoxPull& pull = pulls->list[i];
        SCOPED_TRACE(i);
        EXPECT_FALSE(pull.id.empty());
        EXPECT_EQ(pull.playerId, player.id);
        EXPECT_EQ(pull.dataId, expected[i].box);
        EXPECT_EQ(pull.packIndex, expected[i].pack);
        EXPECT_EQ(pull.price, expected[i].price);
        EXPECT_EQ(pull.currencyId, expected[i].currency);
        EXPECT_EQ(pull.openedTime, expected[i].time);
        EXPECT_EQ(pull.rewards.size(), expected[i].draws);
    }
    // The gold box's only reward is two gems per draw.
    for (const LootBoxPullReward& reward : pulls->list[2].rewards) {
        // The ten draws stay separate entries of 2 gems and are not merged into one of 20.
        EXPECT_EQ(reward, (LootBoxPullReward{"gem", 2}));
    }
}

TEST_F(LootBoxPullHistoryTest, TheDrawsKeptAreTheUnitsTheOpeningGranted) {
    // A fixed seed makes the draws the same on every run.
    service.Seed(5);
    // The player already owns gems, so only the difference counts as granted. Ore is compared by
    // its total, as none is held beforehand.
    const std::int32_t gemsBefore = UnitsOf("gem");
    ASSERT_TRUE(OpenLootBox("gemBox", 0).Ok());

    const auto pulls = Pulls();

    ASSERT_TRUE(pulls.Ok());
    ASSERT_EQ(pulls->list.size(), 1u);
    std::map<std::string, std::int32_t> drawn;
    for (const LootBoxPullReward& reward : pulls->list[0].rewards) {
        // The same item can be drawn more than once, so the amounts are added up per data id.
        drawn[reward.dataId] += reward.amount;
    }
    // Reading a key that was never drawn yields 0, so the comparisons hold however the draws fall.
    EXPECT_EQ(drawn["gem"], UnitsOf("gem") - gemsBefore);
    EXPECT_EQ(drawn["ore"], UnitsOf("ore"));
    EXPECT_EQ(drawn["gem"] + drawn["ore"], 3);
}

TEST_F(LootBoxPullHistoryTest, RefusedOpeningsAndOtherPlayersLeaveNoPullInTheList) {
    SetBalance("GEM", 0);
    EXPECT_EQ(OpenLootBox("gemBox", 0).error, "ERROR_NOT_ENOUGH_HARD_CURRENCY");
    EXPECT_EQ(OpenLootBox("noSuchBox", 0).error, "ERROR_INVALID_LOOT_BOX_DATA");
    const Player first = player;
    // The second player becomes the acting one and makes the only opening that succeeds.
    SignIn("device-2");
    ASSERT_TRUE(OpenLootBox("goldBox", 0).Ok());
    ActAs(first);

    const auto pulls = Pulls();

    ASSERT_TRUE(pulls.Ok());
    EXPECT_TRUE(pulls->list.empty());
    // Counts the rows of all players: the single one belongs to the second player, and the two
    // refusals left none.
    EXPECT_EQ(store.ExecuteScalar("SELECT COUNT(*) FROM playerLootBoxPull"), 1);
}

TEST_F(LootBoxPullHistoryTest, AStaleTokenReadsNoHistory) {
    ASSERT_TRUE(OpenLootBox("goldBox", 0).Ok());
    Player stale = player;
    // Only the token of the copy is changed. The player id is still right, so the refusal can come
    // only from the token.
    stale.loginToken = "stale";
    ActAs(stale);

    EXPECT_EQ(Pulls().error, "ERROR_INVALID_LOGIN_TOKEN");
}

TEST_F(LootBoxPullHistoryTest, AnOpeningWhosePullCannotBeKeptIsUndoneWhole) {
    // The history is written last; a failure there must take the charge and the grant back.
    store.ExecuteNonQuery("CREATE TRIGGER refusePulls BEFORE INSERT ON playerLootBoxPull "
                          "BEGIN SELECT RAISE(ABORT, 'full'); END");

    // The trigger aborts the insert, and the failure reaches the caller as an error answer.
    EXPECT_EQ(OpenLootBox("goldBox", 0).error, "ERROR_UNKNOW");

    // A completed opening would have left 900 gold and 5 gems; the starting 1000 and 3 show that
    // both steps were rolled back.
    EXPECT_EQ(Balance("GOLD"), 1000);
    EXPECT_EQ(UnitsOf("gem"), 3);
    EXPECT_EQ(store.ExecuteScalar("SELECT COUNT(*) FROM playerLootBoxPull"), 0);
}

TEST_F(LootBoxPullHistoryTest, TheHistorySurvivesARestartOfTheService) {
    ASSERT_TRUE(OpenLootBox("goldBox", 1).Ok());
    ASSERT_TRUE(OpenLootBox("gemBox", 0).Ok());
    const auto before = Pulls();
    ASSERT_TRUE(before.Ok());

    // This service did not record the openings itself, so what it lists has to come from the store
    // file.
    SQLiteGameService restarted(content.database, preferences, clock, SameStore());
    const auto after = Pulls(restarted);

    ASSERT_TRUE(after.Ok()) << after.error;
    ASSERT_EQ(after->list.size(), 2u);
    for (std::size_t i = 0; i < after->list.size(); ++i) {
        // The clock is not moved between the two openings, so this also checks that pulls with
        // equal times keep their order after a restart.
        EXPECT_EQ(after->list[i].id, before->list[i].id);
        EXPECT_EQ(after->list[i].rewards, before->list[i].rewards);
        EXPECT_EQ(after->list[i].price, before->list[i].price);
    }
}

TEST_F(LootBoxPullHistoryTest, AStoreMadeBeforeTheHistoryGainsItAndKeepsItsRows) {
    // Without the table the file looks like a store from before the history. Building the next
    // service has to create it, or the opening below could not be kept.
    store.ExecuteNonQuery("DROP TABLE playerLootBoxPull");
    const std::int64_t items = Count("SELECT COUNT(*) FROM playerItem WHERE playerId=@playerId");

    SQLiteGameService restarted(content.database, preferences, clock, SameStore());
    const auto opened = Ask<ItemResult>([&](auto onSuccess, auto onError) {
        restarted.OpenLootBox("goldBox", 0, onSuccess, onError);
    });

    ASSERT_TRUE(opened.Ok()) << opened.error;
    // The gems won may join an existing stack, so the number of records need not grow, but none
    // may be lost.
    EXPECT_GE(Count("SELECT COUNT(*) FROM playerItem WHERE playerId=@playerId"), items);
    const auto pulls = Pulls(restarted);
    ASSERT_TRUE(pulls.Ok());
    EXPECT_EQ(pulls->list.size(), 1u);
}

TEST_F(LootBoxPullHistoryTest, AHandEditedRewardsTextReadsAsItsWellFormedEntries) {
    ASSERT_TRUE(OpenLootBox("goldBox", 0).Ok());
    // Text that is not JSON, or not an array, yields no rewards. In the array only the first entry
    // counts: the second has a number as its data id, and the third is not an object.
    const std::vector<std::pair<std::string, std::size_t>> texts = {
        {"not json", 0},
        {"{}", 0},
        {R"([{"dataId": "gem", "amount": 2}, {"dataId": 5}, "x"])", 1},
    };
    for (const auto& [text, kept] : texts) {
        // No WHERE clause is needed, as the test made just one pull.
        store.ExecuteNonQuery("UPDATE playerLootBoxPull SET rewards=@rewards",
                              {{"@rewards", text}});
        const auto pulls = Pulls();
        ASSERT_TRUE(pulls.Ok()) << text;
        // Unreadable rewards cost the pull only its rewards: it stays in the list and the request
        // still succeeds.
        ASSERT_EQ(pulls->list.size(), 1u);
        EXPECT_EQ(pulls->list[0].rewards.size(), kept) << text;
    }
}

} // namespace
} // namespace qelmo::testing
