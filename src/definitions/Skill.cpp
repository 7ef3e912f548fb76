#include "definitions/Skill.hpp"

namespace qelmo {

std::vector<const BaseSkillBuff*> Skill::GetBuffs() const {
    std::vector<const BaseSkillBuff*> result;
    result.reserve(buffs.size());
    for (const std::optional<SkillBuff>& buff : buffs) {
        result.push_back(buff ? &*buff : nullptr);
    }
    return result;
}

int Skill::GetCoolDownTurns(int level) const {
    return coolDownTurns + static_cast<int>(coolDownIncreaseEachLevel * static_cast<float>(level));
}

} // namespace qelmo
