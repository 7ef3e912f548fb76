// A stamina: its cap per player level and how fast it recovers.
#pragma once

#include "definitions/Int32Attribute.hpp"

#include <cstdint>
#include <string>

namespace qelmo {

enum class StaminaUnit : std::int16_t { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };

struct Stamina {
    std::string id;
    std::string icon;
    /// The cap at player level L is this curve at L with the player's maximum level as top.
    Int32Attribute maxAmountTable;
    StaminaUnit recoverUnit = StaminaUnit::Seconds;
    /// One point recovers every `recoverDuration` units.
    int recoverDuration = 0;

    std::string ToJson() const;
};

/// Milliseconds in one recovery unit (1 for a unit outside the list, so nothing divides by 0).
std::int64_t UnitMilliseconds(StaminaUnit unit);

} // namespace qelmo
