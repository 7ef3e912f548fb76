/*
 * Builds small stages, loot boxes and players in memory and checks what is derived from them:
 * experience rewards, item and foe previews, JSON exports and experience totals. The definitions
 * point at one another by raw address, so a test creates its items, characters and tiers as locals
 * before it links them. Null entries are legal input that the previews and exports leave out, and
 * the exports also leave out items with amount zero. JSON is compared as exact text, so key order
 * and number format count as part of the result.
 */
#include "definitions/CharacterItem.hpp"
#include "definitions/Currency.hpp"
#include "definitions/FakePlayer.hpp"
#include "definitions/Formation.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/Stage.hpp"
#include "definitions/Stamina.hpp"

#include "platform/Log.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qelmo {
namespace {

// Sets only the id and leaves the other fields at their defaults, because the foe preview builds
// its own ids from this one plus a level.
CharacterItem MakeCharacter(const char* id) {
    CharacterItem character;
    character.id = id;
    return character;
}

// The reward is the stage number times 5 for the player and times 10 for characters, so stage 7
// gives 35 and 70.
TEST(StageTest, RewardExperienceComesFromTheStageNumber) {
    Stage stage;
    stage.stageNumberIntA = 7;
    EXPECT_EQ(stage.rewardPlayerExp(), 35);
    EXPECT_EQ(stage.rewardCharacterExp(), 70);
    // Ordinals whose rewards leave the int range stop at its ends instead of wrapping.
    stage.stageNumberIntA = std::numeric_limits<int>::max();
    EXPECT_EQ(stage.rewardPlayerExp(), std::numeric_limits<int>::max());
    EXPECT_EQ(stage.rewardCharacterExp(), std::numeric_limits<int>::max());
    // Half of the int minimum is still a valid ordinal, but five times it lies below the range, so
    // this covers the lower limit.
    stage.stageNumberIntA = std::numeric_limits<int>::min() / 2;
    EXPECT_EQ(stage.rewardPlayerExp(), std::numeric_limits<int>::min());
}

TEST(StageTest, RewardPreviewListsEachItemOnceInFirstPosition) {
    Item ore;
    ore.id = "ore";
    Item gem;
    gem.id = "gem";
    Stage stage;
    // Three ore drops differ in amount and rate, which shows that the preview compares items and
    // ignores both. The null item takes no slot, so five drops shrink to two entries.
    stage.rewardItems = {ItemDrop{{&ore, 1}, 0.5f}, ItemDrop{{&gem, 1}, 1},
                         ItemDrop{{&ore, 2}, 0.1f}, ItemDrop{{nullptr, 1}, 1},
                         ItemDrop{{&ore, 3}, 1}};
    const auto preview = stage.GetRewardItems();
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[0]->Id(), "ore");
    EXPECT_EQ(preview[1]->Id(), "gem");
}

// Foes are keyed by id and level together. The random group yields slime_3, slime_4 and bat_5: the
// level rises by one per foe, and the null entry uses up no level. The fixed slime of level 3 then
// lands on the existing slime_3 without moving it, while the fixed bat of level 10 is a new key
// and goes to the end. The bat of level 99 sits in the wave whose flag is true and does not
// appear.
TEST(StageTest, FoePreviewLevelsRandomGroupsFromTheStageNumberThenFixedFoesReplaceInPlace) {
    const CharacterItem slime = MakeCharacter("slime");
    const CharacterItem bat = MakeCharacter("bat");
    Stage stage;
    stage.stageNumberIntA = 4; // trunc(1.2) + 2 = 3
    stage.randomFoes = {StageRandomFoe{{{&slime, 0}, {nullptr, 9}, {&slime, 0}, {&bat, 0}}, 1}};
    stage.waves = {StageWave{false, {{&slime, 3}, {&bat, 10}}}, StageWave{true, {{&bat, 99}}}};
    std::vector<std::string> logged;
    // The sink writes into a local vector through a reference, so it must not outlive this test.
    const auto previous =
        Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    const auto preview = stage.GetCharacters();
    // The old sink goes back before the first ASSERT, which returns early on failure and would
    // otherwise leave a sink with a dangling reference installed.
    Log::SetSink(previous);
    ASSERT_EQ(preview.size(), 4u);
    EXPECT_EQ(preview[0].id, "slime_3");
    EXPECT_EQ(preview[0].level, 3);
    EXPECT_EQ(preview[1].id, "slime_4");
    EXPECT_EQ(preview[2].id, "bat_5");
    EXPECT_EQ(preview[3].id, "bat_10");
    // One line is logged per levelled random foe, in order. Neither the null entry nor the fixed
    // foes add a line.
    EXPECT_EQ(logged, (std::vector<std::string>{"generatedFoelevel = 3", "generatedFoelevel = 4",
                                                "generatedFoelevel = 5"}));

    // The level counter runs on across groups instead of starting again. Stage 10 begins at
    // trunc(3.0) + 2 = 5, so the two groups get 5, 6 and then 7, 8.
    Stage ten;
    ten.stageNumberIntA = 10;
    ten.randomFoes = {StageRandomFoe{{{&slime, 0}, {&bat, 0}}, 1},
                      StageRandomFoe{{{&slime, 0}, {&bat, 0}}, 1}};
    const auto levels = ten.GetCharacters();
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0].level, 5);
    EXPECT_EQ(levels[3].level, 8);
}

TEST(StageJsonTest, StageWritesRewardsAndUnlockIds) {
    Item ore;
    ore.id = "ore";
    Stage next;
    next.id = "s2";
    Stage stage;
    stage.id = "s1";
    stage.stageNumberIntA = 2;
    stage.requireStamina = 3;
    stage.randomSoftCurrencyMinAmount = 10;
    stage.randomSoftCurrencyMaxAmount = 20;
    // The second drop has amount 0 and the second unlock is null. Both are missing from the
    // expected JSON, while the experience values are computed from stage number 2.
    stage.rewardItems = {ItemDrop{{&ore, 1}, 0.5f}, ItemDrop{{&ore, 0}, 1}};
    stage.unlockStages = {&next, nullptr};
    EXPECT_EQ(stage.ToJson(),
              R"({"id":"s1","requireStamina":3,"randomSoftCurrencyMinAmount":10,)"
              R"("randomSoftCurrencyMaxAmount":20,"rewardPlayerExp":10,"rewardCharacterExp":20,)"
              R"("rewardItems":[{"id":"ore","amount":1,"randomRate":0.5}],"unlockStages":["s2"]})");
}

TEST(StageJsonTest, CurrencyStaminaFormationAndLootBoxExports) {
    // The icon is display data and stays out of the export, here and for the formation below.
    EXPECT_EQ((Currency{"GOLD", "icon", 100}.ToJson()), R"({"id":"GOLD","startAmount":100})");
    // The unit is written as its number, so Minutes must keep the value 1 for this text to hold.
    Stamina stamina{"STAGE_STAMINA", {}, Int32Attribute(10, 50, 1), StaminaUnit::Minutes, 5};
    EXPECT_EQ(stamina.ToJson(),
              R"({"id":"STAGE_STAMINA","maxAmountTable":{"minValue":10,"maxValue":50,)"
              R"("growth":1},"recoverUnit":1,"recoverDuration":5})");
    EXPECT_EQ((Formation{"A", "Title", "icon"}.ToJson()), R"({"id":"A"})");

    Item ore;
    ore.id = "ore";
    LootBox box;
    box.id = "box";
    box.requirementType = LootBoxRequirementType::RequireHardCurrency;
    box.lootboxPacks = {LootBoxPack{1, 100}, LootBoxPack{10, 900}};
    // Only the first reward can be exported: the second has no item and the third has amount 0.
    box.lootboxRewards = {LootBoxReward{{&ore, 2}, 5}, LootBoxReward{{nullptr, 1}, 5},
                          LootBoxReward{{&ore, 0}, 5}};
    EXPECT_EQ(box.ToJson(),
              R"({"id":"box","requirementType":1,"lootboxPacks":[{"openAmount":1,"price":100},)"
              R"({"openAmount":10,"price":900}],"lootboxRewards":[{"id":"ore","amount":2,)"
              R"("randomWeight":5}]})");
    // The export skips entries without changing the box, so the null reward is still at index 1.
    // It reads as an empty id and amount 0 even though an amount of 1 was stored.
    EXPECT_EQ(box.lootboxRewards[1].Id(), "");
    EXPECT_EQ(box.lootboxRewards[1].Amount(), 0);
}

TEST(FakePlayerTest, ExperienceSumsTheTablesBelowTheLevel) {
    GameDatabase database;
    database.playerMaxLevel = 10;
    database.playerExpTable = Int32Attribute(100, 1000, 1); // 100, 200, ... at levels 1..
    ItemTier tier;
    tier.maxLevel = 5;
    tier.expTable = Int32Attribute(10, 50, 1); // 10, 20, 30, 40 at levels 1..4
    CharacterItem hero = MakeCharacter("hero");
    hero.itemTier = &tier;

    // At level 1 there is no lower level to sum, so both totals start at 0.
    FakePlayer helper{"Bot", 1, &hero, 1};
    EXPECT_EQ(helper.GetExp(database), 0);
    EXPECT_EQ(helper.GetMainCharacterExp(), 0);
    helper.level = 3;
    helper.mainCharacterLevel = 4;
    // The current level is not counted: level 3 adds the table values of levels 1 and 2, and
    // character level 4 adds those of levels 1 to 3.
    EXPECT_EQ(helper.GetExp(database), 100 + 200);
    EXPECT_EQ(helper.GetMainCharacterExp(), 10 + 20 + 30);
    helper.mainCharacter = nullptr;
    EXPECT_EQ(helper.GetMainCharacterExp(), 0);
    // Without a table the total is 0, although the level is still 3.
    database.playerExpTable.reset();
    EXPECT_EQ(helper.GetExp(database), 0);

    // Totals past the int range stop at its end.
    database.playerExpTable = Int32Attribute(2000000000, 2000000000, 1);
    // Levels 1 and 2 add 2,000,000,000 each, and 4,000,000,000 does not fit in an int.
    EXPECT_EQ(helper.GetExp(database), std::numeric_limits<int>::max());
}

} // namespace
} // namespace qelmo
