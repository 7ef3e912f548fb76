/*
 * Grows the counts and picks the highest in a single pass; resetting the winner's count is left to
 * the caller.
 */
#include "battle/rules/TurnOrder.hpp"

#include "battle/rules/BattleMath.hpp"

#include <algorithm>
#include <limits>

namespace qelmo {

int TurnOrder::Advance(std::span<TurnCandidate> candidates) {
    int best = -1;
    int bestCount = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        TurnCandidate& candidate = candidates[i];
        if (!candidate.alive) {
            candidate.count = 0;
            continue;
        }
        // The minimum of 1 keeps slow units moving: speed 0.9 truncates to 0 but gains 1, while
        // 12.7 gains 12.
        const int gain = std::max(1, TruncToInt(candidate.speed));
        // Saturate: a count only grows until its unit acts, but authored speeds are unbounded.
        candidate.count = candidate.count > std::numeric_limits<int>::max() - gain
                              ? std::numeric_limits<int>::max()
                              : candidate.count + gain;
        // Strictly greater, so an equal count later in the list cannot displace the earlier one.
        if (candidate.count > bestCount) {
            best = static_cast<int>(i);
            bestCount = candidate.count;
        }
    }
    return best;
}

} // namespace qelmo
