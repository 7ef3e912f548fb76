// The content side of EffectParticles (see there why it is split in two files).
#include "battle/EffectParticles.hpp"

#include "definitions/GameEffectData.hpp"

namespace qelmo {

std::optional<EffectParticles> EffectParticlesOf(const GameEffectData& effect) {
    if (!effect.particles) {
        return std::nullopt;
    }
    const ParticleLook& look = *effect.particles;
    return EffectParticles{{look.color.r, look.color.g, look.color.b, look.color.a},
                           {look.endColor.r, look.endColor.g, look.endColor.b, look.endColor.a},
                           look.rate,
                           look.burst,
                           look.lifetime,
                           look.speed,
                           look.size,
                           look.gravity,
                           static_cast<int>(look.shape)};
}

} // namespace qelmo
