/*
 * Ages, moves and retires the living particles, then adds new ones, all inside Update. Play and
 * StopEmission just set flags and the carry, so a burst asked for by Play is born in the next
 * Update, at the origin passed there. Newborns join after the movement, so they start at age zero
 * exactly where they were placed. Draws from the shared random source happen in a fixed order,
 * which a replay under a seed depends on.
 */
#include "engine/particles/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/RandomSource.hpp"

namespace qelmo {

namespace {

constexpr std::size_t kMaxParticles = 2000; // a runaway rate must not eat the frame

} // namespace

ParticleEmitter::ParticleEmitter(ParticleLook look, RandomSource& random)
    : look_(look), random_(&random) {}

void ParticleEmitter::Play() {
    emitting_ = true;
    burstPending_ = true;
    emitCarry_ = 0.0f;
}

void ParticleEmitter::StopEmission() {
    emitting_ = false;
    burstPending_ = false;
}

void ParticleEmitter::Clear() {
    StopEmission();
    particles_.clear();
}

void ParticleEmitter::Update(float deltaSeconds, glm::vec3 origin) {
    const float dt = std::max(deltaSeconds, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity.y += look_.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Removing the dead before emitting frees their places under kMaxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (burstPending_) {
        burstPending_ = false;
        Emit(std::max(look_.burst, 0), origin);
    }
    if (emitting_) {
        emitCarry_ += std::max(look_.rate, 0.0f) * dt;
        // Whole particles are emitted and the fraction carries over: rate 20 at 0.016 s owes 0.32
        // a step, so the fourth step reaches 1.28, emits one and keeps 0.28.
        const int due = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(due);
        Emit(due, origin);
    }
}

void ParticleEmitter::Emit(int count, glm::vec3 origin) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
        const float angle = random_->Value() * kTau;
        glm::vec3 direction{0.0f, 1.0f, 0.0f};
        glm::vec3 start = origin;
        switch (look_.shape) {
        case EmitterShape::Sphere: {
            // An even y with its matching radius covers the sphere evenly; y = 0.6 gives r = 0.8.
            const float y = random_->Value() * 2.0f - 1.0f;
            const float r = std::sqrt(std::max(1.0f - y * y, 0.0f));
            direction = {r * std::cos(angle), y, r * std::sin(angle)};
            break;
        }
        case EmitterShape::Cone: {
            // The square root keeps directions from crowding around the cone's axis.
            const float spread =
                std::tan(25.0f * std::numbers::pi_v<float> / 180.0f) * std::sqrt(random_->Value());
            direction =
                glm::normalize(glm::vec3{spread * std::cos(angle), 1.0f, spread * std::sin(angle)});
            break;
        }
        case EmitterShape::Ring: {
            direction = {std::cos(angle), 0.15f, std::sin(angle)};
            start += glm::vec3{std::cos(angle), 0.0f, std::sin(angle)} * 0.4f;
            break;
        }
        }
        const float speed = look_.speed * (0.6f + 0.4f * random_->Value());
        // The lifetime floor keeps LifeShare from dividing by zero.
        particles_.push_back({start, direction * speed, 0.0f, std::max(look_.lifetime, 0.01f)});
    }
}

glm::vec4 ParticleEmitter::ColorOf(const Particle& particle) const {
    return glm::mix(look_.color, look_.endColor, std::clamp(particle.LifeShare(), 0.0f, 1.0f));
}

} // namespace qelmo
