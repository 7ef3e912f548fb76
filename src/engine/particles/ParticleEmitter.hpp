// A CPU particle emitter: particles are born (a burst on start, then a steady rate while
// emitting), move under gravity, blend from the start to the end colour over their life
// and die. Stopping emission lets the living particles finish. Randomness comes from an
// injected source, so effects replay the same under a seed. Drawing is left to whoever
// turns `Particles` into camera-facing quads.
#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/particles/ParticleLook.hpp"

namespace qelmo {

class RandomSource;

struct Particle {
    glm::vec3 position{0.0f}; ///< world metres
    glm::vec3 velocity{0.0f};
    float age = 0.0f; ///< seconds
    float lifetime = 1.0f;

    float LifeShare() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleEmitter {
public:
    /// `random` must outlive the emitter.
    ParticleEmitter(ParticleLook look, RandomSource& random);

    /// Emits the burst and starts emitting at the rate.
    void Play();
    /// Stops new particles; the living ones run out their life.
    void StopEmission();
    /// Stops emitting and removes every particle at once.
    void Clear();

    /// Advances by `deltaSeconds`, emitting from `origin` (world metres).
    void Update(float deltaSeconds, glm::vec3 origin);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    const ParticleLook& Look() const { return look_; }

    glm::vec4 ColorOf(const Particle& particle) const;

private:
    void Emit(int count, glm::vec3 origin);

    ParticleLook look_;
    RandomSource* random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstPending_ = false;
    float emitCarry_ = 0.0f; ///< fractional particles owed by the rate
};

} // namespace qelmo
