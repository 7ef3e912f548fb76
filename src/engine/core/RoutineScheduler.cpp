#include "engine/core/RoutineScheduler.hpp"

#include "engine/core/Time.hpp"

#include <algorithm>
#include <limits>

namespace qelmo {

namespace {
// A wait due within this margin of the clock counts as due, so that a wait of exactly N frames
// does not last N + 1: waits are given in float seconds (0.2f is a few nanoseconds over 0.2)
// and frame lengths summed in floating point drift too. A microsecond is far below a frame.
constexpr double kDueMargin = 1e-6;
} // namespace

void RoutineTask::Finish() {
    finished = true;
    scheduler->anyEnded_ = true;
}

void RoutineTask::Stop() {
    stopped = true;
    scheduler->anyEnded_ = true;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    // Freeing a frame may start or stop others; repeat until none is left.
    while (!tasks_.empty()) {
        for (auto& task : tasks_) {
            task->Stop();
        }
        Sweep();
    }
}

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    std::unique_ptr<RoutineTask> task;
    if (spare_.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(spare_.back());
        spare_.pop_back();
    }
    task->id = nextId_++;
    task->owner = &owner;
    task->scheduler = this;
    task->root = std::move(routine);
    task->root.handle_.promise().task = task.get();
    task->leaf = task->root.handle_;
    RoutineTask& started = *task;
    tasks_.push_back(std::move(task));
    Resume(started);
    return {started.id};
}

RoutineTask* RoutineScheduler::Find(RoutineHandle handle) const {
    // Tasks stay in the order they were started, which is the order of their ids.
    auto found = std::lower_bound(
        tasks_.begin(), tasks_.end(), handle.id,
        [](const std::unique_ptr<RoutineTask>& task, std::uint64_t id) { return task->id < id; });
    return found != tasks_.end() && (*found)->id == handle.id ? found->get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineTask* task = Find(handle)) {
        task->Stop();
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& task : tasks_) {
        if (task->owner == &owner) {
            task->Stop();
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineTask* task = Find(handle);
    return task && !task->finished && !task->stopped;
}

void RoutineScheduler::Suspend(RoutineTask& task, RoutineWait wait) {
    switch (wait.kind) {
    case RoutineWait::Kind::ScaledTime:
        wait.until += time_.ScaledTime();
        break;
    case RoutineWait::Kind::RealTime:
        wait.until += time_.UnscaledTime();
        break;
    default:
        break;
    }
    task.wait = std::move(wait);
    task.waitFrame = time_.FrameCount();
}

bool RoutineScheduler::IsDue(const RoutineTask& task) const {
    if (task.finished || task.stopped || task.waitFrame >= time_.FrameCount()) {
        return false;
    }
    switch (task.wait.kind) {
    case RoutineWait::Kind::ScaledTime:
        return time_.ScaledTime() + kDueMargin >= task.wait.until;
    case RoutineWait::Kind::RealTime:
        return time_.UnscaledTime() + kDueMargin >= task.wait.until;
    case RoutineWait::Kind::Condition:
        return task.wait.condition();
    case RoutineWait::Kind::Routine:
        return !IsRunning(task.wait.routine);
    case RoutineWait::Kind::NextFrame:
    case RoutineWait::Kind::None:
        return true;
    }
    return false;
}

// A routine hands over by naming the next leaf rather than resuming it from inside itself, so
// a long chain of nested routines does not grow the stack, and no build needs tail calls.
void RoutineScheduler::Resume(RoutineTask& task) {
    task.wait = {};
    do {
        task.handedOver = false;
        task.leaf.resume();
    } while (task.handedOver);
}

void RoutineScheduler::Tick() {
    // Routines started during this walk ran their first part already and wait for later frames.
    const std::size_t count = tasks_.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineTask& task = *tasks_[index];
        if (IsDue(task)) {
            Resume(task);
        }
    }
    ResumeWaitersOnEndedRoutines();
    Sweep();
}

void RoutineScheduler::ResumeWaitersOnEndedRoutines() {
    // A routine waiting on another that ended during this step goes on in this step too,
    // rather than costing a frame of its own; going on may end further awaited routines.
    for (bool resumedAny = true; resumedAny;) {
        resumedAny = false;
        for (std::size_t index = 0; index < tasks_.size(); ++index) {
            RoutineTask& task = *tasks_[index];
            if (task.wait.kind == RoutineWait::Kind::Routine && IsDue(task)) {
                Resume(task);
                resumedAny = true;
            }
        }
    }
}

void RoutineScheduler::Sweep() {
    auto ended = [](const std::unique_ptr<RoutineTask>& task) {
        return task->finished || task->stopped;
    };
    if (!anyEnded_) {
        return; // most frames end no routine
    }
    anyEnded_ = false;
    auto kept = std::find_if(tasks_.begin(), tasks_.end(), ended);
    // One pass takes the ended tasks out and keeps the others in order; nothing runs meanwhile.
    for (auto task = kept; task != tasks_.end(); ++task) {
        if (ended(*task)) {
            ended_.push_back(std::move(*task));
        } else {
            *kept = std::move(*task);
            ++kept;
        }
    }
    tasks_.erase(kept, tasks_.end());
    // Freeing a frame may run destructors that start routines or stop others (those are freed
    // next sweep). The tasks are kept for reuse, so starting a routine rarely allocates one.
    for (auto& task : ended_) {
        task->root = Routine();
        *task = RoutineTask{};
        spare_.push_back(std::move(task));
    }
    ended_.clear();
}

std::optional<double> RoutineScheduler::NextWakeDelay() const {
    std::optional<double> earliest;
    auto consider = [&](double delay) {
        delay = std::max(0.0, delay);
        if (!earliest || delay < *earliest) {
            earliest = delay;
        }
    };
    for (const auto& task : tasks_) {
        if (task->finished || task->stopped) {
            continue;
        }
        switch (task->wait.kind) {
        case RoutineWait::Kind::ScaledTime:
            if (time_.TimeScale() > 0) {
                consider((task->wait.until - time_.ScaledTime()) / time_.TimeScale());
            }
            break;
        case RoutineWait::Kind::RealTime:
            consider(task->wait.until - time_.UnscaledTime());
            break;
        case RoutineWait::Kind::Routine:
            // The awaited routine's own wait says when things move; once it ended this one
            // is due.
            if (!IsRunning(task->wait.routine)) {
                consider(0);
            }
            break;
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::Condition:
        case RoutineWait::Kind::None:
            consider(0);
            break;
        }
    }
    return earliest;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(),
                      [](const auto& task) { return !task->finished && !task->stopped; }));
}

} // namespace qelmo
