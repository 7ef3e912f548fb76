// An effect's particles on their way from the content to the engine. As with unit looks,
// the content's record and the engine's type share a name, so no single file sees both: the
// content side fills this plain copy and the engine side makes the emitter from it.
#pragma once

#include <array>
#include <optional>

namespace qelmo {

class GameObject;
struct GameEffectData;

struct EffectParticles {
    std::array<float, 4> color{1, 1, 1, 1};
    std::array<float, 4> endColor{1, 1, 1, 0};
    float rate = 20;
    float burst = 10;
    float lifetime = 0.8f;
    float speed = 1.5f;
    float size = 0.2f;
    float gravity = 0;
    int shape = 0; // Sphere, Cone, Ring: the same order on both sides
};

/// The effect's authored particles, or none for the engine's default look.
std::optional<EffectParticles> EffectParticlesOf(const GameEffectData& effect);
/// Gives `object` an emitter; `looping` effects emit until stopped, others for `seconds`.
void AddEffectParticles(GameObject& object, const std::optional<EffectParticles>& particles,
                        bool looping, float seconds);
/// Stops every emitter under `object`; particles already out finish their life.
void StopEffectParticles(GameObject& object);

} // namespace qelmo
