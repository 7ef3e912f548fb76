// How fast the headless engine steps: many objects with an Update, a routine and a rigid body
// each, and a timer-only world fast-forwarded with SkipToNextTimer (the battle simulator's case).
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <benchmark/benchmark.h>

namespace qelmo {
namespace {

// Bobs its object up and down and, every half second, turns it by a routine.
class Wanderer : public Component {
protected:
    void Start() override { StartRoutine(TurnEvery(0.5f)); }
    void Update() override {
        Transform& transform = GetTransform();
        glm::vec3 position = transform.LocalPosition();
        position.y = static_cast<float>(std::sin(GetTime().ScaledTime() + position.x));
        transform.SetLocalPosition(position);
    }

private:
    Routine TurnEvery(float seconds) {
        for (;;) {
            co_await WaitForSeconds{seconds};
            GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() +
                                               glm::vec3(0, 15, 0));
        }
    }
};

void BuildField(World& world, int count, bool withPhysics) {
    for (int index = 0; index < count; ++index) {
        GameObject& object = world.CreateObject("unit");
        object.GetTransform().SetPosition(
            {static_cast<float>(index % 100), 0, static_cast<float>(index / 100)});
        object.AddComponent<Wanderer>();
        if (withPhysics) {
            object.AddComponent<RigidBody>().velocity = {0, 0, 0.1f};
            object.AddComponent<SphereCollider>().radius = 0.3f;
        }
    }
}

void BM_StepObjects(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    BuildField(engine.GetWorld(), static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        engine.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("frames of objects with Update and a routine");
}
BENCHMARK(BM_StepObjects)->Arg(100)->Arg(1000)->Arg(10000);

void BM_StepObjectsWithPhysics(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    BuildField(engine.GetWorld(), static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        engine.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepObjectsWithPhysics)->Arg(20)->Arg(100);

// A fight-like timeline: a few dozen actors each acting on a timer, skipped through.
class Actor : public Component {
public:
    int actions = 0;

protected:
    void Start() override { StartRoutine(Act()); }

private:
    Routine Act() {
        for (;;) {
            co_await WaitForSeconds{0.8f + 0.01f * static_cast<float>(actions % 7)};
            ++actions;
        }
    }
};

void BM_SkipThroughTimers(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    for (int index = 0; index < 30; ++index) {
        engine.GetWorld().CreateObject("actor").AddComponent<Actor>();
    }
    engine.RunFrame();
    for (auto _ : state) {
        engine.SkipToNextTimer(60);
    }
    state.SetLabel("timer frames skipped to");
}
BENCHMARK(BM_SkipThroughTimers);

} // namespace
} // namespace qelmo

BENCHMARK_MAIN();
