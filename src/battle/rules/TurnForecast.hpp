// Who acts in the coming turns, worked out by repeating the fight's own walk (TurnOrder) on
// copies of the counts. It foresees what the rule alone decides: counts growing by speed,
// the acting unit starting again from 0, and buffs running out at the start of their
// receiver's turns. It cannot foresee what the actions will do (hits, deaths, new buffs),
// so it is worked out again whenever the fight moves on.
#pragma once

#include <vector>

namespace qelmo {

struct ForecastUnit {
    int count = 0; // the unit's currentTimeCount now
    bool alive = false;
    /// Total speed once k more of the unit's own turns have begun, for k = 0, 1, …; the
    /// last entry holds from then on. An empty list counts as speed 0.
    std::vector<float> speeds;
};

class TurnForecast {
public:
    /// The indices into `units` of the next `turns` units to act, first to act first. The
    /// unit at `active` (or -1 for none) holds the turn now: as in the fight, its count
    /// starts again from 0 before the next walk. Fewer entries when nobody is alive.
    static std::vector<int> Next(std::vector<ForecastUnit> units, int active, int turns);
};

} // namespace qelmo
