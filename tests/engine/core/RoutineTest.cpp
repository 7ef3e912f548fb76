/*
 * Drives routines (coroutines) and delayed calls through a World one step at a time and checks
 * when they go on, stop and free their frames. A component starts a routine, which runs at once to
 * its first wait; later steps resume it when its timer, condition or awaited routine allows. The
 * small coroutines report through flags and lists owned by the test body, which they hold by
 * reference. Some of the last tests run a headless Engine instead, which can jump from timer to
 * timer.
 */
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "platform/Log.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qelmo {
namespace {

// Below the third of a second at which a long frame is capped, so each step moves the unscaled
// clock by the full 0.1 s.
constexpr double kFrame = 0.1;

// Runs whatever routine a test hands it; stands for any component that owns routines.
class Runner : public Component {
public:
    using Component::StartRoutine;
};

Runner& MakeRunner(World& world, const char* name = "runner") {
    return world.CreateObject(name).AddComponent<Runner>();
}

// Steps frames of kFrame until `done` or `limit` frames; the number of frames, or empty.
std::optional<int> FramesUntil(World& world, const bool& done, int limit = 100) {
    // The flag is read only after a step, so a routine that was done before the call still gives
    // 1. The default limit covers 10 s of unscaled time, well beyond the 2 s that the slowest
    // finishing case needs.
    for (int frame = 1; frame <= limit; ++frame) {
        world.Step(kFrame);
        if (done) {
            return frame;
        }
    }
    return std::nullopt;
}

// The coroutine frame keeps done as a reference, so the caller's flag must live until the routine
// ends or is stopped.
Routine WaitScaled(float seconds, bool& done) {
    co_await WaitForSeconds{seconds};
    done = true;
}

Routine WaitReal(float seconds, bool& done) {
    co_await WaitForSecondsRealtime{seconds};
    done = true;
}

// An empty frames means the wait is still going when FramesUntil gives up after 100 frames.
struct TimeScaleCase {
    float timeScale;
    bool realtime;
    std::optional<int> frames; // frames of 0.1 s until a one-second wait ends
};

class RoutineTimeScale : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(RoutineTimeScale, OneSecondWaitLastsAsLongAsTheClockItWaitsOn) {
    const TimeScaleCase& params = GetParam();
    World world;
    world.GetTime().SetTimeScale(params.timeScale);
    bool done = false;
    MakeRunner(world).StartRoutine(params.realtime ? WaitReal(1, done) : WaitScaled(1, done));
    EXPECT_EQ(FramesUntil(world, done), params.frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineTimeScale,
                         ::testing::Values(TimeScaleCase{1, false, 10}, TimeScaleCase{2, false, 5},
                                           TimeScaleCase{0, false, std::nullopt},
                                           TimeScaleCase{0.5f, false, 20},
                                           TimeScaleCase{0, true, 10}, TimeScaleCase{2, true, 10}));

TEST(Routine, TimeScaleZeroFreezesScaledClockAndFixedSteps) {
    World world;
    world.GetTime().SetTimeScale(0);
    world.Step(0.5);
    Time& time = world.GetTime();
    EXPECT_EQ(time.DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(time.ScaledTime(), 0);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 3.0f) << "a long frame is capped";
    // With no scaled time gained, no fixed step falls due.
    EXPECT_EQ(time.TakeFixedSteps(), 0);
}

Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("begin");
    co_await NextFrame{};
    trace.push_back("next frame");
    co_await NextFrame{};
    trace.push_back("end");
}

TEST(Routine, RunsAtOnceUntilFirstWaitThenOncePerFrame) {
    World world;
    std::vector<std::string> trace;
    RoutineHandle handle = MakeRunner(world).StartRoutine(Steps(trace));
    // StartRoutine itself runs the body up to its first co_await, before any step.
    EXPECT_EQ(trace, std::vector<std::string>{"begin"});
    world.Step(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin", "next frame"}));
    world.Step(kFrame);
    // The second step ends the routine; this third one shows that nothing more is appended.
    world.Step(kFrame);
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_FALSE(world.GetRoutines().IsRunning(handle));
}

Routine Inner(std::vector<std::string>& trace) {
    trace.push_back("inner begin");
    co_await WaitForSeconds{0.2f};
    trace.push_back("inner end");
}

Routine Outer(std::vector<std::string>& trace, bool& gate) {
    trace.push_back("outer begin");
    co_await Inner(trace);
    trace.push_back("after inner");
    co_await WaitUntil{[&] { return gate; }};
    trace.push_back("after condition");
}

TEST(Routine, AwaitsAnotherRoutineAndACondition) {
    World world;
    std::vector<std::string> trace;
    bool gate = false;
    MakeRunner(world).StartRoutine(Outer(trace, gate));
    // Awaiting Inner starts it within the same call, so both beginnings are logged before the
    // first step.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begin", "inner begin"}));
    world.Step(kFrame);
    world.Step(kFrame);
    // The 0.2 s wait ends by the second step, and the outer routine has gone on by then too,
    // without a further frame in between.
    EXPECT_EQ(trace.back(), "after inner");
    // gate is still false here, so another step must leave the trace as it is.
    world.Step(kFrame);
    EXPECT_EQ(trace.back(), "after inner");
    gate = true;
    world.Step(kFrame);
    EXPECT_EQ(trace.back(), "after condition");
}

Routine WaitOn(RoutineHandle handle, std::vector<std::string>& trace) {
    co_await WaitForRoutine{handle};
    trace.push_back("awaited ended");
}

TEST(Routine, WaitsOnARoutineStartedElsewhereByItsHandle) {
    World world;
    Runner& mover = MakeRunner(world, "mover");
    Runner& caller = MakeRunner(world, "caller");
    std::vector<std::string> trace;
    bool moved = false;
    RoutineHandle move = mover.StartRoutine(WaitScaled(0.3f, moved));
    RoutineHandle waiter = caller.StartRoutine(WaitOn(move, trace));
    world.Step(kFrame);
    world.Step(kFrame);
    // Two steps make 0.2 s of the 0.3 s walk, so neither the walk nor its waiter may have ended
    // yet.
    EXPECT_TRUE(trace.empty());
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_TRUE(moved);
    EXPECT_EQ(trace, std::vector<std::string>{"awaited ended"});

    // Stopping the awaited routine ends the wait; stopping the waiter leaves the awaited alone.
    trace.clear();
    // A wait of 100 s cannot run out during this test, so only the stop below can end it.
    RoutineHandle second = mover.StartRoutine(WaitScaled(100, moved));
    caller.StartRoutine(WaitOn(second, trace));
    mover.StopRoutine(second);
    world.Step(kFrame);
    EXPECT_EQ(trace, std::vector<std::string>{"awaited ended"});
    RoutineHandle third = mover.StartRoutine(WaitScaled(100, moved));
    waiter = caller.StartRoutine(WaitOn(third, trace));
    caller.StopRoutine(waiter);
    world.Step(kFrame);
    EXPECT_TRUE(mover.IsRoutineRunning(third));

    // Of the two entries counted below, one came from the wait on the stopped second routine and
    // one from this call, with no step in between. The waiter on third was itself stopped and
    // added none.
    caller.StartRoutine(WaitOn(RoutineHandle{}, trace));
    EXPECT_EQ(trace.size(), 2u) << "waiting on no routine goes on at once";
}

// Starts a walk on another component and waits for it, the way a unit's action waits for
// its walk: the waiter was started first, so it comes before the walk in every step.
Routine WalkThenAct(Runner& walker, bool& walked, bool& acted, std::uint64_t& actedInFrame,
                    const World& world) {
    co_await WaitForRoutine{walker.StartRoutine(WaitScaled(0.3f, walked))};
    acted = true;
    actedInFrame = world.GetTime().FrameCount();
}

TEST(Routine, AWaiterGoesOnInTheFrameItsAwaitedRoutineEnds) {
    World world;
    Runner& walker = MakeRunner(world, "walker");
    Runner& actor = MakeRunner(world, "actor");
    bool walked = false;
    bool acted = false;
    std::uint64_t actedInFrame = 0;
    actor.StartRoutine(WalkThenAct(walker, walked, acted, actedInFrame, world));
    const std::optional<int> walkFrames = FramesUntil(world, walked);
    ASSERT_TRUE(walkFrames.has_value());
    // FramesUntil returns right after the step that set walked, so acted being true here means the
    // waiter resumed within that same step.
    EXPECT_TRUE(acted) << "the waiter cost a frame of its own";
    // The frame number can be compared with the number of steps because this world had taken none
    // before the walk began.
    EXPECT_EQ(actedInFrame, static_cast<std::uint64_t>(*walkFrames));
    // Nothing is left due at once, so a headless run jumps to the next timer straight away.
    EXPECT_FALSE(world.NextTimerDelay().has_value());
}

// Counts frames in a loop and records when its frame was freed.
struct Alive {
    bool& freed;
    // A coroutine's locals live in its frame, so this runs when the frame is destroyed, even if
    // the coroutine is suspended in a loop that never returns.
    ~Alive() { freed = true; }
};

Routine Forever(int& ticks, bool& freed) {
    Alive guard{freed};
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

enum class OwnerFate { DestroyObject, DestroyComponent, DisableComponent, DeactivateParent };

class RoutineOwner : public ::testing::TestWithParam<OwnerFate> {};

TEST_P(RoutineOwner, RoutinesAndDelayedCallsStopWithTheirOwner) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& object = world.CreateObject("owner", &parent);
    Runner& runner = object.AddComponent<Runner>();
    int ticks = 0;
    bool freed = false;
    bool called = false;
    runner.StartRoutine(Forever(ticks, freed));
    // Due at 0.15 s, thus in the second step; the owner meets its fate after the first, at 0.1 s,
    // with the call still pending.
    runner.Invoke(0.15f, [&] { called = true; });
    world.Step(kFrame);
    // One tick came from StartRoutine and one from the step.
    ASSERT_EQ(ticks, 2);

    switch (GetParam()) {
    case OwnerFate::DestroyObject:
        object.Destroy();
        break;
    case OwnerFate::DestroyComponent:
        world.Destroy(runner);
        break;
    case OwnerFate::DisableComponent:
        runner.SetEnabled(false);
        break;
    // The runner and its own object are left alone here: being inactive through the parent must
    // stop the routines as well.
    case OwnerFate::DeactivateParent:
        parent.SetActive(false);
        break;
    }
    // Half a second more takes the clock well past 0.15 s, so a delayed call that had survived
    // would show.
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(kFrame);
    }
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(freed) << "the coroutine frame is freed, not leaked";
    EXPECT_EQ(world.GetRoutines().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Fates, RoutineOwner,
                         ::testing::Values(OwnerFate::DestroyObject, OwnerFate::DestroyComponent,
                                           OwnerFate::DisableComponent,
                                           OwnerFate::DeactivateParent));

TEST(Routine, StoppingInsideANestedRoutineFreesBothFrames) {
    World world;
    Runner& runner = MakeRunner(world);
    bool innerFreed = false;
    auto inner = [&]() -> Routine {
        Alive guard{innerFreed};
        co_await WaitForSeconds{10};
    };
    auto outer = [&]() -> Routine { co_await inner(); };
    RoutineHandle handle = runner.StartRoutine(outer());
    world.Step(kFrame);
    // The handle belongs to the outer routine, yet stopping it must also destroy the inner frame
    // it is waiting on. The inner wait is 10 s, so it cannot have ended by itself.
    runner.StopRoutine(handle);
    world.Step(kFrame);
    EXPECT_TRUE(innerFreed);
    EXPECT_FALSE(runner.IsRoutineRunning(handle));
}

Routine Throws(bool& reachedEnd) {
    co_await NextFrame{};
    throw std::runtime_error("bad data");
    reachedEnd = true;
}

TEST(Routine, AThrowingRoutineIsStoppedAndLoggedWhileOthersGoOn) {
    World world;
    Runner& runner = MakeRunner(world);
    std::vector<std::string> errors;
    // SetSink hands back the sink it replaces. The new one captures the local errors list, so the
    // old one must be put back before that list goes away, and before the ASSERT that could leave
    // the test early.
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    bool reachedEnd = false;
    bool otherDone = false;
    auto outer = [&]() -> Routine {
        // The exception leaves Throws in the first step and must end this awaiting routine too, so
        // the next line is not reached.
        co_await Throws(reachedEnd);
        reachedEnd = true;
    };
    RoutineHandle failing = runner.StartRoutine(outer());
    runner.StartRoutine(WaitScaled(0.2f, otherDone));
    world.Step(kFrame);
    world.Step(kFrame);
    Log::SetSink(previous);
    EXPECT_FALSE(reachedEnd) << "neither the thrower nor its awaiting routine goes on";
    EXPECT_FALSE(runner.IsRoutineRunning(failing));
    EXPECT_TRUE(otherDone);
    // Two nested routines end, but the failure is logged once. The check also guards the access to
    // errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad data"), std::string::npos);
}

TEST(Routine, InactiveComponentCannotStartRoutines) {
    World world;
    Runner& runner = MakeRunner(world);
    runner.SetEnabled(false);
    bool done = false;
    // A refused start shows as a handle that converts to false.
    EXPECT_FALSE(runner.StartRoutine(WaitScaled(0, done)));
}

TEST(Routine, DelayedCallsFireInOrderOfTheirDelays) {
    World world;
    Runner& runner = MakeRunner(world);
    std::vector<int> calls;
    runner.Invoke(0.3f, [&] { calls.push_back(3); });
    runner.Invoke(0.1f, [&] { calls.push_back(1); });
    // The time scale is left alone, so both clocks move alike and this real-time 0.2 s falls
    // between the scaled 0.1 s and 0.3 s. The calls are queued out of order on purpose of the
    // check: the delay decides, not the order of the requests.
    runner.InvokeRealtime(0.2f, [&] { calls.push_back(2); });
    for (int frame = 0; frame < 4; ++frame) {
        world.Step(kFrame);
    }
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST(Routine, HeadlessEngineSkipsStraightToTheNextTimer) {
    HeadlessPlatform platform;
    Engine engine(platform);
    World& world = engine.GetWorld();
    Runner& runner = MakeRunner(world);
    std::vector<double> firedAt;
    auto record = [&] { firedAt.push_back(world.GetTime().ScaledTime()); };
    runner.Invoke(2.5f, record);
    runner.Invoke(7.0f, record);

    int frames = 0;
    // Each successful skip counts as one frame, and the loop ends when there is no timer left to
    // jump to.
    while (engine.SkipToNextTimer(60)) {
        ++frames;
    }
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[0], 2.5, 1e-6);
    EXPECT_NEAR(firedAt[1], 7.0, 1e-6);
    EXPECT_EQ(frames, 2) << "one frame per timer, however long the wait";

    // A wait on another routine lasts as long as that routine's timer.
    bool moved = false;
    RoutineHandle move = runner.StartRoutine(WaitScaled(4, moved));
    std::vector<std::string> trace;
    runner.StartRoutine(WaitOn(move, trace));
    while (engine.SkipToNextTimer(60)) {
    }
    EXPECT_EQ(trace.size(), 1u);
    // The walk was started with the clock at about 7 s, so its 4 s end near 11.
    EXPECT_NEAR(world.GetTime().ScaledTime(), 11.0, 0.05);

    bool gate = false;
    // A named lambda: a coroutine made from a lambda refers to the lambda's captures.
    auto waitForGate = [&]() -> Routine { co_await WaitUntil{[&] { return gate; }}; };
    // The loops above have used up the timers, so this condition is all that is pending and gives
    // no time to jump to.
    runner.StartRoutine(waitForGate());
    EXPECT_FALSE(engine.SkipToNextTimer(60)) << "a condition must be checked frame by frame";
}

TEST(Routine, SameInputsGiveTheSameTimeline) {
    auto run = [] {
        // Platform and engine are built anew in each run, so the two runs share no state through
        // them.
        HeadlessPlatform platform;
        Engine engine(platform);
        Runner& runner = MakeRunner(engine.GetWorld());
        std::vector<std::uint64_t> frames;
        for (int i = 1; i <= 20; ++i) {
            // Delays run from 0.037 s to 0.74 s. The frame number of each call is kept, so a call
            // that slipped by even one frame would make the runs differ.
            runner.Invoke(0.037f * i,
                          [&] { frames.push_back(engine.GetWorld().GetTime().FrameCount()); });
        }
        engine.RunFrames(60);
        return frames;
    };
    std::vector<std::uint64_t> first = run();
    // Without this count, two runs in which nothing fired would also compare equal.
    EXPECT_EQ(first.size(), 20u);
    EXPECT_EQ(first, run());
}

} // namespace
} // namespace qelmo
