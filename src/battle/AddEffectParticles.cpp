// The engine side of EffectParticles (see there why it is split in two files).
#include "battle/EffectParticles.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/particles/ParticleSystem.hpp"

#include <cmath>

namespace qelmo {

// Without authored particles the look keeps ParticleLook's own defaults, yet the caller's looping
// and duration still apply.
void AddEffectParticles(GameObject& object, const std::optional<EffectParticles>& particles,
                        bool looping, float seconds) {
    ParticleLook look;
    if (particles) {
        look.color = {particles->color[0], particles->color[1], particles->color[2],
                      particles->color[3]};
        look.endColor = {particles->endColor[0], particles->endColor[1], particles->endColor[2],
                         particles->endColor[3]};
        look.rate = particles->rate;
        // The copy holds the burst as a float but the engine takes a whole number; lround sends
        // halves away from zero, so 2.5 becomes 3.
        look.burst = static_cast<int>(std::lround(particles->burst));
        look.lifetime = particles->lifetime;
        look.speed = particles->speed;
        look.size = particles->size;
        look.gravity = particles->gravity;
        // The cast checks nothing, so reordering the shapes on one side would silently swap them.
        look.shape = static_cast<EmitterShape>(particles->shape);
    }
    auto& system = object.AddComponent<ParticleSystem>(look);
    system.looping = looping;
    system.duration = seconds;
}

// Recurses through the children, so emitters on nested objects stop too, however deep they sit.
void StopEffectParticles(GameObject& object) {
    for (ParticleSystem* system : object.GetComponents<ParticleSystem>()) {
        system->StopEmission();
    }
    for (GameObject* child : object.Children()) {
        StopEffectParticles(*child);
    }
}

} // namespace qelmo
