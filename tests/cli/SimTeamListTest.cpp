// The text form of a sim team: slots, levels, the equipment each slot wears, the forms that
// are refused, and the written form that reads back.
#include "app/cli/SimTeamList.hpp"

#include <gtest/gtest.h>

namespace qelmo::cli {
namespace {

TEST(SimTeamListTest, ReadsSlotsLevelsAndEquipmentAndWritesThemBack) {
    struct Case {
        const char* text;
        const char* read;
    };
    const Case cases[] = {
        {"A", "A:1"},
        {"A:12,-,B", "A:12,-,B:1"},
        {"A:12+SWORD:5+HELM:3", "A:12+SWORD:5+HELM:3"},
        {"A+SWORD,B:2+RING", "A:1+SWORD:1,B:2+RING:1"},
        {"-,-", "-,-"},
        {"A:100000", "A:100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<SimTeamEntry> team;
        ASSERT_FALSE(ParseSimTeam(c.text, team));
        EXPECT_EQ(SimTeamText(team), c.read);
        // The written form reads back as the same team.
        std::vector<SimTeamEntry> again;
        ASSERT_FALSE(ParseSimTeam(SimTeamText(team), again));
        EXPECT_EQ(SimTeamText(again), c.read);
    }
}

TEST(SimTeamListTest, RefusesMalformedSlotsAndNamesThem) {
    // 0 and 100001 sit just outside the level range. An empty slot cannot wear equipment, and a
    // colon must be followed by a level.
    const char* cases[] = {"",       "A,,B",       "A:0",      "A:100001",  "A:x",
                           ":3",     "A+",         "A++SWORD", "A+SWORD:0", "A+:2",
                           "+SWORD", "A:3+SWORD:", "-+SWORD",  "A:1:2",     "A+SWORD:-1"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::vector<SimTeamEntry> team;
        const auto problem = ParseSimTeam(text, team);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find("bad team entry"), std::string::npos) << *problem;
    }
}

TEST(SimTeamListTest, AHelperIsOneMemberWithoutEquipment) {
    std::string id;
    int level = 0;
    EXPECT_TRUE(ParseSimMember("A:7", id, level));
    EXPECT_EQ(id, "A");
    EXPECT_EQ(level, 7);
    EXPECT_FALSE(ParseSimMember("A:7+SWORD", id, level));
    EXPECT_FALSE(ParseSimMember("", id, level));
}

} // namespace
} // namespace qelmo::cli
