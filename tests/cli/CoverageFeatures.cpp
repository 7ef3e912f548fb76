/*
 * Derives named features from skill definitions, lists the names that fights should show, and
 * scans fight logs for them. SkillPlans sorts each skill's features by the moment that proves
 * them: its use, its strike or the placing of a buff. FeatureLog then reads log lines in order,
 * works out which skill the current action used, and moves the matching plan's features into its
 * covered set, while contradictions go into its faults. Features are matched as plain strings, so
 * a name changed in the plans or the log reader must change in FeaturesToCover too. The reader
 * keeps a reference to the plans, which must outlive it.
 */
#include "CoverageFeatures.hpp"

#include "content/EnumNames.hpp"
#include "definitions/AnimationData.hpp"
#include "definitions/CalculationAttributes.hpp"
#include "definitions/Skill.hpp"
#include "definitions/SkillBuff.hpp"

#include <iterator>
#include <sstream>

namespace qelmo::testing {
namespace {

// The member's name as content spells it.
template <class E> std::string NameOf(E value) {
    for (const auto& member : EnumNames<E>::Names()) {
        if (member.value == value) {
            return std::string(member.name);
        }
    }
    // A value without a listed name yields a feature such as "buff scope ?", so it does not count
    // towards any listed scope or type.
    return "?";
}

// The features of one buff entry: its scope, its kind, the stats it changes and its ticks.
std::set<std::string> BuffFeatures(const SkillBuff& buff) {
    std::set<std::string> features = {"buff scope " + NameOf(buff.buffScope),
                                      "buff type " + NameOf(buff.type)};
    const CalculationAttributes stats = buff.GetAttributes(1);
    // Fields and FieldNames are parallel lists: index i must mean the same stat in both.
    const auto& fields = CalculationAttributes::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (stats.*fields[i] != 0) {
            features.insert(std::string("stat ") + CalculationAttributes::FieldNames()[i]);
            // Judged per stat, so a buff that gives +10 to one and -5 to another counts as both
            // raised and lowered.
            features.insert(stats.*fields[i] > 0 ? "a stat raised" : "a stat lowered");
        }
    }
    const float pRate = buff.GetPAtkHealRate(1);
    const float mRate = buff.GetMAtkHealRate(1);
    // The sign of the rate decides: positive heals, negative poisons, and zero adds no feature.
    // The two attack rates are judged separately, so one buff can do both.
    if (pRate != 0) {
        features.insert(pRate > 0 ? "heal by pAtk" : "poison by pAtk");
    }
    if (mRate != 0) {
        features.insert(mRate > 0 ? "heal by mAtk" : "poison by mAtk");
    }
    if ((stats.hp > 0 || stats.hpRate > 0) && (pRate > 0 || mRate > 0)) {
        features.insert("an hp buff that heals");
    }
    // PlanOf has already set aside chances of 0 or less, so this means a chance strictly between 0
    // and 1.
    if (buff.GetApplyChance(1) < 1) {
        features.insert("a buff that may not land");
    }
    if (buff.GetApplyTurns(1) == 0) {
        features.insert("a buff of no turns");
    }
    // Growth per level has to be read from the raw fields, since the values above are taken at
    // level 1 alone.
    if (buff.applyChanceIncreaseEachLevel != 0 || buff.applyTurnsIncreaseEachLevel != 0 ||
        buff.mAtkHealRateIncreaseEachLevel != 0 || buff.pAtkHealRateIncreaseEachLevel != 0 ||
        buff.attributesIncreaseEachLevel != CalculationAttributes{}) {
        features.insert("a buff level increase");
    }
    if (buff.buffEffects) {
        features.insert("buff effects");
    }
    return features;
}

std::string CoolDownFeature(int turns) {
    return turns == 0 ? "cool-down 0" : turns == 1 ? "cool-down 1" : "cool-down 2 or more";
}

// Sorts features by what the log must show before they count. Scope and cool-down need only a use,
// attack features need a strike, and a held buff's features wait until that buff is placed.
SkillPlan PlanOf(const Skill& skill) {
    SkillPlan plan;
    plan.coolDown = skill.GetCoolDownTurns(1);
    plan.attacks = !skill.attacks.empty();
    plan.whenUsed = {"usage scope " + NameOf(skill.usageScope), CoolDownFeature(plan.coolDown)};
    if (skill.coolDownIncreaseEachLevel != 0) {
        plan.whenUsed.insert("a cool-down level increase");
    }
    for (const SkillAttack& attack : skill.attacks) {
        plan.whenStruck.insert("attack scope " + NameOf(attack.attackScope));
        const SkillAttackDamage& damage = attack.attackDamage;
        if (damage.hitCount > 1) {
            plan.whenStruck.insert("a hit count above 1");
        }
        if (damage.GetFixDamage(1) != 0) {
            plan.whenStruck.insert("fixed damage");
        }
        if (damage.fixDamageIncreaseEachLevel != 0 || damage.pAtkDamageRateIncreaseEachLevel != 0 ||
            damage.mAtkDamageRateIncreaseEachLevel != 0) {
            plan.whenStruck.insert("a damage level increase");
        }
        if (attack.attackAnimation && attack.attackAnimation->damage) {
            plan.whenStruck.insert("a carrier");
        }
    }
    if (skill.attacks.size() > 1) {
        // Filed under strikes as well, so the skill being used is not enough to cover it.
        plan.whenStruck.insert("several attacks in one skill");
    }
    for (std::size_t i = 0; i < skill.buffs.size(); ++i) {
        if (!skill.buffs[i]) {
            // An empty entry still takes up its index: with an empty entry first and a buff
            // second, the buff's id ends in _1, not _0.
            plan.whenUsed.insert("an empty buff entry");
            continue;
        }
        const SkillBuff& buff = *skill.buffs[i];
        // The id is the skill id, an underscore and the entry's index, so the second entry of
        // SKILL_A is SKILL_A_1. FeatureLog::Buff takes it apart again at the last underscore.
        const std::string buffId = skill.id + "_" + std::to_string(i);
        if (buff.GetApplyChance(1) <= 0) {
            plan.neverPlaced.insert(buffId);
            // Such a buff leaves no placing to observe, so the use of its skill stands in as the
            // evidence.
            plan.whenUsed.insert("a buff that never lands");
        } else if (buff.GetApplyTurns(1) > 0) {
            // Both maps get the same key here, which lets FeatureLog::Buff check one and read the
            // other without a second test.
            plan.heldBuffTurns[buffId] = buff.GetApplyTurns(1);
            plan.whenPlaced[buffId] = BuffFeatures(buff);
        } else if (buff.GetApplyChance(1) >= 1) {
            // Never held, so never logged as placed: its single tick comes with every use.
            const std::set<std::string> features = BuffFeatures(buff);
            // Only a certain buff may be credited to the use. One with no turns and a chance of,
            // say, 0.5 gets no entry, because the use does not tell whether it landed.
            plan.whenUsed.insert(features.begin(), features.end());
        }
    }
    return plan;
}

} // namespace

// Entries that are not a Skill are skipped. The map is keyed by the database's id while buff ids
// are built from the skill's own id, so the two must agree for FeatureLog to find a plan from a
// placed buff.
std::map<std::string, SkillPlan> SkillPlans(const GameDatabase& database) {
    std::map<std::string, SkillPlan> plans;
    for (const auto& [id, definition] : database.assets.skills) {
        if (const auto* skill = dynamic_cast<const Skill*>(definition)) {
            plans[id] = PlanOf(*skill);
        }
    }
    return plans;
}

// Scopes, types and stats are taken from the name tables, so a value added there becomes required
// at once. The fixed strings below must match, letter for letter, those inserted by the plan and
// log code.
std::vector<std::string> FeaturesToCover() {
    std::vector<std::string> features;
    for (const auto& member : EnumNames<SkillUsageScope>::Names()) {
        features.push_back("usage scope " + std::string(member.name));
    }
    for (const auto& member : EnumNames<AttackScope>::Names()) {
        features.push_back("attack scope " + std::string(member.name));
    }
    for (const auto& member : EnumNames<BuffScope>::Names()) {
        features.push_back("buff scope " + std::string(member.name));
    }
    for (const auto& member : EnumNames<BuffType>::Names()) {
        features.push_back("buff type " + std::string(member.name));
    }
    for (const char* field : CalculationAttributes::FieldNames()) {
        features.push_back(std::string("stat ") + field);
    }
    for (const char* feature : {"a stat raised",
                                "a stat lowered",
                                "heal by pAtk",
                                "heal by mAtk",
                                "poison by pAtk",
                                "poison by mAtk",
                                "an hp buff that heals",
                                "a buff that may not land",
                                "a buff that never lands",
                                "a buff of no turns",
                                "an empty buff entry",
                                "a buff level increase",
                                "buff effects",
                                "cool-down 0",
                                "cool-down 1",
                                "cool-down 2 or more",
                                "a cool-down level increase",
                                "a hit count above 1",
                                "several attacks in one skill",
                                "fixed damage",
                                "a damage level increase",
                                "a carrier"}) {
        features.push_back(feature);
    }
    // What only the log shows.
    for (const char* event :
         {"heal", "poison", "buffEnd", "death", "plain hit", "critical", "blocked",
          "critical and blocked", "miss", "helper turn", "wave 3", "empty wave", "win", "lose"}) {
        // The covered set can hold more than this list asks for, such as "hit" or "wave 1".
        features.push_back(event);
    }
    return features;
}

// Each line must be a JSON object; a blank or malformed one throws. State carries over between
// calls, so a log that stops before its run's summary leaves its last wave open for the next call.
void FeatureLog::Read(const std::string& stage, const std::string& log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        Take(stage, nlohmann::json::parse(line));
    }
}

void FeatureLog::Take(const std::string& stage, const nlohmann::json& line) {
    if (line.contains("run")) {
        EndWave(stage); // a run's summary: the next run starts afresh
        // Reset only after EndWave, which still needs the number of the wave it closes. Zero means
        // no wave is open. Turn counts and last uses go together, as the one is measured against
        // the other.
        wave_ = 0;
        lastUse_.clear();
        turns_.clear();
        return;
    }
    const std::string ev = line["ev"].get<std::string>();
    if (ev == "wave") {
        // The finished wave is judged before wave_ changes; on a run's first wave, wave_ is still
        // 0 and no wave is judged.
        EndWave(stage);
        wave_ = line["wave"].get<int>();
        covered.insert("wave " + std::to_string(wave_));
        ForgetFoes();
    } else if (ev == "turn") {
        // The previous action can be settled only now, since its hits and buffs come on separate
        // lines after it.
        EndAction();
        const std::string unit = line["unit"].get<std::string>();
        // Counts this unit's own turns, the measure in which cool-downs are checked.
        ++turns_[unit];
        ++waveTurns_;
        Note(unit);
        if (unit == "PH") {
            covered.insert("helper turn");
        }
    } else if (ev == "action") {
        // The line does not supply a skill here, so it stays empty until Buff can tell it from a
        // buff id.
        action_ = {line["unit"].get<std::string>(), "", false};
        Note(line["target"]);
    } else if (ev == "buff") {
        Buff(line["id"].get<std::string>(), line["turns"].get<int>());
        Note(line["unit"]);
    } else if (ev == "hit" || ev == "miss") {
        ++waveStrikes_;
        // A strike by some other unit during the action counts for the wave but does not prove
        // that the acting unit's skill struck.
        if (line["attacker"] == action_.unit) {
            action_.struck = true;
        }
        Note(line["target"]);
        covered.insert(ev);
        if (ev == "hit") {
            const bool critical = line["critical"].get<bool>();
            const bool blocked = line["blocked"].get<bool>();
            // Each hit falls into exactly one of four classes, so a critical hit that is blocked
            // covers neither "critical" nor "blocked" alone.
            covered.insert(critical ? (blocked ? "critical and blocked" : "critical")
                                    : (blocked ? "blocked" : "plain hit"));
        }
    } else if (ev == "end") {
        covered.insert(line["result"].get<std::string>());
    } else {
        covered.insert(ev); // heal, poison, buffEnd, death
    }
}

// Checks a placed buff against its plan and uses it to identify the acting skill. That is the only
// way a skill becomes known, so one without a held buff is never recorded as used, nor are its use
// or strike features covered.
void FeatureLog::Buff(const std::string& id, int turns) {
    placedBuffs.insert(id);
    // Cutting at the last underscore keeps those within the skill id: SKILL_FIRE_2 gives
    // SKILL_FIRE.
    const std::string skill = id.substr(0, id.rfind('_'));
    const auto plan = plans_.find(skill);
    if (plan == plans_.end() || !plan->second.heldBuffTurns.contains(id)) {
        // Reached by an unknown skill, an index without a buff, a chance of 0 or a buff of no
        // turns. It stays in placedBuffs but covers nothing.
        faults.push_back(id + " was placed, but its definition cannot be held");
        return;
    }
    if (plan->second.heldBuffTurns.at(id) != turns) {
        // A wrong duration is noted as a fault, yet the buff still covers its features and
        // identifies the skill.
        faults.push_back(id + " was placed for " + std::to_string(turns) + " turns");
    }
    const std::set<std::string>& features = plan->second.whenPlaced.at(id);
    covered.insert(features.begin(), features.end());
    // Only the first buff of an action names the skill, so a skill placing three buffs counts as
    // one use. Buffs placed outside an action name none.
    if (action_.skill.empty() && !action_.unit.empty()) {
        action_.skill = skill;
        UseSkill(skill);
        skillsUsed.insert(skill);
        const std::set<std::string>& used = plan->second.whenUsed;
        covered.insert(used.begin(), used.end());
    }
}

// Compares the unit's current turn with its last use of the skill. With cool-down 3 and a use on
// turn 2, turn 4 gives a gap of 2 and a fault, while turn 5 gives 3 and counts as reused when
// ready. Cool-downs of 0 and 1 are left out of that set, as use on consecutive turns already
// satisfies them.
void FeatureLog::UseSkill(const std::string& skill) {
    const int turn = turns_[action_.unit];
    const int coolDown = plans_.at(skill).coolDown;
    const auto key = std::make_pair(action_.unit, skill);
    if (const auto last = lastUse_.find(key); last != lastUse_.end()) {
        const int gap = turn - last->second;
        if (gap < coolDown) {
            faults.push_back(skill + " used again after " + std::to_string(gap) +
                             " turns, cool-down " + std::to_string(coolDown));
        }
        if (gap == coolDown && coolDown >= 2) {
            reusedWhenReady.insert(skill);
        }
    }
    // Stored even after a fault, so the next gap is measured from the latest use.
    lastUse_[key] = turn;
}

// Strike features need both a known skill and a strike, and either may be logged first, so they
// are joined here once the action is over. The reset makes a repeated call harmless.
void FeatureLog::EndAction() {
    if (!action_.skill.empty() && action_.struck) {
        skillsThatStruck.insert(action_.skill);
        const std::set<std::string>& struck = plans_.at(action_.skill).whenStruck;
        covered.insert(struck.begin(), struck.end());
    }
    action_ = {};
}

void FeatureLog::EndWave(const std::string& stage) {
    EndAction();
    // A wave of nobody: one unit of the team takes a turn that strikes nothing.
    if (wave_ > 0 && waveTurns_ == 1 && waveStrikes_ == 0 && waveFoes_.empty()) {
        covered.insert("empty wave");
    }
    // STAGE_C1's second and third waves draw a group of three foes or one of two.
    if (stage == "STAGE_C1" && wave_ >= 2 && !waveFoes_.empty()) {
        // The set is sorted, so the same foes always give the same text, whatever order they
        // appeared in. Only foes that acted or were named as a unit or target are in it.
        std::string lineUp;
        for (const std::string& foe : waveFoes_) {
            lineUp += foe;
        }
        drawnLineUps.insert(lineUp);
    }
    // Cleared last, because the checks above read the totals of the wave being closed.
    waveTurns_ = 0;
    waveStrikes_ = 0;
    waveFoes_.clear();
}

// Drops the turn counts and last uses of foes only. The team's entries stay, so its cool-downs are
// checked across waves.
void FeatureLog::ForgetFoes() {
    // New foes take the slots: a slot's name no longer means the same unit.
    for (auto use = lastUse_.begin(); use != lastUse_.end();) {
        // Erasing returns the next entry, which keeps the loop valid while it removes.
        use = use->first.first.starts_with("F") ? lastUse_.erase(use) : std::next(use);
    }
    for (auto turns = turns_.begin(); turns != turns_.end();) {
        turns = turns->first.starts_with("F") ? turns_.erase(turns) : std::next(turns);
    }
}

// Records foes, told by a leading F. Values that are not strings are ignored, so callers can pass
// a target field without checking its kind.
void FeatureLog::Note(const nlohmann::json& unit) {
    if (unit.is_string() && unit.get<std::string>().starts_with("F")) {
        waveFoes_.insert(unit.get<std::string>());
    }
}

} // namespace qelmo::testing
