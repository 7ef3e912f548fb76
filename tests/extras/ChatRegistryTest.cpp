/*
 * Checks the chat line categories and the functions that draw from them. The categories are shared
 * static lists filled by Init, which the fixture calls before each test. Sizes and short lists are
 * compared exactly, while random draws are checked by membership, by seed, or by splitting a
 * joined line back into its two parts. The helpers Contains and ExpectJoined do that matching for
 * the later tests.
 */
#include "extras/ChatRegistry.hpp"

#include "platform/RandomSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qelmo {
namespace {

class ChatRegistryTest : public ::testing::Test {
protected:
    // The lists are static, so from the second test in the same process on, this call meets lists
    // that are already filled. Init therefore has to leave the same content however often it runs.
    void SetUp() override { ChatRegistry::Init(); }
};

TEST_F(ChatRegistryTest, EveryCategoryHasItsSizeAndInitTwiceDoesNotGrowThem) {
    // SetUp has already called Init once. If a second call appended its lines again, EnemyTaunt
    // would hold 40 lines here instead of 20.
    ChatRegistry::Init();
    const std::pair<const ChatRegistry::Texts*, std::size_t> sizes[] = {
        {&ChatRegistry::EnemyTaunt, 20},
        {&ChatRegistry::Hello, 9},
        {&ChatRegistry::FriendNeedHelp, 8},
        {&ChatRegistry::Ambush, 8},
        {&ChatRegistry::ObjectiveProtectTeam, 6},
        {&ChatRegistry::ObjectiveDestroyEnemyForce, 14},
        {&ChatRegistry::DungeonComplete, 30},
        {&ChatRegistry::ProtectAssets, 33},
        {&ChatRegistry::ObjectiveGoToDetroyEnemyAssets, 33},
        {&ChatRegistry::CheckingArea, 8},
        {&ChatRegistry::NothingHere, 17},
        {&ChatRegistry::FriendAllOk, 21},
        {&ChatRegistry::ExcellentCool, 16},
        {&ChatRegistry::ObjectiveGoToDetroyNextEnemyShips, 15},
        {&ChatRegistry::ObjectiveGoToDetroyEnemyShips, 15},
    };
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_EQ(sizes[i].first->size(), sizes[i].second) << "category " << i;
        // An empty line would also break ExpectJoined, which reads the last character of each
        // first part.
        for (const std::string& line : *sizes[i].first) {
            EXPECT_FALSE(line.empty()) << "category " << i;
        }
    }
}

// The comparison is exact, trailing spaces included. Those in Hello matter, because they already
// separate a greeting from the sentence joined to it.
TEST_F(ChatRegistryTest, ShortCategoriesHoldTheirFixedLinesInOrder) {
    EXPECT_EQ(ChatRegistry::Hello,
              (ChatRegistry::Texts{"Hi! ", "Greetings! ", "Hi.. ", "hello ", "Yo! ", "O hai! ",
                                   "Hellloo! ", "Hi. ", "hi. "}));
    EXPECT_EQ(
        ChatRegistry::FriendNeedHelp,
        (ChatRegistry::Texts{"Need help!", "Need assistance!", "Under heavy attack!", "Help me!",
                             "Help!!", "help!", "Need assitance!", "The enemy is attacking!"}));
    EXPECT_EQ(ChatRegistry::Ambush,
              (ChatRegistry::Texts{"It was an ambush!", "Enemy forces detected!", "Ambush!!!!",
                                   "Enemies Detected!", "Enemies!!!!", "It's an ambush!",
                                   "The enemy is here!", "Enemy fighters detected!"}));
    EXPECT_EQ(ChatRegistry::ObjectiveProtectTeam,
              (ChatRegistry::Texts{"Our team is under attack!", "Quick! Our army is under attack",
                                   "Our team requires help!", "Our army requires assistance!",
                                   "Our party needs help!", "Our army needs assistance!"}));
}

TEST_F(ChatRegistryTest, RandomTextReachesEveryLineIncludingTheLast) {
    RandomSource random(7);
    const ChatRegistry::Texts texts = {"a", "b", "c"};
    std::set<std::string> seen;
    // With three lines, 200 draws leave practically no chance that a reachable line is missed, and
    // the fixed seed makes each run repeat the same draws. An off-by-one in the upper bound would
    // leave "c" out of the set.
    for (int i = 0; i < 200; ++i) {
        seen.insert(ChatRegistry::GetRandomText(texts, random));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(ChatRegistryTest, RandomTextOfAnEmptyCategoryIsEmpty) {
    RandomSource random(1);
    // An empty list has no valid index, so the result must be an empty string rather than an
    // element access.
    EXPECT_EQ(ChatRegistry::GetRandomText({}, random), "");
}

TEST_F(ChatRegistryTest, SameSeedPicksTheSameLines) {
    // Two separate sources with the same seed must stay in step over all 20 draws, so the choice
    // may depend on nothing but the source passed in.
    RandomSource first(42);
    RandomSource second(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ChatRegistry::GetRandomEnemyTaunt(first),
                  ChatRegistry::GetRandomEnemyTaunt(second));
    }
}

bool Contains(const ChatRegistry::Texts& texts, const std::string& line) {
    return std::find(texts.begin(), texts.end(), line) != texts.end();
}

// A joined line must split into a line of each category with exactly one space between.
void ExpectJoined(const std::string& joined, const ChatRegistry::Texts& firsts,
                  const ChatRegistry::Texts& seconds) {
    // Each possible first part is tried, because the joined text does not say where it ends.
    // Expects no empty string in firsts.
    bool found = false;
    for (const std::string& first : firsts) {
        // Searching backwards from position 0 can only match at the start, so this skips lines
        // that are not a prefix of the joined text.
        if (joined.rfind(first, 0) != 0) {
            continue;
        }
        std::string rest = joined.substr(first.size());
        // One space is removed only if the first part does not end in one. "Hi! Need help!" leaves
        // "Need help!" after "Hi! " as it is, while a first part without a trailing space leaves "
        // Need help!", which loses its leading space here.
        if (first.back() != ' ' && !rest.empty() && rest.front() == ' ') {
            rest.erase(0, 1);
        }
        found = found || Contains(seconds, rest);
    }
    EXPECT_TRUE(found) << joined;
    // Looks for a double space anywhere in the result, so it also covers spaces inside either
    // part.
    EXPECT_EQ(joined.find("  "), std::string::npos) << joined;
}

TEST_F(ChatRegistryTest, JoinedLinesHaveBothPartsAndOneSpaceBetween) {
    RandomSource random(3);
    for (int i = 0; i < 50; ++i) {
        ExpectJoined(ChatRegistry::GetRandomFriendTaunt(random), ChatRegistry::Hello,
                     ChatRegistry::FriendNeedHelp);
        ExpectJoined(ChatRegistry::GetRandomWaypointTextStart(random), ChatRegistry::Hello,
                     ChatRegistry::ObjectiveGoToDetroyEnemyShips);
        ExpectJoined(ChatRegistry::GetRandomNextWaypointText(random), ChatRegistry::ExcellentCool,
                     ChatRegistry::ObjectiveGoToDetroyNextEnemyShips);
    }
}

TEST_F(ChatRegistryTest, CategoryGettersDrawFromTheirOwnCategory) {
    RandomSource random(5);
    using Getter = std::string (*)(RandomSource&);
    // Pairs each getter with the list it must draw from. A new getter that returns one unjoined
    // line belongs here; joined ones need ExpectJoined.
    const std::pair<Getter, const ChatRegistry::Texts*> getters[] = {
        {&ChatRegistry::GetRandomEnemyTaunt, &ChatRegistry::EnemyTaunt},
        {&ChatRegistry::GetEnemyAmbush, &ChatRegistry::Ambush},
        {&ChatRegistry::GetObjectiveProtectTeam, &ChatRegistry::ObjectiveProtectTeam},
        {&ChatRegistry::GetDestroyEnemyForce, &ChatRegistry::ObjectiveDestroyEnemyForce},
        {&ChatRegistry::GetDungeonComplete, &ChatRegistry::DungeonComplete},
        {&ChatRegistry::GetProtectAssets, &ChatRegistry::ProtectAssets},
        {&ChatRegistry::GetDestroyEnemyAssets, &ChatRegistry::ObjectiveGoToDetroyEnemyAssets},
        {&ChatRegistry::GetRandomCheckingArea, &ChatRegistry::CheckingArea},
        {&ChatRegistry::GetRandomNothingFound, &ChatRegistry::NothingHere},
    };
    for (std::size_t i = 0; i < std::size(getters); ++i) {
        EXPECT_TRUE(Contains(*getters[i].second, getters[i].first(random))) << "getter " << i;
    }
}

} // namespace
} // namespace qelmo
