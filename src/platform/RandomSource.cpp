/*
 * Expands one 64-bit seed into four state words, then steps them with shifts, rotations and xors.
 * Both Range overloads and Value take their bits from Next, so they share one sequence and the
 * order of calls decides what each returns.
 */
#include "platform/RandomSource.hpp"

namespace qelmo {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

void RandomSource::Seed(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        // SplitMix64 advances the local seed by reference, so the words come from different
        // inputs. They cannot all be zero, a state Next would never leave.
        word = SplitMix64(seed);
    }
}

std::uint64_t RandomSource::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range returns before drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widening before subtracting avoids int overflow for ranges wider than INT_MAX.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely (no modulo bias).
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // The limit is a multiple of span: for span 10 it ends in 610 and UINT64_MAX in 615, so those
    // top six values are drawn again.
    std::uint64_t bits = Next();
    while (bits >= limit) {
        bits = Next();
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(bits % span));
}

float RandomSource::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0 itself.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace qelmo
