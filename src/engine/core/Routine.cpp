/*
 * Connects coroutines to the scheduler by recording in the shared RoutineTask what should run
 * next. Awaiting a Routine makes the child the task's leaf, and the child's end makes the parent
 * the leaf again; both set handedOver, so RoutineScheduler::Resume loops on to the new leaf. The
 * timed, frame, condition and started-routine awaiters instead build a RoutineWait and pass it
 * through SuspendOn to the scheduler, which tests it on later frames.
 */
#include "engine/core/Routine.hpp"

#include "engine/core/RoutineScheduler.hpp"
#include "platform/Log.hpp"

#include <exception>
#include <string>
#include <utility>

namespace qelmo {

Routine Routine::promise_type::get_return_object() noexcept {
    return Routine(Handle::from_promise(*this));
}

void Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    RoutineTask* task = promise.task;
    // A stopped task must not go back into its parent: control returns to the scheduler, and a
    // later Sweep frees the task.
    if (promise.continuation && task && !task->stopped) {
        task->leaf = promise.continuation;
        task->handedOver = true;
        return;
    }
    // Only the outermost routine has no continuation, so a nested one ending never finishes the
    // whole task.
    if (task && !promise.continuation) {
        task->Finish();
    }
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled so that its type can be told apart below.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Error("A routine was stopped by an exception: " + what);
    // The task is shared by the whole chain, so an exception in a nested routine also ends the
    // routines awaiting it.
    if (task) {
        task->Stop();
    }
}

// Emptying the source leaves one owner, so the frame is destroyed once.
Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

void Routine::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    // The child needs the task before it runs, since its own waits and its end look it up there.
    handle_.promise().task = task;
    handle_.promise().continuation = parent;
    if (!task) {
        handle_.resume(); // outside the engine no scheduler would run it
        return;
    }
    task->leaf = handle_;
    task->handedOver = true;
}

namespace detail {
void SuspendOn(Routine::Handle routine, RoutineWait wait) {
    RoutineTask* task = routine.promise().task;
    if (!task) {
        // A routine resumed outside the engine (never started); nothing will wake it.
        Log::Error("A routine waited without being started by a component");
        return;
    }
    task->leaf = routine;
    task->scheduler->Suspend(*task, std::move(wait));
}
} // namespace detail

namespace {
RoutineWait WaitOf(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    return wait;
}
} // namespace

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    RoutineWait wait = WaitOf(RoutineWait::Kind::ScaledTime);
    // Holds a duration for now; Suspend adds the clock, so 2 seconds awaited at scaled time 10
    // becomes 12.
    wait.until = seconds;
    detail::SuspendOn(routine, std::move(wait));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
    RoutineWait wait = WaitOf(RoutineWait::Kind::RealTime);
    wait.until = seconds;
    detail::SuspendOn(routine, std::move(wait));
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    detail::SuspendOn(routine, WaitOf(RoutineWait::Kind::NextFrame));
}

bool WaitForRoutine::await_suspend(Routine::Handle routine) const {
    RoutineTask* task = routine.promise().task;
    if (task && !task->scheduler->IsRunning(handle)) {
        // False resumes the caller at once, without costing a frame.
        return false;
    }
    RoutineWait wait = WaitOf(RoutineWait::Kind::Routine);
    wait.routine = handle;
    detail::SuspendOn(routine, std::move(wait));
    return true;
}

void WaitUntil::await_suspend(Routine::Handle routine) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Condition);
    wait.condition = std::move(condition);
    detail::SuspendOn(routine, std::move(wait));
}

void WaitWhile::await_suspend(Routine::Handle routine) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Condition);
    // Negated because the scheduler resumes a Condition wait on true.
    wait.condition = [whileTrue = std::move(condition)] { return !whileTrue(); };
    detail::SuspendOn(routine, std::move(wait));
}

} // namespace qelmo
