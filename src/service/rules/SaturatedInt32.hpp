// Stored balances, amounts and experience are 32-bit; sums of rewards and prices are taken
// in 64 bits and brought back with this, so an extreme total stops at the limit instead of
// wrapping round to a wrong (possibly negative) value. Internal to the SQLite service.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qelmo {

inline std::int32_t SaturatedInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace qelmo
