// Runs the started routines: resumes each one whose wait is over, once per frame, in the order
// they were started, and frees routines that ended or were stopped. Stopping never frees a
// coroutine frame in the middle of running it; frames are freed at the next sweep.
#pragma once

#include "engine/core/Routine.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qelmo {

class Component;
class Time;

struct RoutineTask {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Routine root;
    coro::coroutine_handle<> leaf; // the innermost routine, the one to resume
    // Set when the running routine handed over to another (it awaited one, or it ended back
    // into the one that awaited it): the scheduler resumes the new leaf straight away.
    bool handedOver = false;
    RoutineWait wait;
    std::uint64_t waitFrame = 0; // the frame the wait began in; it is checked on later frames
    bool finished = false;
    bool stopped = false;
    class RoutineScheduler* scheduler = nullptr;

    /// It ran to its end, or it was stopped: either way the next sweep frees it.
    void Finish();
    void Stop();
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    /// Starts `routine` for `owner`: it runs at once until its first wait.
    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    /// The routines step of a frame: resumes every routine whose wait is over.
    void Tick();
    /// Frees the frames of routines that ended or were stopped.
    void Sweep();
    /// Stops and frees every routine (when the world goes away).
    void Clear();

    /// Unscaled seconds from now until the earliest timed wait is due; 0 when a routine waits
    /// for the next frame or a condition (so frames must be stepped one by one); empty when
    /// nothing waits on a clock that moves.
    std::optional<double> NextWakeDelay() const;

    std::size_t RunningCount() const;

    // Used by the awaiters.
    void Suspend(RoutineTask& task, RoutineWait wait);

private:
    friend struct RoutineTask;
    bool IsDue(const RoutineTask& task) const;
    RoutineTask* Find(RoutineHandle handle) const;
    void Resume(RoutineTask& task);
    void ResumeWaitersOnEndedRoutines();

    const Time& time_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<std::unique_ptr<RoutineTask>> ended_; // used by Sweep, empty between sweeps
    std::vector<std::unique_ptr<RoutineTask>> spare_; // freed tasks, ready for reuse
    bool anyEnded_ = false; // some task finished or was stopped since the last sweep
    std::uint64_t nextId_ = 1;
};

} // namespace qelmo
