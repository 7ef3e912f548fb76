/*
 * Works out what a skill offers at a given level: its buffs as base pointers and its cool-down in
 * turns.
 */
#include "definitions/Skill.hpp"

#include "definitions/IntRange.hpp"

#include <cstdint>

namespace qelmo {

std::vector<const BaseSkillBuff*> Skill::GetBuffs() const {
    std::vector<const BaseSkillBuff*> result;
    result.reserve(buffs.size());
    for (const std::optional<SkillBuff>& buff : buffs) {
        // These pointers refer into this skill's own list, so changing buffs can leave them
        // dangling.
        result.push_back(buff ? &*buff : nullptr);
    }
    return result;
}

int Skill::GetCoolDownTurns(int level) const {
    const int increase = TruncateToInt(coolDownIncreaseEachLevel * static_cast<float>(level));
    // Summing in 64 bits keeps the addition from overflowing before the clamp.
    return ClampToInt(static_cast<std::int64_t>(coolDownTurns) + increase);
}

} // namespace qelmo
