// Errors about values that load but would break the game: numbers the rules take as never
// negative (prices, costs, amounts), and sizes beyond limits set far above any real game,
// past which one request or one fight could run without end. The limits are listed in
// docs/content-format.md.
#include "content/ContentBuilder.hpp"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

namespace qelmo {

namespace {

constexpr int kMaxLevel = 1'000;
// Compared with a stage's stageNumberIntA only. Foe levels, the bonus and wave counts have limits
// of their own.
constexpr int kMaxStageOrdinal = 1'000;
constexpr int kMaxUnits = 1'000'000;
constexpr int kMaxDraws = 1'000;
// Counts stored item records, not units: 1,000 units in stacks of 100 are 10 records. Sums and
// products are compared with it, so it is 64 bits wide like they are.
constexpr std::int64_t kMaxGrantRecords = 1'000;
constexpr std::size_t kMaxSkills = 64;
constexpr std::size_t kMaxSkillParts = 64;
constexpr std::size_t kMaxWaves = 100;
constexpr std::size_t kMaxFoes = 64;
// Shared by the foe groups of a stage and the rewards of a loot box.
constexpr std::size_t kMaxDrawEntries = 1'000;
constexpr int kMaxHitCount = 100;
constexpr float kMaxParticles = 1'000;
constexpr float kMaxParticleSeconds = 60;
// A fight waits out every animation, flight and effect; longer ones would stretch one fight
// past any bound.
constexpr float kMaxSeconds = 60;
// Flight time grows as speed falls, so a floor on speed is what bounds the wait for a missile.
constexpr float kMinMissileSpeed = 1;

// The item records `amount` units need: one per full or partial stack.
std::int64_t RecordsFor(const ItemAmount& amount) {
    // An empty reference, or an amount of zero or less, counts as no records, so callers can sum
    // whole lists without filtering them first.
    if (amount.item == nullptr || amount.amount <= 0) {
        return 0;
    }
    // The floor of 1 keeps the division below defined even when an item reports a stack size of 0.
    // The 64-bit type lets the sum in the next line pass the int range without overflowing.
    const std::int64_t stack = std::max(1, amount.item->MaxStack());
    // Division rounded up: 25 units in stacks of 10 give (25 + 9) / 10 = 3 records, and 20 units
    // give 29 / 10 = 2.
    return (std::int64_t{amount.amount} + stack - 1) / stack;
}

} // namespace

// The checks in this file report through here. Checking carries on afterwards, so later code must
// still cope with the value just refused. The location's file is dereferenced, so it must be set.
void ContentBuilder::Refuse(const Location& where, const std::string& text) {
    report_.Error(where.file->name, where.path, text);
}

// Both ends are allowed values. At most one error is reported per call, and the value itself is
// never clamped or changed.
void ContentBuilder::CheckRange(const Location& where, double value, double lowest,
                                double highest) {
    const auto shown = [](double number) {
        // With the stream's default precision of 6, a limit of 1000000 would print as 1e+06; 15
        // digits keep it readable and still print 0.5 without trailing zeros.
        std::ostringstream text;
        text << std::setprecision(15) << number;
        return text.str();
    };
    if (value < lowest) {
        // A lower bound of 0 gets the same wording as CheckNotNegative. Other bounds name the
        // numbers, such as "must be at least 1, found 0".
        Refuse(where, lowest == 0
                          ? "must not be negative"
                          : "must be at least " + shown(lowest) + ", found " + shown(value));
    } else if (value > highest) {
        Refuse(where, "may be at most " + shown(highest) + ", found " + shown(value));
    }
}

// For values with no upper limit, such as prices. Zero passes, so something may be free.
void ContentBuilder::CheckNotNegative(const Location& where, double value) {
    if (value < 0) {
        Refuse(where, "must not be negative");
    }
}

void ContentBuilder::CheckSize(const Location& where, std::size_t size, std::size_t limit,
                               const char* what) {
    if (size > limit) {
        Refuse(where, "has " + std::to_string(size) + " " + what + "; at most " +
                          std::to_string(limit) + " are allowed");
    }
}

// Looks at the amount alone, and zero passes. How many records the amount turns into depends on
// the item and is judged separately, by RecordsFor and CheckGrant.
void ContentBuilder::CheckAmount(const Location& where, const ItemAmount& amount) {
    CheckRange(where.Child("amount"), amount.amount, 0, kMaxUnits);
}

// Only the two end values are checked, each reported under its own key so the message points at
// the number to change.
void ContentBuilder::CheckCurve(const Location& where, const Int32Attribute& curve) {
    CheckNotNegative(where.Child("minValue"), curve.minValue);
    CheckNotNegative(where.Child("maxValue"), curve.maxValue);
}

// Takes the total for everything handed out in one go, so callers must add up the records first;
// checking entry by entry would let many small entries pass the limit together.
void ContentBuilder::CheckGrant(const Location& where, std::int64_t records) {
    if (records > kMaxGrantRecords) {
        Refuse(where, "gives " + std::to_string(records) + " item records at once; at most " +
                          std::to_string(kMaxGrantRecords) + " are allowed");
    }
}

// An animation is optional, so null passes. The errors are placed under the path of the definition
// that uses the animation, which the caller supplies.
void ContentBuilder::CheckAnimation(const Location& where, const AnimationData* animation) {
    if (animation == nullptr) {
        return;
    }
    CheckRange(where.Child("animationDuration"), animation->animationDuration, 0, kMaxSeconds);
    if (animation->animationClip) {
        CheckRange(where.Child("animationClip").Child("length"), animation->animationClip->length,
                   0, kMaxSeconds);
    }
    // The hit fields exist only on attack animations; for other kinds the duration checks above
    // are the whole test. The rate is a fraction, hence 0 to 1.
    if (const auto* attack = dynamic_cast<const BaseAttackAnimationData*>(animation)) {
        CheckRange(where.Child("hitDuration"), attack->hitDuration, 0, kMaxSeconds);
        CheckRange(where.Child("hitDurationRate"), attack->hitDurationRate, 0, 1);
    }
}

// Run this after ResolveReferences: the grant, equipment and animation checks follow pointers that
// are filled in there, and a slot that is still null is counted as nothing or skipped.
void ContentBuilder::CheckLimits(const PackFiles& pack) {
    CheckDatabaseLimits(pack);
    for (const auto& [id, item] : items_.byId) {
        CheckItemLimits(*item);
    }
    for (const auto& [id, tier] : tiers_.byId) {
        const Location where = OriginOf(tier);
        CheckRange(where.Child("maxLevel"), tier->maxLevel, 0, kMaxLevel);
        CheckNotNegative(where.Child("evolvePrice"), tier->evolvePrice);
        CheckCurve(where.Child("expTable"), tier->expTable);
        CheckCurve(where.Child("sellPriceTable"), tier->sellPriceTable);
        CheckCurve(where.Child("levelUpPriceTable"), tier->levelUpPriceTable);
        CheckCurve(where.Child("rewardExpTable"), tier->rewardExpTable);
    }
    for (const auto& [id, stage] : stages_.byId) {
        CheckStageLimits(*stage);
    }
    for (const auto& [id, box] : lootBoxes_.byId) {
        CheckLootBoxLimits(*box);
    }
    for (const auto& [id, skill] : skills_.byId) {
        CheckSkillLimits(*skill);
    }
    for (const auto& [id, damage] : damages_.byId) {
        // Zero is a valid setting meaning no flight, so only the gap between 0 and the minimum is
        // refused here: 0.5 fails, while 0 and 1 pass.
        if (damage->missileSpeed > 0 && damage->missileSpeed < kMinMissileSpeed) {
            Refuse(OriginOf(damage).Child("missileSpeed"),
                   "must be 0 (no flight) or at least 1, found " +
                       std::to_string(damage->missileSpeed));
        }
    }
    for (const auto& [id, effect] : effects_.byId) {
        CheckRange(OriginOf(effect).Child("lifeTime"), effect->lifeTime, 0, kMaxSeconds);
        // Particles are optional; an effect without them has only its lifeTime to check.
        if (!effect->particles) {
            continue;
        }
        const Location where = OriginOf(effect).Child("particles");
        CheckRange(where.Child("rate"), effect->particles->rate, 0, kMaxParticles);
        CheckRange(where.Child("burst"), effect->particles->burst, 0, kMaxParticles);
        CheckRange(where.Child("lifetime"), effect->particles->lifetime, 0, kMaxParticleSeconds);
    }
}

void ContentBuilder::CheckDatabaseLimits(const PackFiles& pack) {
    // Gives the place where the pack wrote a field, or null when it left the field out. The values
    // themselves come from the database, so a field is checked only if the pack set it, and a
    // default is never blamed on the pack.
    const auto field = [&pack](const char* name) -> const Location* {
        const PackValue* value = pack.Field(name);
        return value == nullptr ? nullptr : &value->where;
    };
    if (const Location* where = field("playerMaxLevel")) {
        CheckRange(*where, database_.playerMaxLevel, 0, kMaxLevel);
    }
    // The second condition is needed because the table can be unset even though the pack has the
    // field.
    if (const Location* where = field("playerExpTable"); where && database_.playerExpTable) {
        CheckCurve(*where, *database_.playerExpTable);
    }
    if (const Location* where = field("revivePrice")) {
        CheckNotNegative(*where, database_.revivePrice);
    }
    // Pairs each field name with the currency it fills, so one loop can find both the location and
    // the value.
    const std::pair<const char*, const Currency*> currencies[] = {
        {"softCurrency", &database_.softCurrency},
        {"hardCurrency", &database_.hardCurrency},
        {"hardCurrency1", &database_.hardCurrency1},
    };
    for (const auto& [name, currency] : currencies) {
        if (const Location* where = field(name)) {
            CheckNotNegative(where->Child("startAmount"), currency->startAmount);
        }
    }
    if (const Location* where = field("stageStamina")) {
        CheckCurve(where->Child("maxAmountTable"), database_.stageStamina.maxAmountTable);
        CheckNotNegative(where->Child("recoverDuration"), database_.stageStamina.recoverDuration);
    }

    // A new account's start items and characters are one grant.
    const std::vector<PackValue>& startItems = pack.Array("startItems");
    std::int64_t records = 0;
    // The two lists are matched by index, one for the location and one for the value, so the loop
    // stops at the end of the shorter one.
    for (std::size_t i = 0; i < startItems.size() && i < database_.startItems.size(); ++i) {
        CheckAmount(startItems[i].where, database_.startItems[i]);
        records += RecordsFor(database_.startItems[i]);
    }
    // A character takes one record each, with no stacking. Empty slots hand out nothing and are
    // not counted.
    records += static_cast<std::int64_t>(
        std::count_if(database_.startCharacters.begin(), database_.startCharacters.end(),
                      [](const CharacterItem* character) { return character != nullptr; }));
    const std::vector<PackValue>& startCharacters = pack.Array("startCharacters");
    // Prefers the first start item, then the first start character. With neither list written in
    // the pack there is no location to report at, and no grant check is made.
    if (const PackValue* first = !startItems.empty()        ? &startItems.front()
                                 : !startCharacters.empty() ? &startCharacters.front()
                                                            : nullptr) {
        // Named at the list that starts the grant, not at one of its entries.
        const std::string& path = first->where.path;
        // Cuts the index off the entry's path, so one ending in "startItems/0" ends in
        // "startItems".
        CheckGrant(Location{first->where.file, path.substr(0, path.rfind('/'))}, records);
    }

    CheckStartEquipment(pack);
    if (const Location* where = field("helperLevelRange")) {
        CheckRange(*where, database_.helperLevelRange, 0, kMaxLevel);
    }

    const std::vector<PackValue>& fakePlayers = pack.Array("fakePlayers");
    for (std::size_t i = 0; i < fakePlayers.size() && i < database_.fakePlayers.size(); ++i) {
        const FakePlayer& fake = database_.fakePlayers[i];
        CheckRange(fakePlayers[i].where.Child("level"), fake.level, 0, kMaxLevel);
        CheckRange(fakePlayers[i].where.Child("mainCharacterLevel"), fake.mainCharacterLevel, 0,
                   kMaxLevel);
    }
}

// Each worn piece must be a start item a start character can wear, and no more pieces of a
// kind may be worn than the start items hand out, or sign-up would look for a piece that
// is not there.
void ContentBuilder::CheckStartEquipment(const PackFiles& pack) {
    const std::vector<PackValue>& entries = pack.Array("startEquipment");
    // Units of each start item not yet worn. Several startItems entries for the same item add up.
    std::map<const BaseItem*, std::int64_t> left;
    for (const ItemAmount& start : database_.startItems) {
        if (start.item != nullptr) {
            left[start.item] += start.amount;
        }
    }
    // Positions already filled, per character, so two characters can use the same position but one
    // character cannot use it twice.
    std::set<std::pair<const CharacterItem*, std::string>> taken;
    for (std::size_t i = 0; i < entries.size() && i < database_.startEquipment.size(); ++i) {
        const StartEquipment& entry = database_.startEquipment[i];
        const Location& where = entries[i].where;
        if (entry.equipment == nullptr || entry.character == nullptr) {
            Refuse(where, "names no equipment or no character");
            // The checks below dereference both pointers, so an incomplete entry must stop here.
            // It uses up no piece and no position.
            continue;
        }
        // An item missing from the map starts at 0 and is refused. The count is compared before it
        // drops: with two pieces handed out, three entries see 2, 1 and 0, and only the third is
        // an error.
        if (left[entry.equipment]-- <= 0) {
            Refuse(where.Child("equipment"),
                   "\"" + entry.equipment->Id() + "\" is not left among the startItems");
        }
        const auto& starters = database_.startCharacters;
        if (std::find(starters.begin(), starters.end(), entry.character) == starters.end()) {
            Refuse(where.Child("character"),
                   "\"" + entry.character->Id() + "\" is not among the startCharacters");
        }
        const auto& positions = entry.equipment->equippablePositions;
        // The search also claims: emplace succeeds only for a position not yet taken, which ends
        // the search with that position reserved. Entries are therefore served in pack order, each
        // getting its first free position, and equipment with no positions finds none.
        const auto free = std::find_if(positions.begin(), positions.end(), [&](const auto& at) {
            return taken.emplace(entry.character, at).second;
        });
        if (free == positions.end()) {
            Refuse(where.Child("equipment"), "\"" + entry.equipment->Id() +
                                                 "\" has no position left on \"" +
                                                 entry.character->Id() + "\"");
        }
    }
}

void ContentBuilder::CheckItemLimits(const BaseItem& item) {
    const Location where = OriginOf(&item);
    CheckRange(where.Child("maxStack"), item.maxStack, 1, INT32_MAX);
    const auto* actor = dynamic_cast<const BaseActorItem*>(&item);
    if (actor == nullptr) {
        return;
    }
    CheckNotNegative(where.Child("fixSellPrice"), actor->fixSellPrice);
    CheckNotNegative(where.Child("fixLevelUpPrice"), actor->fixLevelUpPrice);
    CheckNotNegative(where.Child("fixRewardExp"), actor->fixRewardExp);
    // Null unless the item evolves with materials of its own.
    if (const SpecificItemEvolve* evolve = actor->GetSpecificItemEvolve()) {
        const Location materials = where.Child("evolveInfo").Child("requiredMaterials");
        for (std::size_t i = 0; i < evolve->requiredMaterials.size(); ++i) {
            CheckAmount(materials.Index(i), evolve->requiredMaterials[i]);
        }
    }
    if (const auto* character = dynamic_cast<const CharacterItem*>(&item)) {
        // Only the number of skills is limited here; their contents are checked once per skill in
        // CheckSkillLimits, however many characters share them.
        CheckSize(where.Child("skills"), character->skills.size(), kMaxSkills, "skills");
        for (std::size_t i = 0; i < character->attackAnimations.size(); ++i) {
            CheckAnimation(where.Child("attackAnimations").Index(i),
                           character->attackAnimations[i]);
        }
    }
}

void ContentBuilder::CheckStageLimits(const BaseStage& baseStage) {
    const Location where = OriginOf(&baseStage);
    CheckNotNegative(where.Child("requireStamina"), baseStage.requireStamina);
    // Foe levels grow with the stage's ordinal.
    CheckRange(where.Child("stageNumberIntA"), baseStage.stageNumberIntA, 0, kMaxStageOrdinal);
    CheckNotNegative(where.Child("randomSoftCurrencyMinAmount"),
                     baseStage.randomSoftCurrencyMinAmount);
    // With the minimum already held at zero or more, this also keeps the maximum from being
    // negative. Equal values pass and give a fixed amount.
    if (baseStage.randomSoftCurrencyMaxAmount < baseStage.randomSoftCurrencyMinAmount) {
        Refuse(where.Child("randomSoftCurrencyMaxAmount"),
               "must not be below randomSoftCurrencyMinAmount");
    }
    // Added up over the whole list, as if every reward were given together: two entries of 600
    // units that do not stack pass one by one but make 1,200 records and are refused.
    std::int64_t records = 0;
    for (std::size_t i = 0; i < baseStage.rewardItems.size(); ++i) {
        CheckAmount(where.Child("rewardItems").Index(i), baseStage.rewardItems[i]);
        records += RecordsFor(baseStage.rewardItems[i]);
    }
    CheckGrant(where.Child("rewardItems"), records);
    CheckNotNegative(where.Child("firstClearSoftCurrency"), baseStage.firstClearSoftCurrency);
    CheckNotNegative(where.Child("firstClearHardCurrency"), baseStage.firstClearHardCurrency);
    // Counted apart from rewardItems, so each of the two lists may reach the record limit by
    // itself.
    std::int64_t firstClearRecords = 0;
    for (std::size_t i = 0; i < baseStage.firstClearItems.size(); ++i) {
        CheckAmount(where.Child("firstClearItems").Index(i), baseStage.firstClearItems[i]);
        firstClearRecords += RecordsFor(baseStage.firstClearItems[i]);
    }
    CheckGrant(where.Child("firstClearItems"), firstClearRecords);

    // Waves, random foes and the level bonus belong to Stage; other stage kinds are finished at
    // this point.
    const auto* stage = dynamic_cast<const Stage*>(&baseStage);
    if (stage == nullptr) {
        return;
    }
    // Fixed waves and random groups hold the same kind of foe list, so both go through the same
    // size and level limits.
    const auto checkFoes = [this](const Location& at, const std::vector<StageFoe>& foes) {
        CheckSize(at, foes.size(), kMaxFoes, "foes");
        for (std::size_t i = 0; i < foes.size(); ++i) {
            CheckRange(at.Index(i).Child("level"), foes[i].level, 0, kMaxLevel);
        }
    };
    // A bonus past the level limit would make foes no content can beat or grow into.
    CheckRange(where.Child("foeLevelBonus"), stage->foeLevelBonus, -kMaxLevel, kMaxLevel);
    CheckSize(where.Child("waves"), stage->waves.size(), kMaxWaves, "waves");
    for (std::size_t i = 0; i < stage->waves.size(); ++i) {
        checkFoes(where.Child("waves").Index(i).Child("foes"), stage->waves[i].foes);
    }
    CheckSize(where.Child("randomFoes"), stage->randomFoes.size(), kMaxDrawEntries, "groups");
    for (std::size_t i = 0; i < stage->randomFoes.size(); ++i) {
        checkFoes(where.Child("randomFoes").Index(i).Child("foes"), stage->randomFoes[i].foes);
    }
}

void ContentBuilder::CheckLootBoxLimits(const LootBox& box) {
    const Location where = OriginOf(&box);
    // The most records a single draw can give. It has to be known before the packs are checked, so
    // the rewards are gone through first.
    std::int64_t largestReward = 0;
    for (std::size_t i = 0; i < box.lootboxRewards.size(); ++i) {
        const ItemAmount& reward = box.lootboxRewards[i].rewardItem;
        CheckAmount(where.Child("lootboxRewards").Index(i).Child("rewardItem"), reward);
        largestReward = std::max(largestReward, RecordsFor(reward));
    }
    CheckSize(where.Child("lootboxRewards"), box.lootboxRewards.size(), kMaxDrawEntries, "rewards");
    for (std::size_t i = 0; i < box.lootboxPacks.size(); ++i) {
        const LootBoxPack& pack = box.lootboxPacks[i];
        const Location at = where.Child("lootboxPacks").Index(i);
        CheckNotNegative(at.Child("price"), pack.price);
        CheckRange(at.Child("openAmount"), pack.openAmount, 0, kMaxDraws);
        // An openAmount outside the range was reported just above, so this avoids a second error
        // for the same number.
        if (pack.openAmount > 0 && pack.openAmount <= kMaxDraws) {
            // Assumes the worst case, where each draw lands on the largest reward: 10 draws of a
            // 3-record reward count as 30. With a 2-record reward, 500 draws just fit and 501 are
            // refused.
            CheckGrant(at.Child("openAmount"), pack.openAmount * largestReward);
        }
    }
}

void ContentBuilder::CheckSkillLimits(const BaseSkill& baseSkill) {
    // Only Skill has the parts checked below, so other kinds of skill pass without any check.
    const auto* skill = dynamic_cast<const Skill*>(&baseSkill);
    if (skill == nullptr) {
        return;
    }
    const Location where = OriginOf(skill);
    CheckAnimation(where.Child("castAnimation"), skill->castAnimation);
    // The name is both the label of the pair and the key in the pack, so the error path points at
    // the right list.
    for (const auto& [name, size] :
         {std::pair{"attacks", skill->attacks.size()}, std::pair{"buffs", skill->buffs.size()}}) {
        CheckSize(where.Child(name), size, kMaxSkillParts, "entries");
    }
    for (std::size_t i = 0; i < skill->attacks.size(); ++i) {
        const Location attack = where.Child("attacks").Index(i);
        // Hits are limited per attack, so together with the limit on attacks a skill can reach at
        // most 64 times 100 hits.
        CheckRange(attack.Child("attackDamage").Child("hitCount"),
                   skill->attacks[i].attackDamage.hitCount, 0, kMaxHitCount);
        CheckAnimation(attack.Child("attackAnimation"), skill->attacks[i].attackAnimation);
    }
}

} // namespace qelmo
