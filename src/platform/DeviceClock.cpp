/*
 * Converts between calendar dates and a single count of local milliseconds, and reads the current
 * time on that scale. A running clock takes the system time, splits it into local calendar fields
 * and converts those back to the count; a frozen clock returns its stored instant. The date
 * helpers count days from 1970, and kEpochDays shifts that to year 1. Counts before the start are
 * negative, so divisions must round down.
 */
#include "platform/DeviceClock.hpp"

#include "platform/SaturatedInt64.hpp"

#include <chrono>
#include <ctime>

namespace qelmo {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithm).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, which puts the leap day last. For 1970-01-01 the year becomes
    // 1969, so era is 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080; 4 * 146097 + 135080 -
    // 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    // Plain division rounds towards zero, which would put day -1 in era 0 with a negative day of
    // era; subtracting 146096 first gives era -1.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2));
}

const std::int64_t kEpochDays = DaysFromCivil(1, 1, 1);

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // Lowers the quotient only when there is a remainder and the signs differ: -1 / 1000 gives -1,
    // while -1000 / 1000 stays -1.
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

std::int64_t DeviceClock::LocalMilliseconds() const {
    if (frozenAt_) {
        return *frozenAt_;
    }
    const auto now = std::chrono::system_clock::now();
    const auto sinceUnixEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(sinceUnixEpoch, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    LocalDateTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    time.millisecond = static_cast<int>(sinceUnixEpoch - FloorDiv(sinceUnixEpoch, 1000) * 1000);
    // Built from wall-clock fields, so the count jumps when daylight saving starts or ends.
    return ToMilliseconds(time);
}

void DeviceClock::Advance(std::int64_t milliseconds) {
    // LocalMilliseconds gives the frozen instant or the running time, so one line serves both
    // cases. A negative amount moves the clock back.
    frozenAt_ = SaturatedAdd(LocalMilliseconds(), milliseconds);
}

std::int64_t DeviceClock::ToMilliseconds(const LocalDateTime& time) {
    const std::int64_t days = DaysFromCivil(time.year, static_cast<unsigned>(time.month),
                                            static_cast<unsigned>(time.day)) -
                              kEpochDays;
    const std::int64_t timeOfDay =
        ((time.hour * 60LL + time.minute) * 60LL + time.second) * 1000LL + time.millisecond;
    // A year beyond the scale's range gives its nearest end, not a wrapped value. Before
    // year 1 the day is counted from its end, so that the scale's lowest instant, whose day
    // starts below it, still converts exactly.
    if (days < 0) {
        // For the last millisecond before year 1, days is -1 and timeOfDay 86399999: 0 + 86399999
        // - 86400000 gives -1.
        return SaturatedAdd(SaturatedMultiply(days + 1, kMillisecondsPerDay),
                            timeOfDay - kMillisecondsPerDay);
    }
    return SaturatedAdd(SaturatedMultiply(days, kMillisecondsPerDay), timeOfDay);
}

LocalDateTime DeviceClock::ToLocalDateTime(std::int64_t localMilliseconds) {
    const std::int64_t days = FloorDiv(localMilliseconds, kMillisecondsPerDay);
    // Taken as a remainder: days times the day length may lie below the scale's lowest value.
    std::int64_t rest = localMilliseconds % kMillisecondsPerDay;
    // The remainder takes the sign of the count: -1 becomes 86399999, which is 23:59:59.999 of the
    // day before, matching the day FloorDiv chose.
    if (rest < 0) {
        rest += kMillisecondsPerDay;
    }
    LocalDateTime time;
    CivilFromDays(days + kEpochDays, time.year, time.month, time.day);
    time.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    time.second = static_cast<int>(rest % 60);
    rest /= 60;
    time.minute = static_cast<int>(rest % 60);
    time.hour = static_cast<int>(rest / 60);
    return time;
}

} // namespace qelmo
