/*
 * Checks the life of an emitter's particles by running it in steps of a sixtieth of a second:
 * burst and rate, stopping, colour, gravity, repeatability and the cap on their number. Look
 * builds the settings, RunFor advances the time, and a RandomSource with a fixed seed feeds each
 * emitter, so a run gives the same particles each time.
 */
#include "engine/particles/ParticleEmitter.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/RandomSource.hpp"

namespace qelmo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

ParticleLook Look(float rate, int burst, float lifetime) {
    ParticleLook look;
    look.rate = rate;
    look.burst = burst;
    look.lifetime = lifetime;
    return look;
}

void RunFor(ParticleEmitter& emitter, float seconds, glm::vec3 origin = {}) {
    // Rounded and not cut off, since a quotient such as 0.3 / kFrame can land just below 18 and
    // would lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        emitter.Update(kFrame, origin);
    }
}

TEST(ParticleEmitter, NothingIsEmittedUntilPlayed) {
    RandomSource random(1);
    ParticleEmitter emitter(Look(50.0f, 10, 1.0f), random);
    RunFor(emitter, 1.0f);
    EXPECT_TRUE(emitter.Particles().empty());
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitter, BurstThenSteadyRate) {
    RandomSource random(1);
    ParticleEmitter emitter(Look(30.0f, 12, 5.0f), random);
    emitter.Play();
    // At 30 per second one frame earns only half a particle, so the first update shows the burst
    // of 12 alone.
    emitter.Update(kFrame, {});
    EXPECT_EQ(emitter.Particles().size(), 12u);
    RunFor(emitter, 1.0f);
    // One second at 30 per second, give or take the frame the count is rounded in.
    EXPECT_NEAR(static_cast<float>(emitter.Particles().size()), 12.0f + 30.0f, 1.5f);
}

TEST(ParticleEmitter, StoppingLetsTheLivingFinishThenTheEmitterIsDone) {
    RandomSource random(1);
    ParticleEmitter emitter(Look(40.0f, 5, 0.5f), random);
    emitter.Play();
    RunFor(emitter, 0.3f);
    emitter.StopEmission();
    const std::size_t alive = emitter.Particles().size();
    ASSERT_GT(alive, 0u);
    emitter.Update(kFrame, {});
    EXPECT_LE(emitter.Particles().size(), alive); // none added after the stop
    EXPECT_TRUE(emitter.IsAlive());
    // 0.6 s outlasts the lifetime of 0.5 s, so even a particle born in the last frame before the
    // stop is gone by then.
    RunFor(emitter, 0.6f);
    EXPECT_TRUE(emitter.Particles().empty());
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitter, ColourBlendsFromStartToEndOverLife) {
    RandomSource random(1);
    ParticleLook look = Look(0.0f, 1, 1.0f);
    look.color = {1, 0, 0, 1};
    look.endColor = {0, 0, 1, 0};
    ParticleEmitter emitter(look, random);
    Particle particle;
    // The particle's own lifetime differs from the look's 1.0 on purpose: age 1 of 2 is half way,
    // while measuring against the look would already give the end colour.
    particle.lifetime = 2.0f;
    particle.age = 1.0f;
    EXPECT_EQ(emitter.ColorOf(particle), glm::vec4(0.5f, 0.0f, 0.5f, 0.5f));
    particle.age = 2.0f;
    EXPECT_EQ(emitter.ColorOf(particle), look.endColor);
}

TEST(ParticleEmitter, ParticlesStartAtTheOriginAndFallUnderGravity) {
    RandomSource random(3);
    ParticleLook look = Look(0.0f, 20, 10.0f);
    // Without a starting speed only gravity moves the particles, so the fall can be worked out by
    // hand.
    look.speed = 0.0f;
    look.gravity = -2.0f;
    look.shape = EmitterShape::Cone;
    ParticleEmitter emitter(look, random);
    emitter.Play();
    const glm::vec3 origin{4.0f, 1.0f, -2.0f};
    emitter.Update(kFrame, origin);
    for (const Particle& p : emitter.Particles()) {
        // Exact equality holds only if a new particle is not moved in the update that emits it.
        EXPECT_EQ(p.position, origin);
    }
    RunFor(emitter, 1.0f, origin);
    for (const Particle& p : emitter.Particles()) {
        // With gravity -2 over 1 s the drop is 0.5 * 2 * 1 = 1; the tolerance takes up the error
        // of summing it frame by frame.
        EXPECT_NEAR(p.position.y, origin.y - 1.0f, 0.05f); // half of g t squared
    }
}

TEST(ParticleEmitter, SameSeedReplaysTheSameEffect) {
    // Each emitter has a source of its own, because with a shared one the second emitter would
    // continue the first one's sequence and differ.
    RandomSource first(9), second(9);
    ParticleEmitter a(Look(25.0f, 8, 1.0f), first), b(Look(25.0f, 8, 1.0f), second);
    for (ParticleEmitter* emitter : {&a, &b}) {
        emitter->Play();
        RunFor(*emitter, 0.5f);
    }
    ASSERT_EQ(a.Particles().size(), b.Particles().size());
    for (std::size_t i = 0; i < a.Particles().size(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    }
}

TEST(ParticleEmitter, ARunawayRateIsCapped) {
    RandomSource random(1);
    // Uncapped, this rate would emit about a million particles in 0.1 s, and the lifetime of 100 s
    // means none expire to hide it.
    ParticleEmitter emitter(Look(1e7f, 0, 100.0f), random);
    emitter.Play();
    RunFor(emitter, 0.1f);
    EXPECT_LE(emitter.Particles().size(), 2000u);
}

} // namespace
} // namespace qelmo
