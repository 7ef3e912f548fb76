// An effect template (a buff's glow, a hit spark, a cast aura) as plain data: whether it
// loops, how long it lives and the look of its particles. Creating, running and winding
// effects down belongs to the battle.
#pragma once

#include "definitions/Color.hpp"

#include <optional>
#include <string>

namespace qelmo {

enum class ParticleShape { Sphere = 0, Cone = 1, Ring = 2 };

struct ParticleData {
    Color color;
    Color endColor{1, 1, 1, 0};
    /// Particles per second while the effect runs.
    float rate = 20;
    /// Particles emitted at once on start.
    float burst = 10;
    /// Seconds a particle lives.
    float lifetime = 0.8f;
    float speed = 1.5f;
    float size = 0.2f;
    float gravity = 0;
    ParticleShape shape = ParticleShape::Sphere;
};

struct GameEffectData {
    std::string id;
    /// Runs until told to stop.
    bool isLoop = false;
    /// Seconds: the life of a one-shot effect, and the wind-down after a stop.
    float lifeTime = 0;
    /// Absent: the engine's default particles.
    std::optional<ParticleData> particles;
};

} // namespace qelmo
