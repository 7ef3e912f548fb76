// Stage runs: a session opened by StartStage is closed once by FinishStage, which rates
// the fight and, on a win, pays player and shared character experience, a gold draw and
// drops, and records the best rating.
#include "RulesFixture.hpp"

#include <algorithm>
#include <optional>
#include <set>

namespace qelmo::testing {
namespace {

using StageRunTest = RulesFixture;

// Typed as FinishStage takes them, so results can be passed and compared with the stored
// battleResult without conversion.
constexpr std::uint16_t kWin = BaseGameService::BATTLE_RESULT_WIN;
constexpr std::uint16_t kLose = BaseGameService::BATTLE_RESULT_LOSE;

TEST_F(StageRunTest, StartingChargesStaminaAndOpensASession) {
    const auto started = StartStage("meadow");

    ASSERT_TRUE(started.Ok()) << started.error;
    // 36 characters is the length of a GUID written with its hyphens.
    EXPECT_EQ(started->session.size(), 36u);
    ASSERT_TRUE(started->stamina);
    // A new account holds 10 and meadow costs 3.
    EXPECT_EQ(started->stamina->amount, 7);
    // A battleResult of 0 marks a session that is still open; FinishStage replaces it with the
    // reported result.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM playerBattle WHERE playerId=@playerId AND "
                    "battleResult=0 AND dataId='meadow'"),
              1);
}

TEST_F(StageRunTest, AnUnknownStageIsRefusedBeforeAnythingIsCharged) {
    EXPECT_EQ(StartStage("nowhere").error, "ERROR_INVALID_STAGE_DATA");
    // The refusal must come before the charge, so the full starting balance of 10 is still there.
    EXPECT_EQ(Stamina().amount, 10);
}

TEST_F(StageRunTest, RatingsFollowTheLosses) {
    struct Case {
        std::uint16_t battleResult;
        std::int32_t deadCharacters;
        std::int32_t rating;
    };
    // A win starts from 3 stars and loses one for each dead character, but never falls below 1:
    // two losses give 1, and so do five. Any result other than a win rates 0 whatever the losses,
    // which includes the code 7.
    const std::vector<Case> cases = {
        {kWin, 0, 3},
        {kWin, 1, 2},
        {kWin, 2, 1},
        {kWin, 5, 1},
        // A negative count of losses must not lift the rating above three stars.
        {kWin, -4, 3},
        {kLose, 0, 0},
        {7, 0, 0},
    };
    // The cave normally costs the whole balance of 10, so without this the second case could not
    // start.
    content.cave.requireStamina = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.battleResult << " with " << c.deadCharacters);
        const auto started = StartStage("cave");
        ASSERT_TRUE(started.Ok());
        const auto finished = FinishStage(started->session, c.battleResult, c.deadCharacters);
        ASSERT_TRUE(finished.Ok()) << finished.error;
        EXPECT_EQ(finished->rating, c.rating);
        // The stored row is compared as well as the answer, since both must carry the same rating,
        // and the result is stored as it was sent.
        const PlayerBattle battle = Battle(started->session);
        EXPECT_EQ(battle.battleResult, c.battleResult);
        EXPECT_EQ(battle.rating, c.rating);
    }
}

// A loss still closes the session successfully; the optional parts of the answer stay unset and
// the lists empty, which tells the caller that nothing in the store changed for the player.
TEST_F(StageRunTest, ALossPaysNothing) {
    const auto started = StartStage("meadow");
    const auto finished = FinishStage(started->session, kLose, 0);

    ASSERT_TRUE(finished.Ok());
    EXPECT_FALSE(finished->player);
    EXPECT_FALSE(finished->clearStage);
    EXPECT_TRUE(finished->updateCurrencies.empty());
    EXPECT_TRUE(finished->updateItems.empty());
    EXPECT_TRUE(finished->rewardItems.empty());
    EXPECT_EQ(Balance("GOLD"), 1000);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM playerClearStage WHERE playerId=@playerId"), 0);
}

TEST_F(StageRunTest, AWinPaysExperienceGoldDropsAndRecordsTheClear) {
    const std::string hero = StartCharacter(0);
    const std::string knight = StartCharacter(1);

    // One dead character takes the rating from 3 to 2 but leaves the rewards whole.
    const FinishStageResult won = Win("meadow", 1);

    EXPECT_EQ(won.rating, 2);
    EXPECT_EQ(won.rewardPlayerExp, 50);
    ASSERT_TRUE(won.player);
    EXPECT_EQ(won.player->exp, 50);
    // 100 shared by the two slots of the first formation.
    EXPECT_EQ(won.rewardCharacterExp, 50);
    EXPECT_EQ(Item(hero)->exp, 50);
    EXPECT_EQ(Item(knight)->exp, 50);
    // The lower bound of the draw is included and the upper one is not, so the reward lies between
    // 10 and 19.
    EXPECT_GE(won.rewardSoftCurrency, 10);
    EXPECT_LT(won.rewardSoftCurrency, 20);
    EXPECT_EQ(Balance("GOLD"), 1000 + won.rewardSoftCurrency);
    ASSERT_EQ(won.updateCurrencies.size(), 1u);
    // The answer carries the new balance, not the amount added.
    EXPECT_EQ(won.updateCurrencies[0].amount, Balance("GOLD"));
    // The two dropped gems top up the start stack of 3.
    EXPECT_EQ(UnitsOf("gem"), 5);
    ASSERT_EQ(won.rewardItems.size(), 1u);
    EXPECT_EQ(won.rewardItems[0].dataId, "gem");
    // A reward entry is the whole item record after the drop, so it shows the stack of 5 and not
    // the 2 gems gained.
    EXPECT_EQ(won.rewardItems[0].amount, 5);
    EXPECT_TRUE(won.createItems.empty());
    EXPECT_TRUE(won.deleteItemIds.empty());
    ASSERT_TRUE(won.clearStage);
    EXPECT_EQ(won.clearStage->dataId, "meadow");
    EXPECT_EQ(won.clearStage->bestRating, 2);
}

// The first win fills the gem stack from 3 to 5, its limit. The second finds no room there, so its
// 2 gems open a new record with an id of its own, and the total becomes 7. Both runs together cost
// 6 of the 10 stamina.
TEST_F(StageRunTest, DropsThatFindNoRoomMakeNewRecords) {
    Win("meadow");
    const FinishStageResult won = Win("meadow");

    ASSERT_EQ(won.createItems.size(), 1u);
    EXPECT_EQ(won.createItems[0].amount, 2);
    EXPECT_EQ(won.createItems[0].id.size(), 36u);
    EXPECT_EQ(won.rewardItems.size(), 1u);
    EXPECT_EQ(UnitsOf("gem"), 7);
}

TEST_F(StageRunTest, EmptySlotsTakeAShareThatNobodyIsPaid) {
    // An empty itemId is a slot without a character. It joins the two filled slots of the
    // formation, so the 100 experience is split three ways: 33 each, with the remainder dropped
    // and the third share paid to nobody.
    store.ExecuteNonQuery("INSERT INTO playerFormation (id, playerId, dataId, position, itemId) "
                          "VALUES (@id, @playerId, 'STAGE_FORMATION_A', 2, '')",
                          {{"@id", player.id + "_STAGE_FORMATION_A_2"}, {"@playerId", player.id}});

    const FinishStageResult won = Win("meadow");

    EXPECT_EQ(won.rewardCharacterExp, 33);
    EXPECT_EQ(Item(StartCharacter(0))->exp, 33);
    EXPECT_EQ(Item(StartCharacter(1))->exp, 33);
    // The gem stack that took the drops is also among the updated items, so it is left out to
    // count just the characters.
    const auto paidCharacters =
        std::count_if(won.updateItems.begin(), won.updateItems.end(),
                      [](const PlayerItem& item) { return item.dataId != "gem"; });
    EXPECT_EQ(paidCharacters, 2);
}

TEST_F(StageRunTest, CharacterExperienceStopsAtTheLargestStoredNumber) {
    const std::string hero = StartCharacter(0);
    // The hero's share of 50 would reach 2147483650, three above the largest 32-bit signed number.
    // The sum has to be capped, since a wrapped value would turn negative.
    store.ExecuteNonQuery("UPDATE playerItem SET exp=2147483600 WHERE id=@id", {{"@id", hero}});

    const FinishStageResult won = Win("meadow");

    EXPECT_EQ(Item(hero)->exp, 2147483647);
    const auto paid = std::find_if(won.updateItems.begin(), won.updateItems.end(),
                                   [&](const PlayerItem& item) { return item.id == hero; });
    ASSERT_NE(paid, won.updateItems.end());
    EXPECT_EQ(paid->exp, 2147483647);
    EXPECT_EQ(paid->dataId, "hero");
    // The cap concerns the hero alone; the knight still gets the full share.
    EXPECT_EQ(Item(StartCharacter(1))->exp, 50);
}

TEST_F(StageRunTest, AWinsGoldIsAddedToTheStoredBalanceWithinTheLargestStoredNumber) {
    // Equal bounds fix the draw at 10, which makes the expected balances exact.
    content.meadow.randomSoftCurrencyMinAmount = 10;
    content.meadow.randomSoftCurrencyMaxAmount = 10;
    const struct {
        const char* name;
        std::optional<std::int32_t> stored; // none: the balance row is missing
        std::int32_t expected;
    } cases[] = {
        {"an existing balance", 1000, 1010},
        {"a balance near the limit", 2147483640, 2147483647},
        {"a missing balance, made on first use", std::nullopt, 10},
    };
    // The three wins cost 9 stamina in all, so the starting 10 covers them without a refill.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.stored) {
            SetBalance("GOLD", *each.stored);
        } else {
            store.ExecuteNonQuery(
                "DELETE FROM playerCurrency WHERE playerId=@playerId AND dataId='GOLD'",
                {{"@playerId", player.id}});
        }

        const FinishStageResult won = Win("meadow");

        // The reward is reported as drawn even where the cap lets the balance grow by less: from
        // 2147483640 there is room for 7 of the 10.
        EXPECT_EQ(won.rewardSoftCurrency, 10);
        EXPECT_EQ(Balance("GOLD"), each.expected);
        ASSERT_EQ(won.updateCurrencies.size(), 1u);
        EXPECT_EQ(won.updateCurrencies[0].amount, each.expected);
        EXPECT_EQ(won.updateCurrencies[0].Id(), player.id + "_GOLD");
        // Exactly one row must remain in every case: a missing balance is inserted, an existing
        // one updated in place.
        EXPECT_EQ(
            store.ExecuteScalar("SELECT COUNT(*) FROM playerCurrency WHERE playerId=@playerId AND "
                                "dataId='GOLD'",
                                {{"@playerId", player.id}}),
            1);
    }
}

TEST_F(StageRunTest, ASessionPaysOnce) {
    const auto started = StartStage("meadow");
    ASSERT_TRUE(FinishStage(started->session, kWin, 0).Ok());
    // Read after the first payment, because the draw varies and the second call must leave exactly
    // this balance.
    const std::int32_t gold = Balance("GOLD");

    EXPECT_EQ(FinishStage(started->session, kWin, 0).error, "ERROR_INVALID_BATTLE_SESSION");
    EXPECT_EQ(Balance("GOLD"), gold);
    EXPECT_EQ(Item(StartCharacter(0))->exp, 50);
}

TEST_F(StageRunTest, ANewStartEndsTheOpenSession) {
    const auto first = StartStage("meadow");
    const auto second = StartStage("meadow");

    // The first session was ended by the second start, so it can no longer be paid, while the
    // newer one still can. An id that was never issued gives the same error as a closed one.
    EXPECT_EQ(FinishStage(first->session, kWin, 0).error, "ERROR_INVALID_BATTLE_SESSION");
    EXPECT_TRUE(FinishStage(second->session, kWin, 0).Ok());
    EXPECT_EQ(FinishStage("no-such-session", kWin, 0).error, "ERROR_INVALID_BATTLE_SESSION");
}

TEST_F(StageRunTest, TheOpenSessionEndsEvenWhenStaminaIsShort) {
    const auto open = StartStage("meadow");
    // Meadow leaves 7 stamina and the cave needs 10. The refused start has already ended the open
    // session, so ending it does not depend on the charge succeeding.
    EXPECT_EQ(StartStage("cave").error, "ERROR_NOT_ENOUGH_STAGE_STAMINA");
    EXPECT_EQ(FinishStage(open->session, kWin, 0).error, "ERROR_INVALID_BATTLE_SESSION");
}

TEST_F(StageRunTest, AStageGoneFromTheContentClosesItsSessionWithoutPaying) {
    const auto started = StartStage("meadow");
    // A null entry makes the stage lookup find nothing, as if the stage had been removed while the
    // fight was running.
    content.database.stagesById.Set("meadow", nullptr);

    const auto finished = FinishStage(started->session, kWin, 0);

    ASSERT_TRUE(finished.Ok()) << finished.error;
    // The rating needs only the result and the losses, so it is still worked out and the session
    // still closed; only the rewards and the clear record depend on the stage.
    EXPECT_EQ(finished->rating, 3);
    EXPECT_FALSE(finished->clearStage);
    EXPECT_EQ(Balance("GOLD"), 1000);
    EXPECT_EQ(Battle(started->session).battleResult, kWin);
}

// The wins rate 1, 3 and 2 in turn. The record rises to 3 and the last, weaker win does not lower
// it; all three share one row.
TEST_F(StageRunTest, TheBestRatingIsKept) {
    EXPECT_EQ(Win("meadow", 2).clearStage->bestRating, 1);
    EXPECT_EQ(Win("meadow", 0).clearStage->bestRating, 3);
    EXPECT_EQ(Win("meadow", 1).clearStage->bestRating, 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM playerClearStage WHERE playerId=@playerId AND "
                    "bestRating=3"),
              1);
}

TEST_F(StageRunTest, GoldIsDrawnWithinItsBoundsAndRepeatsWithTheSeed) {
    // Dozens of wins follow, far more than the starting stamina could pay for.
    content.meadow.requireStamina = 0;
    const auto drawGold = [this] {
        std::vector<std::int32_t> rewards;
        for (int run = 0; run < 40; ++run) {
            rewards.push_back(Win("meadow").rewardSoftCurrency);
        }
        return rewards;
    };
    service.Seed(42);
    const std::vector<std::int32_t> first = drawGold();
    // Seeding again restarts the random sequence, so the second series must match the first draw
    // for draw.
    service.Seed(42);
    EXPECT_EQ(drawGold(), first);

    EXPECT_GE(*std::min_element(first.begin(), first.end()), 10);
    EXPECT_LE(*std::max_element(first.begin(), first.end()), 19);
    // More than one distinct value shows that the gold is really drawn and not fixed at a bound.
    EXPECT_GT(std::set<std::int32_t>(first.begin(), first.end()).size(), 1u);

    // With both bounds at 10 the range is empty under an excluded upper bound, and the draw must
    // then give the lower bound.
    content.meadow.randomSoftCurrencyMaxAmount = 10;
    EXPECT_EQ(Win("meadow").rewardSoftCurrency, 10);
}

TEST_F(StageRunTest, ADropWithChanceZeroComesOnlyOnADrawOfExactlyZero) {
    // Free runs let all fifty wins take place.
    content.meadow.requireStamina = 0;
    for (int run = 0; run < 50; ++run) {
        Win("meadow");
    }
    EXPECT_EQ(UnitsOf("ore"), 0);
}

TEST_F(StageRunTest, RevivingCostsTheRevivePriceInGems) {
    const auto revived = Revive();
    ASSERT_TRUE(revived.Ok());
    EXPECT_EQ(Balance("GEM"), 45);
    ASSERT_EQ(revived->updateCurrencies.size(), 1u);
    EXPECT_EQ(revived->updateCurrencies[0].amount, 45);

    SetBalance("GEM", 4);
    EXPECT_EQ(Revive().error, "ERROR_NOT_ENOUGH_HARD_CURRENCY");
    // The price is checked before anything is taken, so a refused revive leaves the 4 gems in
    // place.
    EXPECT_EQ(Balance("GEM"), 4);
}

} // namespace
} // namespace qelmo::testing
