// A behaviour attached to a game object. Derive from it and override the hooks you need; the
// world calls them in a fixed order (see docs/engine.md):
//   Awake       once, when the object is first active (after a builder returns, for objects
//               made by a scene or template builder)
//   OnEnable    each time the component becomes enabled on an active object
//   Start       once, before the first FixedUpdate or Update that reaches it
//   FixedUpdate every fixed physics step; Update every frame; LateUpdate after the routines
//   OnDisable   each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy   once, at the end of the frame it was destroyed in (only if it was awoken)
// The object owns its components; a component lives exactly as long as the object, unless it
// is destroyed on its own. Routines and delayed calls started by a component stop when it is
// disabled or destroyed.
#pragma once

#include "engine/core/Routine.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace qelmo {

class GameObject;
class Input;
class Time;
class Transform;
class World;

/// The hooks the world calls on every frame or fixed step, as bits.
enum class StepHook : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    Time& GetTime() const;
    const Input& GetInput() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    /// True from the moment Destroy was asked for this component or its object.
    bool IsDestroyed() const { return destroyed_; }
    /// It is a TriggerListener (told of its object's trigger overlaps).
    bool ListensForTriggers() const { return listensForTriggers_; }

    /// Starts a routine owned by this component; it runs at once until its first wait. A
    /// component that is not active and enabled cannot start routines (an empty handle).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;
    /// Calls `call` once `seconds` of scaled time have passed (in the routines step).
    RoutineHandle Invoke(float seconds, std::function<void()> call);
    /// The same on unscaled time.
    RoutineHandle InvokeRealtime(float seconds, std::function<void()> call);

    /// A token that expires when the component is freed; see Ref.
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks as given here do nothing; the first call marks the component as one
    // that does not override it, and the world stops calling it (see World::Step).
    virtual void FixedUpdate() { SkipHook(StepHook::FixedUpdate); }
    virtual void Update() { SkipHook(StepHook::Update); }
    virtual void LateUpdate() { SkipHook(StepHook::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class TriggerListener;
    friend class World;

    void SkipHook(StepHook hook);
    bool Skips(StepHook hook) const {
        return (skippedHooks_ & static_cast<std::uint8_t>(hook)) != 0;
    }

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    bool enabled_ = true;
    bool constructed_ = false; // its builder has returned; hooks may be called
    bool awoken_ = false;
    bool enableDelivered_ = false; // OnEnable called and OnDisable still owed
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool retired_ = false;            // OnDisable/OnDestroy ran; freed at the end of the frame
    std::uint8_t skippedHooks_ = 0;   // StepHook bits of hooks found not to be overridden
    bool listensForTriggers_ = false; // it is a TriggerListener
};

} // namespace qelmo
