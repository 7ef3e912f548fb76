// The weighted draw behind loot boxes, random foe groups and automatic action choice.
// The random source is handed in by the caller, so a seed reproduces every draw.
#pragma once

#include "platform/RandomSource.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace qelmo {

template <class T> class WeightedRandomizer {
public:
    /// Extra weight that draws nothing.
    int noResultWeight = 0;

    /// Sets the weight of an entry (a second call for the same entry replaces the first).
    void Set(const T& entry, int weight) {
        for (auto& [existing, existingWeight] : weights_) {
            if (existing == entry) {
                existingWeight = weight;
                return;
            }
        }
        weights_.emplace_back(entry, weight);
    }

    static WeightedRandomizer From(const std::vector<std::pair<T, int>>& spawnRate) {
        WeightedRandomizer randomizer;
        for (const auto& [entry, weight] : spawnRate) {
            randomizer.Set(entry, weight);
        }
        return randomizer;
    }

    /// Each entry of positive weight comes with probability weight / total. Over an empty
    /// table, or on a roll that lands in `noResultWeight`, the result is `T{}` (nothing).
    T TakeOne(RandomSource& random) const {
        auto lighter = [](const auto& a, const auto& b) { return a.second < b.second; };
        // Entries count from the lightest; a table already in that order (all weights equal,
        // as in the automatic choice of action) is read as it stands, without a sorted copy.
        std::vector<std::pair<T, int>> sorted;
        if (!std::is_sorted(weights_.begin(), weights_.end(), lighter)) {
            sorted = weights_;
            std::stable_sort(sorted.begin(), sorted.end(), lighter);
        }
        const std::vector<std::pair<T, int>>& ordered = sorted.empty() ? weights_ : sorted;
        long long sum = 0;
        for (const auto& entry : ordered) {
            sum += entry.second;
        }
        const long long roll = Roll(random, sum + noResultWeight);
        if (roll > sum || ordered.empty()) {
            return T{};
        }
        long long rest = roll;
        for (const auto& [entry, weight] : ordered) {
            if (rest < weight) {
                return entry;
            }
            rest -= weight;
        }
        return ordered.back().first;
    }

private:
    // A uniform whole number in [0, bound); 0 for an empty range.
    static long long Roll(RandomSource& random, long long bound) {
        if (bound <= 0) {
            return 0;
        }
        if (bound <= std::numeric_limits<int>::max()) {
            return random.Range(0, static_cast<int>(bound));
        }
        // Weights whose total passes the int range: draw from the raw bits, rejecting the
        // uneven tail so every value stays equally likely.
        const auto span = static_cast<std::uint64_t>(bound);
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t bits = random.Next();
        while (bits >= limit) {
            bits = random.Next();
        }
        return static_cast<long long>(bits % span);
    }

    std::vector<std::pair<T, int>> weights_;
};

} // namespace qelmo
