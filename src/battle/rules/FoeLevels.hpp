// Levels of the foes a wave spawns. They follow the stage's ordinal and the foe's slot; the
// level written in the stage's foe entry is not used.
#pragma once

#include "definitions/Stage.hpp"

#include <vector>

namespace qelmo {

/// Level of the foe in `slot` (0-based) of a stage whose `stageNumberIntA` is `stageNumber`:
/// slot + 1 + B, where t = trunc(stageNumber x 0.3) and B = t below stage 15, 2t from 15 on.
int FoeLevel(int stageNumber, int slot);

/// The level a foe in `slot` of `stage` fights at: the ordinal's level plus the stage's
/// `foeLevelBonus`, never below 1.
int FoeLevel(const Stage& stage, int slot);

/// Every foe the stage can field, at the level it fights at: wave by wave, a wave of random
/// groups with every foe of every group; a foe at the same level is listed once, where it
/// first comes.
std::vector<StageFoePreview> FoesAsFought(const Stage& stage);

} // namespace qelmo
