// Every sound the game's own pack names for its attacks (and "Buff", which every skill plays)
// is one the game synthesises at start-up, so no hit of the game's content is silent.
#include "audio/AttackSounds.hpp"
#include "audio/GameSounds.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/AnimationData.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Skill.hpp"
#include "definitions/Stage.hpp"
#include "engine/audio/AudioSystem.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace qelmo {
namespace {

// The sound names of every skill's attacks and every character's normal attacks, foes
// included.
std::set<std::string> NamedSounds(const GameDatabase& database) {
    std::set<std::string> names{"Buff"};
    for (const auto& [id, skill] : database.assets.skills) {
        if (const auto* cast = dynamic_cast<const Skill*>(skill)) {
            for (const SkillAttack& attack : cast->attacks) {
                if (attack.attackAnimation) {
                    names.insert(attack.attackAnimation->SoundCategory);
                }
            }
        }
    }
    auto addAttacks = [&](const CharacterItem* character) {
        for (const AttackAnimationData* animation : character->attackAnimations) {
            names.insert(animation->SoundCategory);
        }
    };
    for (const auto& [id, item] : database.itemsById) {
        if (const auto* character = dynamic_cast<const CharacterItem*>(item)) {
            addAttacks(character);
        }
    }
    for (const auto& [id, baseStage] : database.stagesById) {
        if (const auto* stage = dynamic_cast<const Stage*>(baseStage)) {
            for (const StageWave& wave : stage->waves) {
                for (const StageFoe& foe : wave.foes) {
                    if (foe.character) {
                        addAttacks(foe.character);
                    }
                }
            }
        }
    }
    return names;
}

TEST(AttackSoundsTest, EverySoundTheGamesPackNamesIsSynthesised) {
    ContentPack pack =
        LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "content" / "default");
    ASSERT_TRUE(pack.Ok());
    AudioSystem audio("dummy");
    GameSounds::AddAll(audio);
    const std::set<std::string> names = NamedSounds(*pack.database);
    EXPECT_GT(names.size(), 5u); // the walk found the attacks
    for (const std::string& name : names) {
        EXPECT_TRUE(audio.HasSound(name)) << name;
    }
}

} // namespace
} // namespace qelmo
