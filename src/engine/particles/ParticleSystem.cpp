/*
 * Drives an emitter from the object's transform and frame time, and hands its particles to the
 * renderer as draws. Update keeps the emission clock and then advances the emitter even after
 * emission has ended, so living particles go on moving and ageing.
 */
#include "engine/particles/ParticleSystem.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace qelmo {

ParticleSystem::ParticleSystem(ParticleLook look, std::uint64_t seed)
    : random_(seed), emitter_(look, random_) {}

void ParticleSystem::Start() {
    if (playOnStart) {
        Play();
    }
}

// Restarts the clock, so playing again mid-effect grants a full duration; living particles stay.
void ParticleSystem::Play() {
    emitter_.Play();
    emittingFor_ = 0.0f;
}

void ParticleSystem::Update() {
    const float dt = GetTime().DeltaTime();
    if (emitter_.IsEmitting()) {
        emittingFor_ += dt;
        if (!looping && emittingFor_ >= duration) {
            emitter_.StopEmission();
        }
    }
    emitter_.Update(dt, GetTransform().Position());
}

void ParticleSystem::AppendDraws(SceneDraws& draws) const {
    const float size = emitter_.Look().size;
    for (const Particle& particle : emitter_.Particles()) {
        draws.particles.push_back({particle.position, size, emitter_.ColorOf(particle)});
    }
}

} // namespace qelmo
