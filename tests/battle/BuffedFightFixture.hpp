// A fight full of changing stats, for checks that follow a whole fight: a team of unequal
// speeds with a haste for all allies and a heal over time, against two waves of foes that
// slow and poison their targets. Every skill places its buffs for sure, so a seeded fight
// sees many buffs come and go.
#pragma once

#include "BattleFixture.hpp"

namespace qelmo::testing {

class BuffedFightFixture : public BattleFixture {
protected:
    BuffedFightFixture();

    Stage* buffedStage = nullptr;

private:
    Skill& BuffSkill(const std::string& id, const std::string& title, SkillUsageScope usage,
                     BuffScope scope, int turns, int coolDown);
};

} // namespace qelmo::testing
