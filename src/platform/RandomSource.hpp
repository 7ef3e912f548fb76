// A seedable pseudo-random source: uniform integers in a half-open range and uniform floats
// in [0, 1]. Every consumer (weighted draws, the service's gold and drop draws, loot boxes,
// the battle) owns or is handed one of these, so that a seed reproduces a whole run. The
// mapping from raw bits to values is our own, not the standard library's distributions,
// so sequences are the same with every compiler.
#pragma once

#include <cstdint>

namespace qelmo {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);

    /// A float in [0, 1], both ends included.
    float Value();

    /// A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

    /// The next raw 64 bits (splitmix64 seeding, xoshiro256** stepping).
    std::uint64_t Next();

private:
    std::uint64_t state_[4] = {};
};

} // namespace qelmo
