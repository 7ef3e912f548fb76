/*
 * Lists the foes a stage can show and draws one of its random groups by weight. The preview runs
 * through the random groups and then the fixed waves, passing each foe to Store, which keeps one
 * entry per character and level.
 */
#include "definitions/Stage.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/WeightedRandomizer.hpp"
#include "platform/Log.hpp"

namespace qelmo {

namespace {

// The key joins id and level, so the same character at two levels gives two entries. The character
// must not be null.
void Store(std::vector<StageFoePreview>& previews, const CharacterItem* character, int level) {
    StageFoePreview preview{character->Id() + "_" + std::to_string(level), character, level};
    for (StageFoePreview& existing : previews) {
        if (existing.id == preview.id) {
            existing = std::move(preview);
            return;
        }
    }
    previews.push_back(std::move(preview));
}

} // namespace

std::vector<StageFoePreview> Stage::GetCharacters() const {
    std::vector<StageFoePreview> previews;
    int count = 0;
    // The product is taken in float on purpose: 0.3 is not exact, and levels were tuned
    // against exactly this truncation.
    const int levelBase = static_cast<int>(static_cast<float>(stageNumberIntA) * 0.3f) + 2;
    for (const StageRandomFoe& group : randomFoes) {
        for (const StageFoe& foe : group.foes) {
            if (foe.character == nullptr) {
                continue;
            }
            // The count runs on across groups and skips empty foes. At stage number 11 the base is
            // 3 + 2 = 5, so the first three foes get levels 5, 6 and 7.
            const int level = count + levelBase;
            Log::Info("generatedFoelevel = " + std::to_string(level));
            Store(previews, foe.character, level);
            ++count;
        }
    }
    for (const StageWave& wave : waves) {
        // The foes of such a wave come from the groups already listed above.
        if (wave.useRandomFoes) {
            continue;
        }
        for (const StageFoe& foe : wave.foes) {
            if (foe.character != nullptr) {
                Store(previews, foe.character, foe.level);
            }
        }
    }
    return previews;
}

const StageRandomFoe* Stage::RandomFoes(RandomSource& random) const {
    WeightedRandomizer<const StageRandomFoe*> randomizer;
    for (const StageRandomFoe& group : randomFoes) {
        // Entries are told apart by address, so two groups with equal contents both keep their
        // weight. Weights 1 and 3 give chances of 25% and 75%.
        randomizer.Set(&group, group.randomWeight);
    }
    return randomizer.TakeOne(random);
}

} // namespace qelmo
