#include "battle/rules/FoeLevels.hpp"

#include "definitions/CharacterItem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmo {
namespace {

TEST(FoeLevelsTest, LevelsFollowStageNumberAndSlot) {
    struct Case {
        int stageNumber;
        int levels[3];
    };
    // From stage 15 on the base doubles: 14 and 15 jump from a base of 4 to 8.
    const Case cases[] = {
        {1, {1, 2, 3}},    {10, {4, 5, 6}},    {14, {5, 6, 7}},
        {15, {9, 10, 11}}, {20, {13, 14, 15}}, {0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(FoeLevel(c.stageNumber, slot), c.levels[slot])
                << "stage " << c.stageNumber << " slot " << slot;
        }
    }
}

TEST(FoeLevelsTest, AStagesBonusMovesEveryLevelButNeverBelowOne) {
    struct Case {
        int stageNumber;
        int bonus;
        int levels[3];
    };
    const Case cases[] = {
        {10, 0, {4, 5, 6}},  {10, 3, {7, 8, 9}},    {10, -4, {1, 1, 2}},
        {20, -8, {5, 6, 7}}, {1, -1000, {1, 1, 1}}, {1, 1000, {1001, 1002, 1003}},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.stageNumberIntA = c.stageNumber;
        stage.foeLevelBonus = c.bonus;
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(FoeLevel(stage, slot), c.levels[slot])
                << "stage " << c.stageNumber << " bonus " << c.bonus << " slot " << slot;
        }
    }
}

TEST(FoeLevelsTest, AStagesFoesAreListedAtTheLevelsTheyFightAt) {
    CharacterItem slime;
    slime.id = "SLIME";
    CharacterItem wolf;
    wolf.id = "WOLF";
    Stage stage;
    stage.stageNumberIntA = 10; // levels 4, 5, 6 by slot
    // Written levels are not what the fight uses.
    stage.waves = {{false, {{&slime, 1}, {&wolf, 1}}},
                   {true, {}},
                   {false, {{&wolf, 9}, {&slime, 9}, {nullptr, 9}}}};
    stage.randomFoes = {{{{&wolf, 2}}, 1}, {{{&slime, 2}, {&slime, 3}, {&wolf, 3}}, 1}};

    std::vector<std::string> listed;
    for (const StageFoePreview& foe : FoesAsFought(stage)) {
        listed.push_back(foe.id);
        EXPECT_EQ(foe.id, foe.character->Id() + "_" + std::to_string(foe.level));
    }
    // Wave 1, then both groups of the random wave, then wave 3; each foe and level once.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"SLIME_4", "WOLF_5", "WOLF_4", "SLIME_5", "WOLF_6"}));

    // The stage's bonus is in the listed levels too.
    stage.foeLevelBonus = 2;
    EXPECT_EQ(FoesAsFought(stage).front().id, "SLIME_6");
}

} // namespace
} // namespace qelmo
