/*
 * Gives components their access to the world and their delayed calls, mostly by forwarding.
 * Everything goes through the owning object, so none of it may be used before the component is
 * attached, for example in a constructor. Delayed calls are small coroutines started like any
 * other routine, and so follow the same ownership and refusal rules.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "platform/Log.hpp"

namespace qelmo {

namespace {
// The parameters are taken by value because the coroutine outlives the caller's statement; a
// reference could dangle by the time the wait ends.
Routine DelayedCall(float seconds, bool realtime, std::function<void()> call) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    call();
}
} // namespace

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}
World& Component::GetWorld() const {
    return gameObject_->GetWorld();
}
Time& Component::GetTime() const {
    return GetWorld().GetTime();
}
const Input& Component::GetInput() const {
    return GetWorld().GetInput();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Set before the world is told, so that IsActiveAndEnabled already gives the new answer during
    // the refresh.
    enabled_ = enabled;
    GetWorld().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused routine is dropped, so a call passed to Invoke on a disabled component never runs,
    // even if it is enabled later.
    if (!IsActiveAndEnabled()) {
        Log::Warning("A routine was not started: '" + gameObject_->Name() +
                     "' is inactive, disabled or destroyed");
        return {};
    }
    return GetWorld().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    GetWorld().GetRoutines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetWorld().GetRoutines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return GetWorld().GetRoutines().IsRunning(handle);
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> call) {
    return StartRoutine(DelayedCall(seconds, false, std::move(call)));
}

RoutineHandle Component::InvokeRealtime(float seconds, std::function<void()> call) {
    return StartRoutine(DelayedCall(seconds, true, std::move(call)));
}

// Reached from the base versions of the per-frame hooks, so an override must not call its base
// version or it would mark itself as skipped. Bits accumulate: skipping FixedUpdate (1) and
// LateUpdate (4) leaves 5.
void Component::SkipHook(StepHook hook) {
    skippedHooks_ |= static_cast<std::uint8_t>(hook);
    GetWorld().steppedDirty_ |= static_cast<std::uint8_t>(hook);
}

} // namespace qelmo
