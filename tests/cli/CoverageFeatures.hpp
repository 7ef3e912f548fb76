// What the coverage pack's fights are meant to show, and what their logs do show: the
// features of the content format each skill of a pack brings into a fight (at the level
// units use skills at, 1), and a reader of `sim --log` lines that collects the features it
// sees and anything that contradicts the pack's definitions.
#pragma once

#include "definitions/GameDatabase.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qelmo::testing {

/// One skill's features: those it shows once it is seen used (and, for its attacks, once
/// they strike), and those each of its held buffs shows once it is placed.
struct SkillPlan {
    int coolDown = 0;
    bool attacks = false;
    std::set<std::string> whenUsed;
    std::set<std::string> whenStruck;
    std::map<std::string, int> heldBuffTurns; // buff id -> turns, for buffs that can be held
    std::map<std::string, std::set<std::string>> whenPlaced; // buff id -> its features
    std::set<std::string> neverPlaced;                       // buff ids whose chance is 0
};

/// The plan of every skill the pack declares, by id.
std::map<std::string, SkillPlan> SkillPlans(const GameDatabase& database);

/// What the coverage pack is there to cover: every scope, every stat a buff can change,
/// heals and poisons, cool-downs, hits of every kind, empty waves, a helper, wins and losses.
std::vector<std::string> FeaturesToCover();

/// Reads the log lines of fights, run after run, and gathers what happened in them.
class FeatureLog {
public:
    explicit FeatureLog(const std::map<std::string, SkillPlan>& plans) : plans_(plans) {}

    std::set<std::string> placedBuffs;
    std::set<std::string> skillsUsed;
    std::set<std::string> skillsThatStruck; // the acting unit hit or missed in the action
    std::set<std::string> covered;          // features seen: "heal", "attack scope ...", ...
    std::set<std::string> drawnLineUps;     // foe slots of STAGE_C1's drawn waves
    std::vector<std::string> faults;        // what contradicts the pack's definitions
    std::set<std::string> reusedWhenReady;  // skills used again the turn they were ready

    /// The `--log` lines of one sim of `stage`, closing summary left out.
    void Read(const std::string& stage, const std::string& log);

private:
    struct Action {
        std::string unit;
        std::string skill; // known from the first buff it places
        bool struck = false;
    };

    void Take(const std::string& stage, const nlohmann::json& line);
    void Buff(const std::string& id, int turns);
    void UseSkill(const std::string& skill);
    void EndAction();
    void EndWave(const std::string& stage);
    void ForgetFoes();
    void Note(const nlohmann::json& unit);

    const std::map<std::string, SkillPlan>& plans_;
    int wave_ = 0;
    int waveTurns_ = 0;
    int waveStrikes_ = 0;
    std::set<std::string> waveFoes_;
    Action action_;
    std::map<std::string, int> turns_;
    std::map<std::pair<std::string, std::string>, int> lastUse_;
};

} // namespace qelmo::testing
