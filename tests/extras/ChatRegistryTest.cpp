/*
 * Checks the chat line table and the functions that draw from it, from the data upwards. The first
 * tests pin the table's sizes and the exact text of its short categories; the next ones try the
 * random picker on small ranges of their own; the last ones run the public getters and look their
 * results up in the table again. Draws come from a RandomSource the test seeds itself, so a
 * failure can be repeated by running the test again.
 */
#include "extras/ChatRegistry.hpp"

#include "platform/RandomSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace qelmo {
namespace {

using Lines = std::vector<std::string_view>;

// Gathers the lines in a vector so that EXPECT_EQ can compare a category with a literal list,
// order included, and print both when they differ.
Lines Of(ChatRegistry::Texts texts) {
    return Lines(texts.begin(), texts.end());
}

TEST(ChatRegistryTest, EveryCategoryHasItsSizeAndNoEmptyLine) {
    // A failure names the category by its position here, counted from 0: "category 3" is ambush. A
    // new row in the middle shifts the numbers after it.
    const std::pair<const ChatRegistry::Texts*, std::size_t> sizes[] = {
        {&ChatRegistry::Table().enemyTaunt, 20},
        {&ChatRegistry::Table().hello, 9},
        {&ChatRegistry::Table().friendNeedHelp, 8},
        {&ChatRegistry::Table().ambush, 8},
        {&ChatRegistry::Table().objectiveProtectTeam, 6},
        {&ChatRegistry::Table().objectiveDestroyEnemyForce, 14},
        {&ChatRegistry::Table().dungeonComplete, 30},
        {&ChatRegistry::Table().protectAssets, 33},
        {&ChatRegistry::Table().objectiveGoToDestroyEnemyAssets, 33},
        {&ChatRegistry::Table().checkingArea, 8},
        {&ChatRegistry::Table().nothingHere, 17},
        {&ChatRegistry::Table().friendAllOk, 21},
        {&ChatRegistry::Table().excellentCool, 16},
        {&ChatRegistry::Table().objectiveGoToDestroyNextEnemyShips, 15},
        {&ChatRegistry::Table().objectiveGoToDestroyEnemyShips, 15},
    };
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_EQ(sizes[i].first->size(), sizes[i].second) << "category " << i;
        for (const std::string_view line : *sizes[i].first) {
            // ExpectJoined relies on this: it calls back() on lines of hello and excellentCool,
            // which is undefined for an empty view.
            EXPECT_FALSE(line.empty()) << "category " << i;
        }
    }
}

TEST(ChatRegistryTest, ShortCategoriesHoldTheirFixedLinesInOrder) {
    // The comparison is exact, trailing spaces included. The greetings carry their own space,
    // which decides how they are joined to a second line.
    EXPECT_EQ(Of(ChatRegistry::Table().hello),
              (Lines{"Hi! ", "Greetings! ", "Hi.. ", "hello ", "Yo! ", "O hai! ", "Hellloo! ",
                     "Hi. ", "hi. "}));
    EXPECT_EQ(Of(ChatRegistry::Table().friendNeedHelp),
              (Lines{"Need help!", "Need assistance!", "Under heavy attack!", "Help me!", "Help!!",
                     "help!", "Need assitance!", "The enemy is attacking!"}));
    EXPECT_EQ(Of(ChatRegistry::Table().ambush),
              (Lines{"It was an ambush!", "Enemy forces detected!", "Ambush!!!!",
                     "Enemies Detected!", "Enemies!!!!", "It's an ambush!", "The enemy is here!",
                     "Enemy fighters detected!"}));
    EXPECT_EQ(Of(ChatRegistry::Table().objectiveProtectTeam),
              (Lines{"Our team is under attack!", "Quick! Our army is under attack",
                     "Our team requires help!", "Our army requires assistance!",
                     "Our party needs help!", "Our army needs assistance!"}));
}

TEST(ChatRegistryTest, RandomTextReachesEveryLineIncludingTheLast) {
    RandomSource random(7);
    constexpr std::string_view texts[] = {"a", "b", "c"};
    std::set<std::string> seen;
    // With an even pick, the chance that 200 draws miss a given one of three lines is (2/3)^200,
    // practically nil. A picker whose upper bound left out the last index would never insert "c".
    for (int i = 0; i < 200; ++i) {
        seen.insert(ChatRegistry::GetRandomText(texts, random));
    }
    // The set drops repeats, so equality proves both that the three lines came up and that nothing
    // else did.
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST(ChatRegistryTest, RandomTextOfAnEmptyCategoryIsEmpty) {
    RandomSource random(1);
    // No index is valid in an empty range, so the picker has to answer with an empty string before
    // it reads an element.
    EXPECT_EQ(ChatRegistry::GetRandomText({}, random), "");
}

TEST(ChatRegistryTest, SameSeedPicksTheSameLines) {
    RandomSource first(42);
    RandomSource second(42);
    // Twenty draws in step compare the whole sequence, so the sources must also advance alike
    // after the first pick.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ChatRegistry::GetRandomEnemyTaunt(first),
                  ChatRegistry::GetRandomEnemyTaunt(second));
    }
}

bool Contains(ChatRegistry::Texts texts, const std::string& line) {
    return std::find(texts.begin(), texts.end(), line) != texts.end();
}

// A joined line must split into a line of each category with exactly one space between.
void ExpectJoined(const std::string& joined, ChatRegistry::Texts firsts,
                  ChatRegistry::Texts seconds) {
    // Tries each first line that begins the joined text, as one such line could be the start of
    // another; a single split whose remainder is in the second category is enough. "Hi! Need
    // help!" splits after the four characters of "Hi! " and leaves "Need help!".
    bool found = false;
    for (const std::string_view first : firsts) {
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // "starts with" test.
        if (joined.rfind(first, 0) != 0) {
            continue;
        }
        std::string rest = joined.substr(first.size());
        // The separating space is dropped only if the first line has none of its own. After "Hi! "
        // a further space stays in the remainder, and the lookup fails.
        if (first.back() != ' ' && !rest.empty() && rest.front() == ' ') {
            rest.erase(0, 1);
        }
        found = found || Contains(seconds, rest);
    }
    EXPECT_TRUE(found) << joined;
    EXPECT_EQ(joined.find("  "), std::string::npos) << joined;
}

TEST(ChatRegistryTest, JoinedLinesHaveBothPartsAndOneSpaceBetween) {
    // The getters share one source across the 50 rounds, so each round tries new pairs.
    RandomSource random(3);
    for (int i = 0; i < 50; ++i) {
        ExpectJoined(ChatRegistry::GetRandomFriendTaunt(random), ChatRegistry::Table().hello,
                     ChatRegistry::Table().friendNeedHelp);
        ExpectJoined(ChatRegistry::GetRandomWaypointTextStart(random), ChatRegistry::Table().hello,
                     ChatRegistry::Table().objectiveGoToDestroyEnemyShips);
        ExpectJoined(ChatRegistry::GetRandomNextWaypointText(random),
                     ChatRegistry::Table().excellentCool,
                     ChatRegistry::Table().objectiveGoToDestroyNextEnemyShips);
    }
}

TEST(ChatRegistryTest, CategoryGettersDrawFromTheirOwnCategory) {
    RandomSource random(5);
    using Getter = std::string (*)(RandomSource&);
    // The pointer type fixes the signature: a getter that returns something other than
    // std::string, or takes other parameters, no longer compiles here.
    const std::pair<Getter, const ChatRegistry::Texts*> getters[] = {
        {&ChatRegistry::GetRandomEnemyTaunt, &ChatRegistry::Table().enemyTaunt},
        {&ChatRegistry::GetEnemyAmbush, &ChatRegistry::Table().ambush},
        {&ChatRegistry::GetObjectiveProtectTeam, &ChatRegistry::Table().objectiveProtectTeam},
        {&ChatRegistry::GetDestroyEnemyForce, &ChatRegistry::Table().objectiveDestroyEnemyForce},
        {&ChatRegistry::GetDungeonComplete, &ChatRegistry::Table().dungeonComplete},
        {&ChatRegistry::GetProtectAssets, &ChatRegistry::Table().protectAssets},
        {&ChatRegistry::GetDestroyEnemyAssets,
         &ChatRegistry::Table().objectiveGoToDestroyEnemyAssets},
        {&ChatRegistry::GetRandomCheckingArea, &ChatRegistry::Table().checkingArea},
        {&ChatRegistry::GetRandomNothingFound, &ChatRegistry::Table().nothingHere},
    };
    for (std::size_t i = 0; i < std::size(getters); ++i) {
        EXPECT_TRUE(Contains(*getters[i].second, getters[i].first(random))) << "getter " << i;
    }
}

} // namespace
} // namespace qelmo
