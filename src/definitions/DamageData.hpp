// A damage carrier template: how a projectile flies and lands and how it looks. The flying
// carrier itself (its attacker, target and hit values) belongs to the battle.
#pragma once

#include "definitions/CharacterEffectData.hpp"

#include <optional>
#include <string>

namespace qelmo {

struct ModelData;

enum class SpawnMode { SpawnAtAttacker = 0, SpawnAtTarget = 1 };

enum class HitSpawnMode { HitAtBody = 0, HitAtFloor = 1 };

struct DamageData {
    std::string id;
    /// Created on the target when the carrier lands.
    std::optional<CharacterEffectData> hitEffects;
    /// Flight speed; 0 puts the carrier at the hit point at once.
    float missileSpeed = 0;
    SpawnMode spawnMode = SpawnMode::SpawnAtAttacker;
    HitSpawnMode hitSpawnMode = HitSpawnMode::HitAtBody;
    /// Height added to the flight's end point.
    float spawnOffsetY = 0;
    /// The carrier's look; may be absent.
    const ModelData* model = nullptr;
};

} // namespace qelmo
