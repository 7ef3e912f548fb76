/*
 * Turns an effect's authored particle description into an engine emitter, and later shuts down the
 * emitters of a whole object tree. Adding puts one emitter on the given object alone, while
 * stopping also descends through its children.
 */
#include "battle/scene/EffectParticles.hpp"

#include "definitions/GameEffectData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/particles/ParticleSystem.hpp"

#include <cmath>

namespace qelmo {

namespace {

glm::vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

void AddEffectParticles(GameObject& object, const GameEffectData& effect, bool looping,
                        float seconds) {
    ParticleLook look;
    // Without authored particles `look` keeps its default values, and the emitter is added all the
    // same.
    if (const std::optional<ParticleData>& particles = effect.particles) {
        look.color = ToVec4(particles->color);
        look.endColor = ToVec4(particles->endColor);
        look.rate = particles->rate;
        // The authored burst may be fractional; it is rounded to the nearest whole number, so 2.5
        // becomes 3.
        look.burst = static_cast<int>(std::lround(particles->burst));
        look.lifetime = particles->lifetime;
        look.speed = particles->speed;
        look.size = particles->size;
        look.gravity = particles->gravity;
        // Shapes are listed in the same order on both sides.
        look.shape = static_cast<EmitterShape>(particles->shape);
    }
    auto& system = object.AddComponent<ParticleSystem>(look);
    system.looping = looping;
    system.duration = seconds;
}

void StopEffectParticles(GameObject& object) {
    for (ParticleSystem* system : object.GetComponents<ParticleSystem>()) {
        system->StopEmission();
    }
    for (GameObject* child : object.Children()) {
        StopEffectParticles(*child);
    }
}

} // namespace qelmo
