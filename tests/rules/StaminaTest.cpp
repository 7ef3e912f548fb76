// Stage stamina: full at account creation, recovering one point per period with the
// service clock (leftover time lost), capped, and charged from the balance with the
// recovery due by the start.
#include "RulesFixture.hpp"

#include <limits>

namespace qelmo::testing {
namespace {

using StaminaTest = RulesFixture;

// The fixture signs the guest in on a frozen clock, so the recovery time equals the start time
// exactly.
TEST_F(StaminaTest, ANewAccountStartsFull) {
    EXPECT_EQ(Stamina().amount, 10);
    EXPECT_EQ(Stamina().recoveredTime, startTime);
}

// Validating the login token applies recovery without spending anything, so a change in the
// balance is recovery alone.
TEST_F(StaminaTest, RecoveryAddsWholePeriodsAndDropsTheRest) {
    struct Case {
        const char* name;
        StaminaUnit unit;
        int duration;
        std::int32_t amountBefore;
        std::int64_t elapsed;
        std::int32_t amountAfter;
        // False when no point is gained: the stored time then stays put and the partial period
        // keeps counting.
        bool clockMoves;
    };
    // In the first case 14 minutes hold two whole periods, so 4 becomes 6 and the other 4 minutes
    // are lost. The hours case would reach 13 but stops at 10.
    const std::vector<Case> cases = {
        {"14 minutes of 5-minute periods", StaminaUnit::Minutes, 5, 4, 14 * kMinute, 6, true},
        {"less than one period", StaminaUnit::Minutes, 5, 4, 4 * kMinute, 4, false},
        {"seconds", StaminaUnit::Seconds, 2, 0, 7'500, 3, true},
        {"hours, capped at the maximum", StaminaUnit::Hours, 1, 8, 5 * 60 * kMinute, 10, true},
        {"days", StaminaUnit::Days, 1, 0, 24 * 60 * kMinute, 1, true},
        {"a zero duration never recovers", StaminaUnit::Minutes, 0, 4, 60 * kMinute, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content.database.stageStamina.recoverUnit = c.unit;
        content.database.stageStamina.recoverDuration = c.duration;
        // All cases share one account, so the clock and the balance are put back before each.
        clock.Freeze(startTime);
        SetStamina(c.amountBefore, startTime);
        clock.Advance(c.elapsed);

        ASSERT_TRUE(ValidateLoginToken().Ok());

        EXPECT_EQ(Stamina().amount, c.amountAfter);
        EXPECT_EQ(Stamina().recoveredTime, c.clockMoves ? startTime + c.elapsed : startTime);
    }
}

// The distance between the two ends does not fit in 64 signed bits, so a plain subtraction would
// overflow. A huge gap must fill the balance to 10, and a clock behind the stored time must leave
// it at 4.
TEST_F(StaminaTest, ClocksAtTheEndsOfTheScaleRecoverWithinTheCap) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* name;
        std::int64_t recoveredTime;
        std::int64_t now;
        std::int32_t amountAfter;
    };
    const std::vector<Case> cases = {
        {"last recovery at the lowest instant, clock at the highest", kMin, kMax, 10},
        {"clock moved back to the lowest instant", kMax, kMin, 4},
        {"both at the lowest instant", kMin, kMin, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Freeze(startTime);
        SetStamina(4, c.recoveredTime);
        clock.Freeze(c.now);

        ASSERT_TRUE(ValidateLoginToken().Ok());

        EXPECT_EQ(Stamina().amount, c.amountAfter);
    }
}

// The stored time is an hour old while the balance is full. If spending kept it, 61 minutes would
// count as 12 points and refill the balance at once, so the clock has to restart at the moment of
// the charge.
TEST_F(StaminaTest, AFullBalanceStartsItsRecoveryClockWhenFirstSpent) {
    SetStamina(10, startTime - 60 * kMinute);
    clock.Advance(kMinute);

    ASSERT_TRUE(StartStage("meadow").Ok());

    EXPECT_EQ(Stamina().amount, 7);
    EXPECT_EQ(Stamina().recoveredTime, startTime + kMinute);
}

TEST_F(StaminaTest, ABalanceBelowItsMaximumKeepsItsClockUnlessAPointIsDue) {
    SetStamina(9, startTime);
    clock.Advance(3 * kMinute);
    ASSERT_TRUE(StartStage("meadow").Ok());
    EXPECT_EQ(Stamina().amount, 6);
    // Three minutes complete no period, so the charge must not restart the clock, or frequent play
    // would keep delaying the next point.
    EXPECT_EQ(Stamina().recoveredTime, startTime);

    // The recovery right after the charge completes a point that was due.
    clock.Advance(3 * kMinute);
    const auto started = StartStage("meadow");
    ASSERT_TRUE(started.Ok());
    // Six minutes since the stored time give one point: 6 + 1 - 3 = 4. The clock moves to now,
    // dropping the sixth minute.
    EXPECT_EQ(Stamina().amount, 4);
    EXPECT_EQ(Stamina().recoveredTime, startTime + 6 * kMinute);
    // The answer must carry the balance after both charge and recovery, matching the store.
    EXPECT_EQ(started->stamina->amount, 4);
}

TEST_F(StaminaTest, AStartCountsTheRecoveryDueByNow) {
    struct Case {
        const char* name;
        std::int32_t stored;
        std::int64_t elapsed; // one point per 5 minutes
        bool starts;
        std::int32_t after;
    };
    // The meadow costs 3. In the first case 2 stored plus 2 recovered leaves 1; in the second 1
    // plus 1 is still short, so the start is refused and 2 remain.
    const std::vector<Case> cases = {
        {"two points due cover the cost of 3 with 2 stored", 2, 10 * kMinute, true, 1},
        {"one point due is not enough", 1, 5 * kMinute, false, 2},
        {"the stored balance alone pays", 5, 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Freeze(startTime);
        SetStamina(c.stored, startTime);
        clock.Advance(c.elapsed);

        const auto started = StartStage("meadow");

        EXPECT_EQ(started.Ok(), c.starts) << started.error;
        if (!c.starts) {
            EXPECT_EQ(started.error, "ERROR_NOT_ENOUGH_STAGE_STAMINA");
        }
        // A refused start still keeps the recovery it applied.
        EXPECT_EQ(Stamina().amount, c.after);
    }
}

// The cave costs 10, exactly the full balance, so a cost equal to the balance is accepted. The
// clock stays frozen, so nothing recovers before the second start.
TEST_F(StaminaTest, AStageCostingTheWholeBalanceLeavesZero) {
    ASSERT_TRUE(StartStage("cave").Ok());
    EXPECT_EQ(Stamina().amount, 0);
    EXPECT_EQ(StartStage("cave").error, "ERROR_NOT_ENOUGH_STAGE_STAMINA");
}

} // namespace
} // namespace qelmo::testing
