/*
 * Runs ParticleSystem as a component inside a World, where World::Step advances it and
 * CollectRenderFrame gathers its particles for drawing. The tests set its public fields after
 * AddComponent but before the first step, because that step decides whether it starts playing.
 */
#include "engine/particles/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/render/FrameCollector.hpp"

namespace qelmo {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// With a lifetime of 0.5 s an effect dies out soon after it stops emitting, which keeps the step
// counts below small.
ParticleLook QuickSparks() {
    ParticleLook look;
    look.rate = 60.0f;
    look.burst = 5;
    look.lifetime = 0.5f;
    return look;
}

TEST(ParticleSystem, PlaysOnStartAndDrawsItsParticles) {
    World world;
    GameObject& effect = world.CreateObject("sparks");
    effect.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    effect.AddComponent<ParticleSystem>(QuickSparks());
    world.Step(kFrame);
    world.Step(kFrame);
    RenderFrame frame;
    CollectRenderFrame(world, frame);
    // The burst alone accounts for 5; the steady rate may add more by now, so this is a lower
    // bound.
    EXPECT_GE(frame.particles.size(), 5u);
    EXPECT_FLOAT_EQ(frame.particles.front().size, QuickSparks().size);
}

TEST(ParticleSystem, OneShotStopsEmittingAfterItsDurationAndRunsOut) {
    World world;
    GameObject& effect = world.CreateObject("hit");
    auto& particles = effect.AddComponent<ParticleSystem>(QuickSparks());
    particles.looping = false;
    particles.duration = 0.3f;
    for (int i = 0; i < 24; ++i) { // 0.4 s
        world.Step(kFrame);
    }
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_TRUE(particles.IsAlive());
    // Emission ended at 0.3 s, so the last particles live until about 0.8 s; these 36 steps bring
    // the total to 1.0 s.
    for (int i = 0; i < 36; ++i) {
        world.Step(kFrame);
    }
    EXPECT_FALSE(particles.IsAlive());
}

TEST(ParticleSystem, LoopingKeepsEmittingUntilStopped) {
    World world;
    GameObject& effect = world.CreateObject("aura");
    auto& particles = effect.AddComponent<ParticleSystem>(QuickSparks());
    for (int i = 0; i < 180; ++i) {
        world.Step(kFrame);
    }
    EXPECT_TRUE(particles.IsEmitting());
    particles.looping = false; // a stopped effect winds down by itself
    // No stop is called: with looping off, the duration alone ends the emission, and 3 s have
    // already been played before these 1.5 s.
    for (int i = 0; i < 90; ++i) {
        world.Step(kFrame);
    }
    EXPECT_FALSE(particles.IsEmitting());
}

TEST(ParticleSystem, WaitsForPlayWhenNotPlayingOnStart) {
    World world;
    GameObject& effect = world.CreateObject("cast");
    auto& particles = effect.AddComponent<ParticleSystem>(QuickSparks());
    particles.playOnStart = false;
    world.Step(kFrame);
    EXPECT_FALSE(particles.IsAlive());
    particles.Play();
    world.Step(kFrame);
    EXPECT_TRUE(particles.IsEmitting());
}

} // namespace
} // namespace qelmo
