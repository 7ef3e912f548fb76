/*
 * Checks item definitions and the level rule they share: spending experience on levels, the
 * experience still required, stack limits and type names, summed evolve materials, and the exact
 * JSON text. Definitions refer to tiers and other items by plain pointer, so each test keeps those
 * objects alive as locals while it uses them. The JSON tests compare whole strings, so member
 * order and spacing count as part of the result.
 */
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/ILevel.hpp"
#include "definitions/ItemTier.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qelmo {
namespace {

// A tier with small round numbers, so the level cases can be followed by hand: reaching the cap of
// 5 takes 100 + 200 + 300 + 400 = 1000 experience.
ItemTier MakeTier() {
    ItemTier tier;
    tier.id = "common";
    tier.maxLevel = 5;
    tier.expTable = Int32Attribute(100, 500, 1); // 100, 200, 300, 400 at levels 1..4
    tier.sellPriceTable = Int32Attribute(1, 2, 1);
    tier.evolvePrice = 50;
    tier.sortWeight = 3;
    return tier;
}

// One table row: total experience in, then the expected level, the experience left inside that
// level and the need of the next one.
struct LevelCase {
    int exp, level, collect, next;
};

// Each level's need is taken off the total until the rest is too small or the cap is reached. 599
// pays 100 and 200, leaving 299 of 300 at level 3. 1500 pays 1000 and keeps 500 over at level 5,
// where the next need is still read from the table.
TEST(LevelRuleTest, ExperienceFillsLevelsUntilTheCap) {
    const ItemTier tier = MakeTier();
    const LevelCase cases[] = {
        {0, 1, 0, 100},     {99, 1, 99, 100},  {100, 2, 0, 200},
        {599, 3, 299, 300}, {1000, 5, 0, 500}, {1500, 5, 500, 500},
    };
    for (const LevelCase& c : cases) {
        const LevelProgress progress = CalculateLevel(&tier.expTable, tier.maxLevel, c.exp);
        EXPECT_EQ(progress.level, c.level) << c.exp;
        EXPECT_EQ(progress.collectExp, c.collect) << c.exp;
        EXPECT_EQ(progress.nextExp, c.next) << c.exp;
    }
    // With a cap of 1 nothing is spent, so all 5000 stay as collected experience. Without a table
    // the level stays 1.
    const LevelProgress capped = CalculateLevel(&tier.expTable, 1, 5000);
    EXPECT_EQ(capped.level, 1);
    EXPECT_EQ(capped.collectExp, 5000);
    EXPECT_EQ(CalculateLevel(nullptr, 10, 70).level, 1);

    // A broken table with negative needs only adds experience, up to the int range's end.
    const Int32Attribute negative(-2000000000, -2000000000, 1);
    // Paying a need of -2000000000 raises the rest from 2000000000 to 4000000000, beyond an int,
    // so it is held at the maximum. The cap of 3 still ends the climb.
    const LevelProgress broken = CalculateLevel(&negative, 3, 2000000000);
    EXPECT_EQ(broken.level, 3);
    EXPECT_EQ(broken.collectExp, std::numeric_limits<int>::max());
    EXPECT_EQ(broken.nextExp, -2000000000);
}

// Reports fixed experience figures, so the helpers can be tested without an item or a table. It
// sits at its maximum level, which does not change what they return here.
struct FixedLevel : ILevel {
    int collect, next;
    FixedLevel(int c, int n) : collect(c), next(n) {}
    int Level() const override { return 5; }
    int MaxLevel() const override { return 5; }
    int CollectExp() const override { return collect; }
    int NextExp() const override { return next; }
};

// The result is next minus collected, held between 0 and the largest int: 400 - 100 = 300, 400 -
// 500 gives 0. The last two extremes would overflow a plain int subtraction, one at each end.
TEST(LevelRuleTest, RequireExpIsNeverNegative) {
    EXPECT_EQ(LevelExpExtention::RequireExp(FixedLevel(500, 400)), 0);
    EXPECT_EQ(LevelExpExtention::RequireExp(FixedLevel(100, 400)), 300);
    EXPECT_EQ(LevelExpExtention::RequireExp(FixedLevel(-5, std::numeric_limits<int>::max())),
              std::numeric_limits<int>::max());
    EXPECT_EQ(LevelExpExtention::RequireExp(FixedLevel(std::numeric_limits<int>::max(), -5)), 0);
    EXPECT_FLOAT_EQ(LevelExpExtention::ExpRate(FixedLevel(100, 400)), 0.25f);
}

TEST(ItemDefinitionTest, TypeFallsBackToTheClassNameAndActorsNeverStack) {
    EquipmentItem sword;
    EXPECT_EQ(sword.Type(), "EquipmentItem");
    sword.type = "Blade";
    EXPECT_EQ(sword.Type(), "Blade");
    sword.maxStack = 9;
    // Equipment answers 1 whatever maxStack holds, whereas a plain item returns the field.
    EXPECT_EQ(sword.MaxStack(), 1);
    Item ore;
    ore.maxStack = 99;
    EXPECT_EQ(ore.MaxStack(), 99);
    EXPECT_EQ(ore.Type(), "Item");
}

TEST(ItemDefinitionTest, EvolveMaterialsAddUpByItem) {
    Item ore;
    ore.id = "ore";
    Item gem;
    gem.id = "gem";
    CharacterItemEvolve evolve;
    // The result is keyed by id, so the two ore entries become 2 + 3 = 5, and the entry without an
    // item is left out.
    evolve.requiredMaterials = {{&ore, 2}, {&gem, 1}, {&ore, 3}, {nullptr, 4}};
    const auto materials = evolve.GetEvolveMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials.at("ore"), 5);
    EXPECT_EQ(materials.at("gem"), 1);
}

TEST(ItemJsonTest, CharacterWithTierAndEvolveWritesEveryMember) {
    const ItemTier tier = MakeTier();
    Item ore;
    ore.id = "ore";
    CharacterItem target;
    target.id = "knight2";
    CharacterItem knight;
    knight.id = "knight";
    knight.category = "hero";
    knight.itemTier = &tier;
    knight.useFixSellPrice = true;
    knight.fixSellPrice = 7;
    // The evolve info is optional and must be created before its members are set; left empty, it
    // is written as null.
    knight.evolveInfo.emplace();
    knight.evolveInfo->evolveItem = &target;
    // The null item and the zero amount drop out of the JSON, leaving one material. The evolve
    // target is written as its id alone, not as a nested item.
    knight.evolveInfo->requiredMaterials = {{&ore, 2}, {nullptr, 1}, {&ore, 0}};
    EXPECT_EQ(knight.ToJson(),
              R"({"id":"knight","category":"hero","itemTier":{"id":"common","maxLevel":5,)"
              R"("expTable":{"minValue":100,"maxValue":500,"growth":1},)"
              R"("sellPriceTable":{"minValue":1,"maxValue":2,"growth":1},)"
              R"("levelUpPriceTable":{"minValue":0,"maxValue":0,"growth":0},)"
              R"("rewardExpTable":{"minValue":0,"maxValue":0,"growth":0},)"
              R"("evolvePrice":50,"sortWeight":3},"type":"CharacterItem","maxStack":1,)"
              R"("useFixSellPrice":1,"fixSellPrice":7,"useFixLevelUpPrice":0,)"
              R"("fixLevelUpPrice":0,"useFixRewardExp":0,"fixRewardExp":0,)"
              R"("evolveInfo":{"requiredMaterials":[{"id":"ore","amount":2}],)"
              R"("evolveItem":"knight2"}})");
}

TEST(ItemJsonTest, AbsentTierAndEvolveWriteNullAndTextsAreEscaped) {
    EquipmentItem ring;
    ring.id = "ring \"of\" \\power";
    ring.equippablePositions = {"hand", "neck"};
    EXPECT_EQ(ring.ToJson(),
              R"({"id":"ring \"of\" \\power","category":"","itemTier":null,)"
              R"("type":"EquipmentItem","maxStack":1,"useFixSellPrice":0,"fixSellPrice":0,)"
              R"("useFixLevelUpPrice":0,"fixLevelUpPrice":0,"useFixRewardExp":0,)"
              R"("fixRewardExp":0,"evolveInfo":null,"equippablePositions":["hand","neck"]})");
    // A plain item ends after maxStack: it has none of the price, experience or evolve members
    // that equipment and characters write.
    Item ore;
    ore.id = "ore";
    ore.maxStack = 50;
    EXPECT_EQ(ore.ToJson(),
              R"({"id":"ore","category":"","itemTier":null,"type":"Item","maxStack":50})");
}

TEST(ItemJsonTest, AmountsAndDropsWithoutItemOrAmountWriteNothing) {
    Item ore;
    ore.id = "ore";
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ((ItemAmount{&ore, 3}.ToJson()), R"({"id":"ore","amount":3})");
    // The answer is an empty text, not "{}" or null, which is what JsonText::Array leaves out when
    // it joins entries.
    EXPECT_EQ((ItemAmount{nullptr, 3}.ToJson()), "");
    EXPECT_EQ((ItemAmount{&ore, 0}.ToJson()), "");
    ItemDrop drop;
    drop.item = &ore;
    drop.amount = 2;
    drop.randomRate = 0.25f;
    EXPECT_EQ(drop.ToJson(), R"({"id":"ore","amount":2,"randomRate":0.25})");
    drop.amount = -1;
    EXPECT_EQ(drop.ToJson(), "");
}

} // namespace
} // namespace qelmo
