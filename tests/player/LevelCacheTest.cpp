// The level cache players and owned items share: one cache read in turn with changing
// experience and rules must answer each read as the level rule would afresh.
#include "player/LevelCache.hpp"
#include "definitions/Int32Attribute.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace qelmo {
namespace {

TEST(LevelCacheTest, EveryChangeOfExperienceTableOrCapIsWorkedOutAfresh) {
    const Int32Attribute fifty(50, 50, 1.0f);
    const Int32Attribute hundred(100, 100, 1.0f);
    struct Step {
        int exp;
        std::optional<LevelRule> rule;
        LevelProgress expected;
    };
    const Step steps[] = {
        {120, LevelRule{&fifty, 5}, {3, 20, 50}},
        {120, LevelRule{&fifty, 5}, {3, 20, 50}},     // the same read again
        {170, LevelRule{&fifty, 5}, {4, 20, 50}},     // more experience
        {170, LevelRule{&hundred, 5}, {2, 70, 100}},  // another table (another tier)
        {170, LevelRule{&hundred, 2}, {2, 70, 100}},  // a lower cap
        {170, LevelRule{&hundred, 1}, {1, 170, 100}}, // at the cap everything stays collected
        {170, std::nullopt, {1, 0, 0}},               // no definitions to read
        {170, LevelRule{nullptr, 5}, {1, 170, 0}},    // no table
        {120, LevelRule{&fifty, 5}, {3, 20, 50}},     // back where it began
    };
    LevelCache cache;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.exp);
        const LevelProgress& progress = cache.Of(step.exp, step.rule);
        EXPECT_EQ(progress.level, step.expected.level);
        EXPECT_EQ(progress.collectExp, step.expected.collectExp);
        EXPECT_EQ(progress.nextExp, step.expected.nextExp);
    }
}

} // namespace
} // namespace qelmo
