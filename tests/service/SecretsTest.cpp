// Generated ids and password hashes: the id text shape, no repeats, and hashes that carry
// their own salt and check only the right password.
#include "service/GeneratedId.hpp"
#include "service/PasswordHash.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace qelmo {
namespace {

TEST(GeneratedIdTest, IsLowercaseHexInEightFourFourFourTwelveGroups) {
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = NewGeneratedId();
        ASSERT_TRUE(std::regex_match(id, shape)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(PasswordHashTest, SaltedHashChecksOnlyItsOwnPassword) {
    const auto cost = PasswordHashCost::Minimum();
    const std::string first = HashPassword("hunter2", cost);
    const std::string second = HashPassword("hunter2", cost);
    EXPECT_NE(first, second); // a fresh salt each time
    EXPECT_TRUE(first.starts_with("$argon2id$"));
    EXPECT_EQ(first.find("hunter2"), std::string::npos);
    EXPECT_TRUE(VerifyPassword(first, "hunter2"));
    EXPECT_TRUE(VerifyPassword(second, "hunter2"));
    EXPECT_FALSE(VerifyPassword(first, "hunter3"));
    EXPECT_FALSE(VerifyPassword(first, ""));
    EXPECT_FALSE(VerifyPassword("", "hunter2"));
    EXPECT_FALSE(VerifyPassword("plain text", "plain text"));
}

} // namespace
} // namespace qelmo
