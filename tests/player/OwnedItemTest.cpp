// Owned items: level, prices, stats, equipment links, permissions, previews and sorts.
#include "PlayerContent.hpp"

#include "player/PlayerItemSort.hpp"

namespace qelmo {
namespace {

using testing::PlayerContentTest;

class OwnedItemTest : public PlayerContentTest {};

TEST_F(OwnedItemTest, LevelAndPricesFollowExperienceOnTheTier) {
    struct Case {
        int exp;
        int level;
        int collectExp;
        int sellPrice;
        int levelUpPrice;
        int rewardExp;
    };
    // Each level takes 100 experience. With 250, two levels are filled and 50 is left, so the item
    // is at level 3 and sells for 10 * 3 = 30. Level 10 is reached at 9 * 100 = 900, and with 5000
    // the other 4100 stays collected.
    const std::vector<Case> cases = {
        {0, 1, 0, 10, 5, 20},
        {250, 3, 50, 30, 15, 60},
        {900, 10, 0, 100, 50, 200},
        {5000, 10, 4100, 100, 50, 200}, // beyond the cap the rest stays collected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        auto item = Own("h", "HERO", c.exp);
        EXPECT_EQ(item->Level(), c.level);
        EXPECT_EQ(item->CollectExp(), c.collectExp);
        // The step to the next level reads 100 even at the cap, so this value cannot tell whether
        // an item can still grow.
        EXPECT_EQ(item->NextExp(), 100);
        EXPECT_EQ(item->MaxLevel(), 10);
        EXPECT_EQ(item->SellPrice(), c.sellPrice);
        EXPECT_EQ(item->LevelUpPrice(), c.levelUpPrice);
        EXPECT_EQ(item->RewardExp(), c.rewardExp);
        EXPECT_EQ(item->EvolvePrice(), 300);
        EXPECT_EQ(item->IsReachMaxLevel(), c.level == 10);
    }
}

TEST_F(OwnedItemTest, UnknownDefinitionsAndPlainItemsFallBack) {
    // The first id has no definition at all; the second has one without a tier. Both must fall
    // back alike. With tier T, 700 experience would have meant level 8.
    for (const char* dataId : {"NOT_REGISTERED", "MATERIAL"}) {
        SCOPED_TRACE(dataId);
        auto item = Own("x", dataId, 700);
        EXPECT_EQ(item->Level(), 1);
        EXPECT_EQ(item->MaxLevel(), 1);
        EXPECT_EQ(item->CollectExp(), 0);
        EXPECT_EQ(item->SellPrice(), 0);
        EXPECT_EQ(item->LevelUpPrice(), 0);
        EXPECT_EQ(item->RewardExp(), 0);
        EXPECT_EQ(item->EvolvePrice(), 0);
        EXPECT_FALSE(item->Attributes().has_value());
        EXPECT_FALSE(item->CanLevelUp());
        EXPECT_FALSE(item->CanEvolve());
        EXPECT_FALSE(item->CanBeEquipped());
        EXPECT_TRUE(item->EvolveMaterials().empty());
    }
}

TEST_F(OwnedItemTest, FixedValuesWinOverTheTierAtEveryLevel) {
    sword->useFixSellPrice = true;
    sword->fixSellPrice = 77;
    sword->useFixRewardExp = true;
    // A fixed reward of 0 shows that the flag decides and not the value: a zero must not fall back
    // to the tier's 20 per level.
    sword->fixRewardExp = 0;
    for (int exp : {0, 450, 900}) {
        auto item = Own("s", "SWORD", exp);
        EXPECT_EQ(item->SellPrice(), 77);
        EXPECT_EQ(item->RewardExp(), 0);
        // The level-up price has no fixed value set, so it still follows the tier: 5, 25 and 50 at
        // levels 1, 5 and 10.
        EXPECT_EQ(item->LevelUpPrice(), 5 * item->Level());
    }
}

TEST_F(OwnedItemTest, PermissionsAtTheCapDependOnAnEvolveTarget) {
    auto hero = Own("h", "HERO", 900);
    EXPECT_FALSE(hero->CanLevelUp());
    EXPECT_TRUE(hero->CanEvolve());
    auto plus = Own("hp", "HERO_PLUS", 900);
    EXPECT_FALSE(plus->CanLevelUp());
    EXPECT_FALSE(plus->CanEvolve()); // nothing to evolve into
    auto young = Own("y", "HERO", 0);
    EXPECT_TRUE(young->CanLevelUp());
    EXPECT_FALSE(young->CanEvolve());
}

TEST_F(OwnedItemTest, StatsOfCharactersAndEquipment) {
    // The base block is added to characters but not to equipment. The hero gets 1 + 1000 health at
    // level 10, while the sword's critical chance stays 0.1 and does not become 0.15.
    CalculationAttributes base;
    base.critChance = 0.05f;
    base.hp = 1;
    database.characterBaseAttributes = base;
    auto hero = Own("h", "HERO", 900); // level 10
    const auto heroStats = hero->Attributes();
    ASSERT_TRUE(heroStats);
    EXPECT_FLOAT_EQ(heroStats->hp, 1001.0f);
    EXPECT_FLOAT_EQ(heroStats->critChance, 0.05f);

    auto sword = Own("s", "SWORD", 0);
    const auto swordStats = sword->Attributes();
    ASSERT_TRUE(swordStats);
    EXPECT_FLOAT_EQ(swordStats->pAtk, 10.0f);
    EXPECT_FLOAT_EQ(swordStats->critChance, 0.1f); // only from its extra block
}

TEST_F(OwnedItemTest, EquipmentLinksCountOnlyRealWornEquipment) {
    auto hero = Own("h", "HERO");
    auto weapon = Own("s1", "SWORD");
    Wear(*weapon, "h", "WEAPON");
    auto ring = Own("s2", "SWORD");
    Wear(*ring, "h", "RING");
    auto noPosition = Own("s3", "SWORD");
    Wear(*noPosition, "h", "");
    auto empty = Own("s4", "SWORD");
    Wear(*empty, "h", "HEAD");
    // Own returns the cached record itself, so this change reaches the cache without another
    // SetData. An item with no amount left no longer counts as worn.
    empty->amount = 0;
    auto material = Own("m", "MATERIAL");
    Wear(*material, "h", "FEET"); // not equipment
    auto otherPlayers = Own("s5", "SWORD");
    // The equipment link holds an item id alone, so the owner has to be compared as well to keep
    // another player's item out.
    otherPlayers->playerId = "q";
    Wear(*otherPlayers, "h", "BACK");

    const auto worn = hero->EquippedItems();
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn.at("WEAPON"), weapon);
    EXPECT_EQ(worn.at("RING"), ring);
    // Both counted swords are at level 1 and add 10 each.
    EXPECT_FLOAT_EQ(hero->EquipmentBonus().pAtk, 20.0f);
    EXPECT_EQ(weapon->EquippedByItem(), hero);
    EXPECT_TRUE(weapon->EquippedItems().empty()); // equipment wears nothing

    auto stray = Own("s6", "SWORD");
    Wear(*stray, "gone", "WEAPON");
    EXPECT_EQ(stray->EquippedByItem(), nullptr);
    // A link to a wearer that is not in the cache does not block a sale, so such an item cannot
    // get stuck.
    EXPECT_TRUE(stray->CanSell()); // its wearer is not cached: free
}

TEST_F(OwnedItemTest, ItemsInAnyTeamOrWornCannotBeSoldOrFed) {
    auto seated = Own("h1", "HERO");
    // A seat in whichever formation holds the item back, because selling it would leave that seat
    // pointing at nothing.
    Seat("h1", "STAGE_FORMATION_B", 0); // not the selected formation
    auto free = Own("h2", "HERO");
    auto worn = Own("s", "SWORD");
    Wear(*worn, "h2", "WEAPON");
    EXPECT_FALSE(seated->CanSell());
    EXPECT_FALSE(seated->CanBeMaterial());
    // Wearing a sword does not hold the character back. The link blocks the worn item, not its
    // wearer.
    EXPECT_TRUE(free->CanSell());
    EXPECT_FALSE(worn->CanSell());
    EXPECT_TRUE(seated->IsInTeamFormation("STAGE_FORMATION_B"));
    EXPECT_FALSE(seated->IsInTeamFormation("STAGE_FORMATION_A"));
    EXPECT_EQ(seated->InTeamFormations().size(), 1u);
    EXPECT_TRUE(free->InTeamFormations().empty());
}

TEST_F(OwnedItemTest, EvolutionMaterialsAndPreviews) {
    auto hero = Own("h", "HERO", 950);
    // Entries for the same item are added up and an entry without an item is skipped: 2 + 1
    // MATERIAL gives 3, and the null entry's 5 vanishes.
    const std::map<std::string, int> expected = {{"MATERIAL", 3}, {"SWORD", 1}};
    EXPECT_EQ(hero->EvolveMaterials(), expected);

    const PlayerItem evolved = hero->CreateEvolveItem();
    EXPECT_EQ(evolved.dataId, "HERO_PLUS");
    EXPECT_EQ(evolved.exp, 950);
    // The preview is a separate record, so the owned hero keeps its definition.
    EXPECT_EQ(hero->dataId, "HERO");
    database.resetItemLevelAfterEvolve = true;
    EXPECT_EQ(hero->CreateEvolveItem().exp, 0);

    // Changing the definition, as an evolution does, makes level and materials recompute.
    EXPECT_EQ(hero->Level(), 10);
    // Experience stays at 950 while the definition changes, so a level or material list remembered
    // by experience alone would be stale here.
    hero->dataId = "HERO_PLUS";
    EXPECT_TRUE(hero->EvolveMaterials().empty());
    hero->dataId = "MATERIAL";
    // MATERIAL has no tier, so the same 950 experience now means level 1.
    EXPECT_EQ(hero->Level(), 1);
}

TEST_F(OwnedItemTest, LevelUpPreviewIsACopy) {
    auto hero = Own("h", "HERO", 120);
    const PlayerItem same = hero->CreateLevelUpItem(0);
    EXPECT_EQ(same.id, hero->id);
    EXPECT_EQ(same.exp, 120);
    EXPECT_EQ(same.dataId, hero->dataId);
    const PlayerItem more = hero->CreateLevelUpItem(300);
    // 120 + 300 = 420 fills four levels and leaves 20, which is level 5. The original stays at
    // level 2.
    EXPECT_EQ(more.exp, 420);
    EXPECT_EQ(more.Level(), 5);
    EXPECT_EQ(hero->exp, 120);
    EXPECT_EQ(hero->Level(), 2);
}

TEST_F(OwnedItemTest, FoeCopiesStartAtTheRequestedLevel) {
    // Levels now cost 100, 200, 300 and so on, so a wrong sum shows up that equal steps would
    // hide. The 900 given for level 4 reads back as 4: the first three levels take 600, and the
    // 300 left is short of the next 400.
    tier->expTable = Int32Attribute(100, 1000, 1.0f); // 100 × level
    struct Case {
        int level;
        int exp;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 0}, {2, 200}, {4, 900}}) {
        SCOPED_TRACE(c.level);
        const PlayerItem foe = PlayerItem::CreateActorItemWithLevel(*hero, c.level);
        EXPECT_EQ(foe.dataId, "HERO");
        EXPECT_EQ(foe.exp, c.exp);
        EXPECT_EQ(foe.amount, 1);
        EXPECT_EQ(foe.id, "");
        // Level 0 gives the same empty experience as level 1, and levels start at 1, so it cannot
        // read back as 0.
        if (c.level >= 1) {
            EXPECT_EQ(foe.Level(), c.level);
        }
    }
    // Without a tier there is no experience table, so the requested level is ignored.
    EXPECT_EQ(PlayerItem::CreateActorItemWithLevel(*material, 5).exp, 0);
}

TEST_F(OwnedItemTest, SortsPutItemsInUseFirstThenHigherValues) {
    auto free5 = Own("free5", "HERO", 400);
    auto team2 = Own("team2", "HERO", 100);
    Seat("team2", "STAGE_FORMATION_A", 0);
    auto free9 = Own("free9", "HERO", 800);
    // The wearer has to be cached, or the sword's link would count as free. It is not in the list
    // itself.
    auto wearer = Own("wearer", "HERO", 0);
    Seat("wearer", "STAGE_FORMATION_A", 1);
    auto worn7 = Own("worn7", "SWORD", 600);
    Wear(*worn7, "wearer", "WEAPON");

    PlayerItemSort::List list = {free5, team2, free9, worn7};
    PlayerItemSort::SortLevel(list);
    // Use comes before level: the worn sword at 7 and the team hero at 2 precede the free heroes
    // at 9 and 5. Within each group the higher level is first.
    EXPECT_EQ(list, (PlayerItemSort::List{worn7, team2, free9, free5}));

    PlayerItemSort::List withGap = {free5, nullptr, team2};
    PlayerItemSort::SortSellPrice(withGap);
    // A null entry is kept and sorts to the front. The team hero sells for 20 and still precedes
    // the free one at 50.
    EXPECT_EQ(withGap, (PlayerItemSort::List{nullptr, team2, free5}));

    PlayerItemSort::List byHp = {free5, free9};
    PlayerItemSort::SortHp(byHp);
    // Neither hero is in use, so health decides: 900 at level 9 against 500 at level 5.
    EXPECT_EQ(byHp, (PlayerItemSort::List{free9, free5}));
}

} // namespace
} // namespace qelmo
