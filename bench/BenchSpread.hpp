// The smallest and the largest of a benchmark's repetitions, reported beside their mean and
// median (`->ComputeStatistics("min", Smallest)`), so each goal is read against the spread.
#pragma once

#include <algorithm>
#include <vector>

namespace qelmo {

inline double Smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

inline double Largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

} // namespace qelmo
