// The device's local date and time, as a calendar value and as milliseconds counted from
// 00:00:00 of 1 January of year 1 in local time. The clock can be frozen at a chosen instant
// and moved on by hand, so tests and tools get exact, repeatable times. It knows nothing of
// the game; time zones beyond the device's own local time are left out.
#pragma once

#include <cstdint>
#include <optional>

namespace qelmo {

struct LocalDateTime {
    int year = 1;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class DeviceClock {
public:
    /// The current local time in milliseconds since 0001-01-01 00:00:00 local time
    /// (the frozen instant while frozen).
    std::int64_t LocalMilliseconds() const;

    /// The current local date and time (the frozen instant while frozen).
    LocalDateTime LocalNow() const { return ToLocalDateTime(LocalMilliseconds()); }

    /// Stops the clock at the given instant (milliseconds since 0001-01-01 local time).
    void Freeze(std::int64_t localMilliseconds) { frozenAt_ = localMilliseconds; }

    /// Moves the frozen clock on by the given milliseconds; a running clock is first frozen
    /// at the current instant.
    void Advance(std::int64_t milliseconds);

    /// Returns to the device's real time.
    void Unfreeze() { frozenAt_.reset(); }

    bool IsFrozen() const { return frozenAt_.has_value(); }

    static std::int64_t ToMilliseconds(const LocalDateTime& time);
    static LocalDateTime ToLocalDateTime(std::int64_t localMilliseconds);

private:
    std::optional<std::int64_t> frozenAt_;
};

} // namespace qelmo
