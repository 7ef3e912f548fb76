// Timed routines: C++20 coroutines that a component starts and the engine resumes on later
// frames. A routine waits with `co_await` on scaled seconds, real seconds, the next frame, a
// condition, or another routine (which then runs inside it until it ends). Every wait lasts at
// least until the next frame; awaiting another routine starts it at once, and a wait on a
// started routine ends in the routines step in which that routine ends.
//
// A Routine value owns its coroutine frame until it is handed to Component::StartRoutine; after
// that the engine owns it, resumes it in the routines step of the frame and stops it when its
// owner is destroyed or disabled. Routines only run on the engine's main thread.
#pragma once

#include "engine/core/Coroutine.hpp"

#include <cstdint>
#include <functional>

namespace qelmo {

struct RoutineTask;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        coro::coroutine_handle<> continuation;

        Routine get_return_object() noexcept;
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // At its end a routine hands control back to the routine that awaited it, if any.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from inside another runs it to its end before the outer one goes on.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Identifies a started routine or delayed call; the default value names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, ScaledTime, RealTime, NextFrame, Condition, Routine };
    Kind kind = Kind::None;
    double until = 0;                // seconds on the scaled or the unscaled clock
    std::function<bool()> condition; // Kind::Condition: resume once it returns true
    RoutineHandle routine;           // Kind::Routine: resume once it is no longer running
};

namespace detail {
// Records the wait on the awaiting routine's task; shared by every awaiter below.
void SuspendOn(Routine::Handle routine, RoutineWait wait);
} // namespace detail

/// Waits for `seconds` of scaled game time (paused while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

/// Waits for `seconds` of unscaled time; the time scale does not affect it.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

/// Waits until the routines step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

/// Waits until `condition` returns true; it is checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

/// Waits until the started routine `handle` has ended or been stopped; goes on at once when it
/// is not running. Unlike awaiting a Routine value, the awaited routine runs on its own (it
/// belongs to whoever started it and goes on if this one is stopped).
struct WaitForRoutine {
    RoutineHandle handle;
    bool await_ready() const noexcept { return !handle; }
    bool await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

/// Waits while `condition` returns true; checked once per frame, from the next frame on.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

} // namespace qelmo
