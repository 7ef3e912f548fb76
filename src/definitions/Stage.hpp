// A stage of waves: fixed foes per wave, or a group drawn from the stage's random pool.
#pragma once

#include "definitions/BaseStage.hpp"

#include <vector>

namespace qelmo {

class RandomSource;
struct EnvironmentData;

struct StageFoe {
    const CharacterItem* character = nullptr;
    int level = 0;
};

struct StageWave {
    /// The wave's foes are one group drawn from the stage's `randomFoes`.
    bool useRandomFoes = false;
    std::vector<StageFoe> foes;
};

struct StageRandomFoe {
    std::vector<StageFoe> foes;
    int randomWeight = 0;
};

class Stage final : public BaseStage {
public:
    const EnvironmentData* environment = nullptr;
    std::vector<StageWave> waves;
    std::vector<StageRandomFoe> randomFoes;
    /// Added to the fight level of every foe of the stage, so one stage can be made harder
    /// or easier than its ordinal alone makes it (0: the ordinal's levels).
    int foeLevelBonus = 0;

    /// Every foe that can appear: the random groups first, levelled from the stage number,
    /// then the fixed wave foes; a later foe with the same key replaces the earlier one in
    /// place.
    std::vector<StageFoePreview> GetCharacters() const override;
    /// One group drawn by weight, or null when there is none to draw.
    const StageRandomFoe* RandomFoes(RandomSource& random) const;
};

} // namespace qelmo
