// Levels of the foes a wave spawns. They follow the stage's ordinal and the foe's slot; the
// level written in the stage's foe entry is not used.
#pragma once

namespace qelmo {

/// Level of the foe in `slot` (0-based) of a stage whose `stageNumberIntA` is `stageNumber`:
/// slot + 1 + B, where t = trunc(stageNumber x 0.3) and B = t below stage 15, 2t from 15 on.
int FoeLevel(int stageNumber, int slot);

} // namespace qelmo
