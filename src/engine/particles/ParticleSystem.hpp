// The particle component of effects: an emitter at its object's position. It starts
// emitting when it starts (unless told not to) and, when not looping, stops emitting after
// `duration` seconds of scaled time; living particles always finish their life. Particles
// move in world space, so an effect that moves leaves its trail behind.
#pragma once

#include <cstdint>

#include "engine/particles/ParticleEmitter.hpp"
#include "engine/render/Renderable.hpp"
#include "platform/RandomSource.hpp"

namespace qelmo {

class ParticleSystem : public Renderable {
public:
    /// `seed` makes the effect's randomness repeatable.
    explicit ParticleSystem(ParticleLook look, std::uint64_t seed = 1);

    bool playOnStart = true;
    bool looping = true;   ///< off: emission ends `duration` seconds after Play
    float duration = 1.0f; ///< seconds

    void Play();
    void StopEmission() { emitter_.StopEmission(); }
    void Clear() { emitter_.Clear(); }
    bool IsEmitting() const { return emitter_.IsEmitting(); }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return emitter_.IsAlive(); }
    const ParticleEmitter& Emitter() const { return emitter_; }

    void AppendDraws(SceneDraws& draws) const override;

protected:
    void Start() override;
    void Update() override;

private:
    RandomSource random_; // before emitter_, which keeps a pointer to it
    ParticleEmitter emitter_;
    float emittingFor_ = 0.0f;
};

} // namespace qelmo
