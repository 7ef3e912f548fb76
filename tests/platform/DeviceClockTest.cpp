// The device clock's scale: milliseconds since 0001-01-01 00:00 local time, its calendar
// conversions, and the frozen clock that tests and tools move by hand.
#include "platform/DeviceClock.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <vector>

namespace qelmo {
namespace {

// One day is 24 * 60 * 60 * 1000 milliseconds.
constexpr std::int64_t kDay = 86400000;

TEST(DeviceClockTest, CalendarDatesMapToMillisecondsSinceYearOne) {
    struct Case {
        LocalDateTime time;
        std::int64_t milliseconds;
    };
    // Each pair is checked in both directions, so a case must name an exact millisecond. The third
    // adds 3600000 for the hour, 120000 for two minutes, 3000 for three seconds and 4. The last is
    // one millisecond short of midnight: 2024-02-29 starts 19782 days after 1970-01-01, and kDay -
    // 1 gives 23:59:59.999.
    const std::vector<Case> cases = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1, 1, 2, 0, 0, 0, 0}, kDay},
        {{1, 1, 1, 1, 2, 3, 4}, 3723004},
        // 1970-01-01 is 719162 days after 0001-01-01 (the well-known tick count
        // 621355968000000000 divided by 10000).
        {{1970, 1, 1, 0, 0, 0, 0}, 62135596800000},
        // Leap days: 2000 is a leap year (divisible by 400), 1900 is not.
        {{2000, 3, 1, 0, 0, 0, 0}, 62135596800000 + 11017 * kDay},
        {{1900, 3, 1, 0, 0, 0, 0}, 62135596800000 - 25508 * kDay},
        {{2024, 2, 29, 23, 59, 59, 999}, 62135596800000 + 19782 * kDay + kDay - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        EXPECT_EQ(DeviceClock::ToMilliseconds(c.time), c.milliseconds);
        EXPECT_EQ(DeviceClock::ToLocalDateTime(c.milliseconds), c.time);
    }
}

TEST(DeviceClockTest, FrozenClockStaysPutAndMovesOnlyByHand) {
    DeviceClock clock;
    clock.Freeze(1000);
    EXPECT_TRUE(clock.IsFrozen());
    EXPECT_EQ(clock.LocalMilliseconds(), 1000);
    // Moves add to the frozen reading and may be negative: 1000 + 840000 is 841000, and taking 500
    // back leaves 840500.
    clock.Advance(14 * 60 * 1000);
    EXPECT_EQ(clock.LocalMilliseconds(), 1000 + 14 * 60 * 1000);
    clock.Advance(-500);
    EXPECT_EQ(clock.LocalMilliseconds(), 500 + 14 * 60 * 1000);
    clock.Unfreeze();
    EXPECT_FALSE(clock.IsFrozen());
}

TEST(DeviceClockTest, RunningClockReadsTheLocalDate) {
    DeviceClock clock;
    // The two system reads bracket the clock's own read, so its date must match one of them even
    // when midnight falls in between.
    const std::time_t before = std::time(nullptr);
    const LocalDateTime now = clock.LocalNow();
    const std::time_t after = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct, so the second conversion cannot overwrite the first.
    // Its years count from 1900 and its months from 0, hence the + 1900 and + 1 below.
    localtime_r(&before, &local);
    std::tm localAfter{};
    localtime_r(&after, &localAfter);
    // The date of the device's own local time (either side of a midnight between reads).
    const bool sameAsBefore = now.year == local.tm_year + 1900 && now.month == local.tm_mon + 1 &&
                              now.day == local.tm_mday;
    const bool sameAsAfter = now.year == localAfter.tm_year + 1900 &&
                             now.month == localAfter.tm_mon + 1 && now.day == localAfter.tm_mday;
    EXPECT_TRUE(sameAsBefore || sameAsAfter);
}

TEST(DeviceClockTest, ExtremeInstantsAndMovesStopAtTheScalesEnds) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t frozenAt;
        std::int64_t advance;
        std::int64_t expected;
    };
    // A sum past either end stops there instead of wrapping: kMax - 5 plus 10 would pass the end
    // by 5 and gives kMax. Opposite extremes must not be clamped, because their sum fits: kMax +
    // kMin is exactly -1.
    const std::vector<Case> cases = {
        {kMax, 1, kMax},      {kMax, kMax, kMax},    {kMin, -1, kMin},
        {kMin, kMin, kMin},   {kMax, kMin, -1},      {kMin, kMax, -1},
        {kMax - 5, 10, kMax}, {kMin + 5, -10, kMin}, {0, kMax, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frozenAt << " + " << c.advance);
        DeviceClock clock;
        clock.Freeze(c.frozenAt);
        clock.Advance(c.advance);
        EXPECT_EQ(clock.LocalMilliseconds(), c.expected);
        // The calendar form of any instant on the scale converts back to it.
        EXPECT_EQ(DeviceClock::ToMilliseconds(clock.LocalNow()), c.expected);
    }
}

TEST(DeviceClockTest, CalendarYearsBeyondTheScaleGiveItsEnds) {
    const int maxYear = std::numeric_limits<int>::max();
    const int minYear = std::numeric_limits<int>::min();
    // Two billion years are about 6.8e19 milliseconds, while a 64-bit count ends near 9.2e18, so
    // the conversion has to clamp before its arithmetic overflows.
    EXPECT_EQ(DeviceClock::ToMilliseconds({maxYear, 12, 31, 23, 59, 59, 999}),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(DeviceClock::ToMilliseconds({minYear, 1, 1, 0, 0, 0, 0}),
              std::numeric_limits<std::int64_t>::min());
}

TEST(DeviceClockTest, AdvancingARunningClockFreezesIt) {
    DeviceClock clock;
    const std::int64_t start = clock.LocalMilliseconds();
    clock.Advance(kDay);
    EXPECT_TRUE(clock.IsFrozen());
    // The clock was still running between the first read and the move, so the frozen value may be
    // later than start + kDay but not earlier.
    EXPECT_GE(clock.LocalMilliseconds(), start + kDay);
}

} // namespace
} // namespace qelmo
