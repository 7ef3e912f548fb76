// The shared part of evaluating a curve: where a level sits between level 1 and the top.
#pragma once

#include <algorithm>
#include <cmath>

namespace qelmo::CurveShape {

/// The curve's bend at `currentLevel`, or nothing when the level is an end of the curve
/// (`atMinimum` then tells which end). All arithmetic is 32-bit float on purpose: stored
/// values and prices were authored against exactly these results.
struct Position {
    bool atMinimum = false;
    bool atMaximum = false;
    float shape = 0.0f;
};

inline Position Locate(int currentLevel, int maxLevel, float growth) {
    const int top = std::max(maxLevel, 1);
    if (currentLevel <= 1) {
        return {true, false, 0.0f};
    }
    // A top of 1 leaves no room between the ends; any level past 1 is the top value.
    if (currentLevel == top || top <= 1) {
        return {false, true, 1.0f};
    }
    const float ratio = static_cast<float>(currentLevel - 1) / static_cast<float>(top - 1);
    return {false, false, std::pow(ratio, growth)};
}

} // namespace qelmo::CurveShape
