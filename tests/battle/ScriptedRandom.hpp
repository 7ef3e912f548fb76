// A stand-in generator for rule tests: it hands out the listed draws in order and counts
// them, so a test can pin each branch of a rule and check how many draws it made.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace qelmo {

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}

    float Value() {
        if (next_ >= draws_.size()) {
            throw std::logic_error("the rule drew more values than scripted");
        }
        return draws_[next_++];
    }
    /// Scales the next scripted value in [0, 1] into the range, as RandomSource does.
    float Range(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }
    std::size_t DrawsMade() const { return next_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

} // namespace qelmo
