// How screens show a stored name: names kept before names had a limit are cut after the
// limit's characters, never inside a letter; names within it show whole.
#include "service/rules/PlayerNameRule.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmo {
namespace {

TEST(PlayerNameRuleTest, AStoredNameShowsWholeUpToTheLimitAndClippedPastIt) {
    std::string accents;
    for (int i = 0; i < 30; ++i) {
        accents += "\xC3\xA9";
    }
    struct Case {
        const char* name;
        std::string stored;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"a short name", "Kai", "Kai"},
        {"exactly the limit", std::string(24, 'k'), std::string(24, 'k')},
        {"one past the limit", std::string(25, 'k'), std::string(24, 'k') + "…"},
        {"a megabyte", std::string(1 << 20, 'k'), std::string(24, 'k') + "…"},
        {"two-byte letters", accents, accents.substr(0, 48) + "…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerNameRule::Shown(c.stored), c.shown);
    }
}

} // namespace
} // namespace qelmo
