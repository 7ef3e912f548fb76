/*
 * Works out the level a foe fights at from the stage's ordinal and the foe's slot, and builds the
 * stage's preview list with the same rule, so both give the same numbers. The list is gathered
 * wave by wave and merged by a key of character id and level.
 */
#include "battle/rules/FoeLevels.hpp"

#include "battle/rules/BattleMath.hpp"
#include "definitions/CharacterItem.hpp"

#include <algorithm>
#include <string>

namespace qelmo {

namespace {
constexpr int kDoubledFromStage = 15;
}

int FoeLevel(int stageNumber, int slot) {
    // In slot 0, stage 14 gives t = 4 and level 5, while stage 15 gives t = 4, doubled to 8, and
    // level 9.
    const int t = TruncToInt(static_cast<float>(stageNumber) * 0.3f);
    const int base = stageNumber < kDoubledFromStage ? t : 2 * t;
    return slot + 1 + base;
}

int FoeLevel(const Stage& stage, int slot) {
    return std::max(1, FoeLevel(stage.stageNumberIntA, slot) + stage.foeLevelBonus);
}

std::vector<StageFoePreview> FoesAsFought(const Stage& stage) {
    std::vector<StageFoePreview> previews;
    const auto add = [&](const std::vector<StageFoe>& foes) {
        for (std::size_t slot = 0; slot < foes.size(); ++slot) {
            const CharacterItem* character = foes[slot].character;
            // An empty entry still uses up its slot, so a foe behind it keeps its higher level.
            if (character == nullptr) {
                continue;
            }
            const int level = FoeLevel(stage, static_cast<int>(slot));
            std::string id = character->Id() + "_" + std::to_string(level);
            const bool listed = std::any_of(previews.begin(), previews.end(),
                                            [&](const auto& known) { return known.id == id; });
            if (!listed) {
                previews.push_back({std::move(id), character, level});
            }
        }
    };
    for (const StageWave& wave : stage.waves) {
        // The fight draws a group for a wave without fixed foes too.
        if (wave.useRandomFoes || wave.foes.empty()) {
            for (const StageRandomFoe& group : stage.randomFoes) {
                add(group.foes);
            }
        } else {
            add(wave.foes);
        }
    }
    return previews;
}

} // namespace qelmo
