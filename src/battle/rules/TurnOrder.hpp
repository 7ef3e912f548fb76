// Who acts next: every living unit adds its speed to its time count, and the unit with the
// highest count takes the turn. Kept apart from the manager so the walk can be checked on
// plain numbers.
#pragma once

#include <span>

namespace qelmo {

struct TurnCandidate {
    int count = 0; // the unit's currentTimeCount, updated in place
    bool alive = false;
    float speed = 0; // total speed, buffs included
};

class TurnOrder {
public:
    /// Advances every count (living units gain max(1, truncated speed), dead units drop to 0)
    /// and returns the index of the first candidate with the highest count, or -1 when none
    /// is alive. Ties go to the candidate listed first.
    static int Advance(std::span<TurnCandidate> candidates);
};

} // namespace qelmo
