// The battle's random picks. Every pick is uniform over all candidates, and every draw
// comes from the one generator the fight was seeded with, so a seed replays a fight.
#pragma once

#include "platform/RandomSource.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace qelmo {

/// An index in [0, count), or 0 when count is 1 or less. Draws even for a single candidate,
/// so the sequence of draws does not depend on how many candidates there were.
inline int RandomIndex(RandomSource& random, std::size_t count) {
    return random.Range(0, static_cast<int>(count));
}

/// Removes a uniformly drawn member of `list` and returns it; `list` must not be empty.
template <class T> T TakeRandom(std::vector<T>& list, RandomSource& random) {
    const auto index = static_cast<std::size_t>(RandomIndex(random, list.size()));
    T taken = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

} // namespace qelmo
