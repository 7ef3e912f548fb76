/*
 * Builds the rules' test content in memory: the constructor creates each definition in the
 * database's arena, fills in its fields, links definitions by pointer and ends with the database's
 * own setup. Since the links point into that arena, the definitions last as long as the database.
 */
#include "RulesContent.hpp"

namespace qelmo::testing {

namespace {

// Equal ends make the curve give the same value at every level.
Int32Attribute Flat(int value) {
    return Int32Attribute(value, value, 1.0f);
}

} // namespace

// The initialisers already allocate from the database's arena, so `database` must stay declared
// before these references.
RulesContent::RulesContent()
    : common(Make<ItemTier>("common")), hero(Make<CharacterItem>("hero")),
      knight(Make<CharacterItem>("knight")), champion(Make<CharacterItem>("champion")),
      sword(Make<EquipmentItem>("sword")), shield(Make<EquipmentItem>("shield")),
      tome(Make<EquipmentItem>("tome")), gem(Make<Item>("gem")), ore(Make<Item>("ore")),
      meadow(Make<Stage>("meadow")), cave(Make<Stage>("cave")), goldBox(Make<LootBox>("goldBox")),
      gemBox(Make<LootBox>("gemBox")), emptyBox(Make<LootBox>("emptyBox")),
      packlessBox(Make<LootBox>("packlessBox")) {
    // With 100 experience per level, an item reaches its top level, 3, at 200 experience.
    common.maxLevel = 3;
    common.expTable = Flat(100);
    common.sellPriceTable = Flat(7);
    common.levelUpPriceTable = Flat(10);
    common.rewardExpTable = Flat(30);
    common.evolvePrice = 50;

    // The list type is spelled out because character and equipment pointers share no deducible
    // type. Gem and ore stay without a tier, so they sell for nothing.
    for (BaseItem* actor :
         std::initializer_list<BaseItem*>{&hero, &knight, &champion, &sword, &shield, &tome}) {
        actor->itemTier = &common;
    }
    hero.evolveInfo.emplace();
    hero.evolveInfo->evolveItem = &champion;
    // The same material is listed twice on purpose: the entries add up to a need of 3 ore.
    hero.evolveInfo->requiredMaterials = {{&ore, 2}, {&ore, 1}};
    sword.equippablePositions = {"weapon"};
    shield.equippablePositions = {"offhand"};
    tome.useFixRewardExp = true;
    tome.fixRewardExp = 80;
    gem.maxStack = 5;
    ore.maxStack = 10;

    meadow.stageNumberIntA = 10;
    meadow.requireStamina = 3;
    meadow.randomSoftCurrencyMinAmount = 10;
    // The upper bound is exclusive unless both bounds are equal, as in the cave.
    meadow.randomSoftCurrencyMaxAmount = 20;
    ItemDrop gems;
    gems.item = &gem;
    gems.amount = 2;
    gems.randomRate = 1.0f;
    ItemDrop rareOre;
    rareOre.item = &ore;
    rareOre.amount = 1;
    rareOre.randomRate = 0.0f;
    meadow.rewardItems = {gems, rareOre};
    cave.stageNumberIntA = 2;
    cave.requireStamina = 10;
    cave.randomSoftCurrencyMinAmount = 10;
    cave.randomSoftCurrencyMaxAmount = 10;

    goldBox.requirementType = LootBoxRequirementType::RequireSoftCurrency;
    goldBox.lootboxPacks = {{1, 100}, {10, 900}};
    goldBox.lootboxRewards = {{{&gem, 2}, 1}};
    gemBox.requirementType = LootBoxRequirementType::RequireHardCurrency;
    gemBox.lootboxPacks = {{3, 30}};
    gemBox.lootboxRewards = {{{&gem, 1}, 1}, {{&ore, 1}, 1}};
    // This box has a pack but no rewards, and the next one rewards but no pack.
    emptyBox.lootboxPacks = {{1, 10}};
    packlessBox.lootboxRewards = {{{&gem, 1}, 1}};

    database.playerMaxLevel = 10;
    database.playerExpTable = Flat(100);
    database.softCurrency.startAmount = 1000;
    // Enough for one pack of 30 from the gem box; the 20 left cannot pay for a second.
    database.hardCurrency.startAmount = 50;
    database.stageStamina.maxAmountTable = Flat(10);
    database.stageStamina.recoverUnit = StaminaUnit::Minutes;
    database.stageStamina.recoverDuration = 5;
    database.items = {&hero, &knight, &champion, &sword, &shield, &tome, &gem, &ore};
    database.stages = {&meadow, &cave};
    database.unlockStages = {&meadow};
    database.lootBoxes = {&goldBox, &gemBox, &emptyBox, &packlessBox};
    database.startItems = {{&sword, 1}, {&gem, 3}};
    database.startCharacters = {&hero, &knight};
    // One ordinary entry, then three that each carry an edge value: a zero, a null character and a
    // zero in the last place.
    database.fakePlayers = {{"Kai", 3, &hero, 2},
                            {"Resting", 0, &hero, 2},
                            {"Empty", 2, nullptr, 1},
                            {"Novice", 2, &knight, 0}};
    database.Setup();
}

} // namespace qelmo::testing
