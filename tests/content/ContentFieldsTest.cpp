// Outside tools write packs by field name, so every name must land in its own member. Each
// value below is distinct, so a name read into the wrong member (or not read) shows up.
#include "TempPack.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/AnimationData.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/DamageData.hpp"
#include "definitions/EnvironmentData.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameEffectData.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/Skill.hpp"
#include "definitions/Stage.hpp"
#include "platform/Log.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// One pack whose sections point at each other by id: item C uses tier T, skill SK and model M, the
// skill uses effect E and damage D, and stage S1 uses ENV, MAT and C. A new field needs an entry
// here plus a matching expectation in the test, with a value that no sibling of the same type has.
// Flags cannot be told apart by value, so they are simply set to true. The text must not contain a
// closing parenthesis followed by a quote, which would end the raw string.
constexpr const char* kEveryField = R"({
 "playerMaxLevel": 50, "playerExpTable": {"minValue": 10, "maxValue": 1000, "growth": 1.5},
 "softCurrency": {"id": "GOLD2", "icon": "gold.png", "startAmount": 10},
 "hardCurrency": {"id": "GEM2", "icon": "gem.png", "startAmount": 5},
 "hardCurrency1": {"icon": "gem1.png", "startAmount": 7000},
 "stageStamina": {"id": "ST", "icon": "s.png", "maxAmountTable": {"minValue": 1, "maxValue": 2,
                  "growth": 3}, "recoverUnit": "Hours", "recoverDuration": 4},
 "stageFormations": [{"id": "F1", "title": "One", "icon": "f.png"}],
 "itemTiers": [{"id": "T", "title": "tt", "description": "td", "icon": "ti", "maxLevel": 9,
   "expTable": {"minValue": 1}, "sellPriceTable": {"minValue": 2}, "levelUpPriceTable":
   {"minValue": 3}, "rewardExpTable": {"minValue": 4}, "evolvePrice": 5, "sortWeight": 6}],
 "models": [{"id": "M"}],
 "effects": [{"id": "E", "isLoop": true, "lifeTime": 1.5}],
 "damages": [{"id": "D", "hitEffects": {"floorEffect": "E"}, "missileSpeed": 2,
   "spawnMode": "SpawnAtTarget", "hitSpawnMode": 1, "spawnOffsetY": 0.5, "model": "M"}],
 "environments": [{"id": "ENV", "environmentObjects": ["M"], "backgroundColor": [0.1, 0.2, 0.3,
   0.4], "fogColor": [0.5, 0.6, 0.7], "Fog": true}],
 "skills": [{"id": "SK", "title": "st", "description": "sd", "icon": "si",
   "castAnimation": {"type": "ChangeAnimationByClip", "animationActionState": 2,
     "animationDuration": 1.25, "animationClip": {"name": "c", "length": 1.75},
     "castEffects": {"bodyEffect": "E"}, "castAtMapCenter": true},
   "usageScope": "Enemy", "coolDownTurns": 3, "coolDownIncreaseEachLevel": 0.5,
   "attacks": [{"attackScope": "AllEnemies", "attackAnimation": {"hitDuration": 0.3,
     "hitDurationRate": 0.6, "damage": "D", "isRangeAttack": true, "SoundCategory": "Bow"},
     "attackDamage": {"fixDamage": 1, "fixDamageIncreaseEachLevel": 2, "pAtkDamageRate": 3,
       "pAtkDamageRateIncreaseEachLevel": 4, "mAtkDamageRate": 5,
       "mAtkDamageRateIncreaseEachLevel": 6, "hitCount": 7}}],
   "buffs": [{"icon": "bi", "type": "Nerf", "buffEffects": {"bodyEffect": "E"},
     "applyChance": 0.1, "applyChanceIncreaseEachLevel": 0.2, "attributes": {"hp": 1},
     "attributesIncreaseEachLevel": {"blockDamageRate": 2}, "pAtkHealRate": 0.3,
     "pAtkHealRateIncreaseEachLevel": 0.4, "mAtkHealRate": 0.5,
     "mAtkHealRateIncreaseEachLevel": 0.6, "clearBuffs": 1, "clearNerfs": 2, "isStun": true,
     "buffScope": "AllAllies", "applyTurns": 3, "applyTurnsIncreaseEachLevel": 0.7}]}],
 "items": [
  {"class": "CharacterItem", "id": "C", "title": "ct", "description": "cd", "icon": "ci",
   "category": "cat", "itemTier": "T", "maxStack": 3, "type": "Hero",
   "useFixSellPrice": true, "fixSellPrice": 11, "useFixLevelUpPrice": true,
   "fixLevelUpPrice": 12, "useFixRewardExp": true, "fixRewardExp": 13,
   "attributes": {"hp": {"minValue": 21}, "pAtk": {"minValue": 22}, "pDef": {"minValue": 23},
     "mAtk": {"minValue": 24}, "mDef": {"minValue": 25}, "spd": {"minValue": 26},
     "eva": {"minValue": 27}, "acc": {"minValue": 28}},
   "evolveInfo": {"evolveItem": "C", "requiredMaterials": [{"item": "MAT", "amount": 2}]},
   "skills": ["SK"], "model": "M", "attackAnimations": [{"SoundCategory": "Axe"}]},
  {"class": "EquipmentItem", "id": "EQ", "extraAttributes": {"critChance": 0.25},
   "equippablePositions": ["A", "B"], "evolveInfo": {"evolveItem": "EQ"}},
  {"class": "Item", "id": "MAT", "maxStack": 99}
 ],
 "stages": [{"class": "Stage", "id": "S1", "title": "sgt", "description": "sgd",
   "stageNumber": "1-1", "icon": "sgi", "stageNumberIntA": 31, "foeLevelBonus": -2,
   "requireStamina": 32,
   "randomSoftCurrencyMinAmount": 33, "randomSoftCurrencyMaxAmount": 34,
   "rewardItems": [{"item": "MAT", "amount": 35, "randomRate": 0.5}], "unlockStages": ["S1"],
   "firstClearSoftCurrency": 46, "firstClearHardCurrency": 47,
   "firstClearItems": [{"item": "MAT", "amount": 48}],
   "environment": "ENV", "waves": [{"useRandomFoes": true, "foes": [{"character": "C",
   "level": 36}]}], "randomFoes": [{"foes": [{"character": "C", "level": 37}],
   "randomWeight": 38}]}],
 "lootBoxes": [{"id": "LB", "title": "lt", "description": "ld", "icon": "li", "iconScale": 2,
   "moveIconY": 3, "catrgoryNumber": 4, "requirementType": "RequireHardCurrency",
   "lootboxPacks": [{"openAmount": 5, "price": 6}],
   "lootboxRewards": [{"rewardItem": {"item": "MAT", "amount": 7}, "randomWeight": 8}]}],
 "startItems": [{"item": "MAT", "amount": 41}, {"item": "EQ", "amount": 1}],
 "startCharacters": ["C"],
 "startEquipment": [{"equipment": "EQ", "character": "C"}],
 "unlockStages": ["S1"],
 "fakePlayers": [{"profileName": "Bot", "level": 42, "mainCharacter": "C",
   "mainCharacterLevel": 43}],
 "characterBaseAttributes": {"acc": 44},
 "revivePrice": 45, "minAtkVaryRate": 0.75, "maxAtkVaryRate": 1.25,
 "resetItemLevelAfterEvolve": true,
 "helperLevelRange": 49, "levelUpRefillsStamina": true,
 "languages": [{"languageKey": "THA", "dataList": [{"key": "TEXT_TITLE_LEVEL", "value": "Lv"}]}],
 "defaultLanguageKey": "THA"
})";

// Loads the pack once, then walks from the database's own fields down to the tier, the hero, its
// skill, the damage, the environment, the stage and the loot box. The references taken on the way
// (tier, hero, environment, stage) are reused for identity checks: an id in the JSON has to lead
// to the same object that the lookup finds, not to an equal copy.
TEST(ContentFieldsTest, EveryFieldLoadsIntoItsOwnMember) {
    // SetSink hands back the sink it replaces, and the lambda drops log messages during the load.
    // The old sink returns before the first ASSERT, because a failing ASSERT leaves the test at
    // once and would otherwise keep the silent sink in place for later tests.
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    const TempPack files(PackTexts{{"database.json", kEveryField}});
    const ContentPack pack = LoadContentPack(files.Directory());
    Log::SetSink(previous);
    // ASSERT rather than EXPECT, since the next line dereferences the database. The test for empty
    // errors covers a pack that is not ok yet lists nothing, where errors[0] would be out of
    // bounds.
    ASSERT_TRUE(pack.Ok()) << (pack.errors.empty() ? "" : pack.errors[0].ToString());
    // Refers into the pack, as do the references taken from db below, so the pack has to stay
    // alive until the last check.
    const GameDatabase& db = *pack.database;

    EXPECT_EQ(db.playerMaxLevel, 50);
    EXPECT_EQ(db.playerExpTable->maxValue, 1000);
    EXPECT_EQ(db.softCurrency.id, "GOLD2");
    EXPECT_EQ(db.softCurrency.icon, "gold.png");
    EXPECT_EQ(db.softCurrency.startAmount, 10);
    EXPECT_EQ(db.hardCurrency.startAmount, 5);
    // The pack gives hardCurrency1 no id, so this checks the default, GEM. It also shows that the
    // id is not taken over from hardCurrency, which is GEM2 here.
    EXPECT_EQ(db.hardCurrency1.id, "GEM");
    EXPECT_EQ(db.hardCurrency1.startAmount, 7000);
    EXPECT_EQ(db.stageStamina.id, "ST");
    EXPECT_EQ(db.stageStamina.icon, "s.png");
    EXPECT_FLOAT_EQ(db.stageStamina.maxAmountTable.growth, 3);
    // The pack spells the unit as text, "Hours", which has to be mapped to the enum value.
    EXPECT_EQ(db.stageStamina.recoverUnit, StaminaUnit::Hours);
    EXPECT_EQ(db.stageStamina.recoverDuration, 4);
    // Operator [] does not check its index, so the size is asserted first. Elsewhere at(0) does
    // that job: on an empty list it throws, which gtest reports as a failure of this test.
    ASSERT_EQ(db.stageFormations.size(), 1u);
    EXPECT_EQ(db.stageFormations[0]->title, "One");
    EXPECT_EQ(db.stageFormations[0]->icon, "f.png");
    // The second start item, one EQ, is there for startEquipment further down: worn equipment has
    // to be among the start items, and its wearer among the start characters, or the pack is
    // refused.
    EXPECT_EQ(db.startItems.at(0).amount, 41);
    EXPECT_EQ(db.startCharacters.at(0), db.itemsById.Find("C"));
    EXPECT_EQ(db.unlockStages.at(0), db.stagesById.Find("S1"));
    const FakePlayer& bot = db.fakePlayers.at(0);
    EXPECT_EQ(bot.profileName, "Bot");
    EXPECT_EQ(bot.level, 42);
    EXPECT_EQ(bot.mainCharacter, db.itemsById.Find("C"));
    EXPECT_EQ(bot.mainCharacterLevel, 43);
    // Here an attribute is a plain number (acc is 44), whereas the hero's own attributes are
    // curves with a minValue.
    EXPECT_FLOAT_EQ(db.characterBaseAttributes->acc, 44);
    EXPECT_EQ(db.revivePrice, 45);
    EXPECT_FLOAT_EQ(db.minAtkVaryRate, 0.75f);
    EXPECT_FLOAT_EQ(db.maxAtkVaryRate, 1.25f);
    EXPECT_TRUE(db.resetItemLevelAfterEvolve);
    EXPECT_EQ(db.helperLevelRange, 49);
    EXPECT_TRUE(db.levelUpRefillsStamina);
    ASSERT_EQ(db.startEquipment.size(), 1u);
    EXPECT_EQ(db.startEquipment[0].equipment, db.itemsById.Find("EQ"));
    EXPECT_EQ(db.startEquipment[0].character, db.itemsById.Find("C"));
    // Language settings sit on the pack rather than on the database, although they come from the
    // same JSON object.
    EXPECT_EQ(pack.defaultLanguageKey, "THA");
    EXPECT_EQ(pack.languages.at(0).dataList.at(0).value, "Lv");

    // The four tables of this tier set nothing but minValue, to 1, 2, 3 and 4, so two tables read
    // the wrong way round would show up as swapped numbers.
    const ItemTier& tier = *db.assets.itemTiers.Find("T");
    EXPECT_EQ(tier.title, "tt");
    EXPECT_EQ(tier.description, "td");
    EXPECT_EQ(tier.icon, "ti");
    EXPECT_EQ(tier.maxLevel, 9);
    EXPECT_EQ(tier.expTable.minValue, 1);
    EXPECT_EQ(tier.sellPriceTable.minValue, 2);
    EXPECT_EQ(tier.levelUpPriceTable.minValue, 3);
    EXPECT_EQ(tier.rewardExpTable.minValue, 4);
    EXPECT_EQ(tier.evolvePrice, 5);
    EXPECT_EQ(tier.sortWeight, 6);

    // Casting a reference makes dynamic_cast throw std::bad_cast on a mismatch, so an item built
    // as another type than its "class" asks for fails the test here, before any member is read.
    const auto& hero = dynamic_cast<const CharacterItem&>(*db.itemsById.Find("C"));
    EXPECT_EQ(hero.title, "ct");
    EXPECT_EQ(hero.description, "cd");
    EXPECT_EQ(hero.icon, "ci");
    EXPECT_EQ(hero.category, "cat");
    EXPECT_EQ(hero.itemTier, &tier);
    EXPECT_EQ(hero.maxStack, 3);
    EXPECT_EQ(hero.Type(), "Hero");
    EXPECT_TRUE(hero.useFixSellPrice && hero.useFixLevelUpPrice && hero.useFixRewardExp);
    EXPECT_EQ(hero.fixSellPrice, 11);
    EXPECT_EQ(hero.fixLevelUpPrice, 12);
    EXPECT_EQ(hero.fixRewardExp, 13);
    // Curves() yields pointers to members, and the pack numbers the curves in that same order: hp
    // is 21, pAtk 22, and so on up to acc at 28. For i = 3 the curve is mAtk and the expected
    // minValue is 24. A new curve at the end of the list needs minValue 29 in the pack, and
    // reordering Curves() means renumbering the JSON. CurveNames() shares the index and names the
    // failing curve.
    for (std::size_t i = 0; i < Attributes::kCurveCount; ++i) {
        EXPECT_EQ((hero.attributes.*Attributes::Curves()[i]).minValue, 21 + static_cast<int>(i))
            << Attributes::CurveNames()[i];
    }
    // C evolves into itself, so resolving the id has to find the very item that is being
    // described.
    EXPECT_EQ(hero.evolveInfo->evolveItem, &hero);
    // The material is MAT, which the pack declares after C, so an item may name one that comes
    // later in the list.
    EXPECT_EQ(hero.evolveInfo->requiredMaterials.at(0).amount, 2);
    EXPECT_EQ(hero.model, db.assets.models.Find("M"));
    EXPECT_EQ(hero.attackAnimations.at(0)->SoundCategory, "Axe");

    // Reached through the hero rather than by a lookup, which also proves that the id "SK" in its
    // skills list was resolved.
    const auto& skill = dynamic_cast<const Skill&>(*hero.skills.at(0));
    EXPECT_EQ(skill.title, "st");
    EXPECT_EQ(skill.description, "sd");
    EXPECT_EQ(skill.icon, "si");
    EXPECT_EQ(skill.usageScope, SkillUsageScope::Enemy);
    EXPECT_EQ(skill.coolDownTurns, 3);
    EXPECT_FLOAT_EQ(skill.coolDownIncreaseEachLevel, 0.5f);
    const SkillCastAnimationData& cast = *skill.castAnimation;
    EXPECT_EQ(cast.type, AnimationDataType::ChangeAnimationByClip);
    EXPECT_EQ(cast.animationActionState, 2);
    EXPECT_FLOAT_EQ(cast.animationDuration, 1.25f);
    // The clip's length (1.75) and the animation's duration (1.25) differ on purpose, as one is
    // easily mistaken for the other.
    EXPECT_EQ(cast.animationClip->name, "c");
    EXPECT_FLOAT_EQ(cast.animationClip->length, 1.75f);
    EXPECT_EQ(cast.castEffects->bodyEffect, db.assets.effects.Find("E"));
    EXPECT_TRUE(cast.castAtMapCenter);
    const SkillAttack& attack = skill.attacks.at(0);
    EXPECT_EQ(attack.attackScope, AttackScope::AllEnemies);
    EXPECT_FLOAT_EQ(attack.attackAnimation->hitDuration, 0.3f);
    EXPECT_FLOAT_EQ(attack.attackAnimation->hitDurationRate, 0.6f);
    EXPECT_EQ(attack.attackAnimation->damage, db.assets.damages.Find("D"));
    EXPECT_TRUE(attack.attackAnimation->isRangeAttack);
    EXPECT_EQ(attack.attackAnimation->SoundCategory, "Bow");
    // The numbers run from 1 to 7 with each base value followed by its per-level increase:
    // fixDamage 1 and 2, pAtk 3 and 4, mAtk 5 and 6, then hitCount 7. Mixing up a base with its
    // increase therefore fails.
    const SkillAttackDamage& hit = attack.attackDamage;
    EXPECT_FLOAT_EQ(hit.fixDamage, 1);
    EXPECT_FLOAT_EQ(hit.fixDamageIncreaseEachLevel, 2);
    EXPECT_FLOAT_EQ(hit.pAtkDamageRate, 3);
    EXPECT_FLOAT_EQ(hit.pAtkDamageRateIncreaseEachLevel, 4);
    EXPECT_FLOAT_EQ(hit.mAtkDamageRate, 5);
    EXPECT_FLOAT_EQ(hit.mAtkDamageRateIncreaseEachLevel, 6);
    EXPECT_EQ(hit.hitCount, 7);
    const SkillBuff& buff = *skill.buffs.at(0);
    EXPECT_EQ(buff.icon, "bi");
    EXPECT_EQ(buff.type, BuffType::Nerf);
    EXPECT_EQ(buff.buffEffects->bodyEffect, db.assets.effects.Find("E"));
    // Fractions such as 0.1 have no exact binary form, so they are compared with gtest's small
    // float tolerance instead of plain equality.
    EXPECT_FLOAT_EQ(buff.applyChance, 0.1f);
    EXPECT_FLOAT_EQ(buff.applyChanceIncreaseEachLevel, 0.2f);
    // The two attribute blocks set different members, hp in the base and blockDamageRate in the
    // increase, so reading one block into the other is caught.
    EXPECT_FLOAT_EQ(buff.attributes.hp, 1);
    EXPECT_FLOAT_EQ(buff.attributesIncreaseEachLevel.blockDamageRate, 2);
    EXPECT_FLOAT_EQ(buff.pAtkHealRate, 0.3f);
    EXPECT_FLOAT_EQ(buff.pAtkHealRateIncreaseEachLevel, 0.4f);
    EXPECT_FLOAT_EQ(buff.mAtkHealRate, 0.5f);
    EXPECT_FLOAT_EQ(buff.mAtkHealRateIncreaseEachLevel, 0.6f);
    EXPECT_EQ(buff.clearBuffs, 1);
    EXPECT_EQ(buff.clearNerfs, 2);
    EXPECT_TRUE(buff.isStun);
    EXPECT_EQ(buff.buffScope, BuffScope::AllAllies);
    EXPECT_EQ(buff.applyTurns, 3);
    EXPECT_FLOAT_EQ(buff.applyTurnsIncreaseEachLevel, 0.7f);

    const DamageData& damage = *db.assets.damages.Find("D");
    EXPECT_EQ(damage.hitEffects->floorEffect, db.assets.effects.Find("E"));
    EXPECT_FLOAT_EQ(damage.missileSpeed, 2);
    EXPECT_EQ(damage.spawnMode, SpawnMode::SpawnAtTarget);
    // The pack writes this mode as the number 1 but spawnMode above as a name, so both spellings
    // of an enum are covered.
    EXPECT_EQ(damage.hitSpawnMode, HitSpawnMode::HitAtFloor);
    EXPECT_FLOAT_EQ(damage.spawnOffsetY, 0.5f);
    EXPECT_EQ(damage.model, db.assets.models.Find("M"));
    const GameEffectData& effect = *db.assets.effects.Find("E");
    EXPECT_TRUE(effect.isLoop);
    EXPECT_FLOAT_EQ(effect.lifeTime, 1.5f);
    const EnvironmentData& environment = *db.assets.environments.Find("ENV");
    EXPECT_EQ(environment.environmentObjects.at(0), db.assets.models.Find("M"));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces. The comparison is Color's own ==, not the tolerant float check.
    EXPECT_EQ(environment.backgroundColor, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // The pack lists three components for this color; the fourth then has to come out as 1.
    EXPECT_EQ(environment.fogColor, (Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_TRUE(environment.Fog);

    const auto& sword = dynamic_cast<const EquipmentItem&>(*db.itemsById.Find("EQ"));
    EXPECT_FLOAT_EQ(sword.extraAttributes.critChance, 0.25f);
    EXPECT_EQ(sword.equippablePositions, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(sword.evolveInfo->evolveItem, &sword);
    EXPECT_EQ(db.itemsById.Find("MAT")->MaxStack(), 99);

    const auto& stage = dynamic_cast<const Stage&>(*db.stagesById.Find("S1"));
    EXPECT_EQ(stage.title, "sgt");
    EXPECT_EQ(stage.description, "sgd");
    EXPECT_EQ(stage.stageNumber, "1-1");
    EXPECT_EQ(stage.icon, "sgi");
    EXPECT_EQ(stage.stageNumberIntA, 31);
    // Unlike prices and amounts, this bonus may be negative.
    EXPECT_EQ(stage.foeLevelBonus, -2);
    EXPECT_EQ(stage.requireStamina, 32);
    // The minimum has to stay at or below the maximum when these numbers are changed, since a
    // range that is upside down is refused.
    EXPECT_EQ(stage.randomSoftCurrencyMinAmount, 33);
    EXPECT_EQ(stage.randomSoftCurrencyMaxAmount, 34);
    EXPECT_EQ(stage.rewardItems.at(0).amount, 35);
    EXPECT_FLOAT_EQ(stage.rewardItems.at(0).randomRate, 0.5f);
    EXPECT_EQ(stage.firstClearSoftCurrency, 46);
    EXPECT_EQ(stage.firstClearHardCurrency, 47);
    EXPECT_EQ(stage.firstClearItems.at(0).amount, 48);
    // S1 unlocks itself, so the entry must point back at this same stage.
    EXPECT_EQ(stage.unlockStages.at(0), &stage);
    EXPECT_EQ(stage.environment, &environment);
    EXPECT_TRUE(stage.waves.at(0).useRandomFoes);
    // Levels 36 and 37 tell the wave's own foes apart from those in the random set, whose weight
    // is 38.
    EXPECT_EQ(stage.waves.at(0).foes.at(0).level, 36);
    EXPECT_EQ(stage.waves.at(0).foes.at(0).character, &hero);
    EXPECT_EQ(stage.randomFoes.at(0).foes.at(0).level, 37);
    EXPECT_EQ(stage.randomFoes.at(0).randomWeight, 38);

    const LootBox& box = *db.lootBoxesById.Find("LB");
    EXPECT_EQ(box.title, "lt");
    EXPECT_EQ(box.description, "ld");
    EXPECT_EQ(box.icon, "li");
    EXPECT_FLOAT_EQ(box.iconScale, 2);
    EXPECT_FLOAT_EQ(box.moveIconY, 3);
    EXPECT_EQ(box.catrgoryNumber, 4);
    EXPECT_EQ(box.requirementType, LootBoxRequirementType::RequireHardCurrency);
    EXPECT_EQ(box.lootboxPacks.at(0).openAmount, 5);
    EXPECT_EQ(box.lootboxPacks.at(0).price, 6);
    // The amount is 7 and the weight 8, while the box's pack above uses 5 and 6, so no number of a
    // reward can pass for one of a pack.
    EXPECT_EQ(box.lootboxRewards.at(0).Amount(), 7);
    EXPECT_EQ(box.lootboxRewards.at(0).randomWeight, 8);
}

} // namespace
} // namespace qelmo
