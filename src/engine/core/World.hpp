// The world: every live game object, the current scene, the registered scene and template
// builders, and the services components reach through it (time, input, routines, and systems
// such as physics).
// It runs the simulation half of a frame (World::Step); the Engine adds input before and
// drawing after. Objects created or destroyed in the middle of a frame take effect at fixed
// points, never in the middle of a walk over a list (see docs/engine.md).
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/WorldSystem.hpp"
#include "engine/input/Input.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

namespace qelmo {

class Component;
enum class StepHook : std::uint8_t;

/// Builds the objects of an authored scene into the world.
using SceneBuilder = std::function<void(World& world)>;
/// Fills a freshly made root object (its components and children) for a template.
using ObjectBuilder = std::function<void(GameObject& root)>;

/// An authored template: copies are made with World::Instantiate.
struct ObjectTemplate {
    std::string name;
    ObjectBuilder build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    RoutineScheduler& GetRoutines() { return routines_; }

    /// The world's system of type T (made on first use, from this world when T takes one; owned
    /// by the world).
    /// Systems step in the order they were first asked for.
    template <typename T> T& GetSystem() {
        static_assert(std::is_base_of_v<WorldSystem, T>, "systems derive from WorldSystem");
        for (const auto& system : systems_) {
            if (auto* found = dynamic_cast<T*>(system.get())) {
                return *found;
            }
        }
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, World&>) {
            made = std::make_unique<T>(*this);
        } else {
            made = std::make_unique<T>();
        }
        T& added = *made;
        systems_.push_back(std::move(made));
        return added;
    }

    /// Size of the window's drawable area in pixels (the headless back-end reports a fixed one).
    glm::ivec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

    /// Whether anything shows this world's frames. A world nobody sees (a fight simulated
    /// headless) lets components skip the work that only shows: poses, camera moves, scenery.
    bool Drawn() const { return drawn_; }
    void SetDrawn(bool drawn) { drawn_ = drawn; }

    // --- objects ---------------------------------------------------------------------------
    /// A new, active object under `parent` (nullptr: a root object of the current scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject& object) { object.Destroy(); }
    /// Removes one component at the end of the frame.
    void Destroy(Component& component);

    /// The first active object with this name, in creation order, or nullptr.
    GameObject* Find(std::string_view name) const;
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : components_) {
            if (auto* found = dynamic_cast<T*>(component);
                found && IsFindable(*component, includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        // The cheap state check first: a long inactive list then costs no type checks.
        for (Component* component : components_) {
            if (!IsFindable(*component, includeInactive)) {
                continue;
            }
            if (auto* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// Attached components that take trigger reports (TriggerListener), destroyed ones until
    /// the end of their frame included.
    std::size_t TriggerListenerCount() const { return triggerListeners_; }
    /// Live objects in creation order (including ones destroyed this frame).
    std::vector<GameObject*> Objects() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // --- templates -------------------------------------------------------------------------
    void RegisterTemplate(ObjectTemplate objectTemplate);
    /// A copy of the template under `parent`. Awake and OnEnable of everything it builds run
    /// once its builder has returned. nullptr (and an error line) for an empty template.
    GameObject* Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);
    /// The same for a registered template; nullptr and an error line when the name is unknown.
    GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);

    // --- scenes ----------------------------------------------------------------------------
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Replaces the current scene at the end of this frame: every object whose root does not
    /// survive scene changes is destroyed, then the scene's builder runs. The last request in a
    /// frame wins. An unknown name logs an error and keeps the current scene.
    void LoadScene(std::string_view name);
    /// The same, handing the scene a value of its own (a fight's run, say): its builder reads
    /// it with SceneArgument. A load without one leaves the new scene an empty argument.
    void LoadScene(std::string_view name, std::any argument);
    /// A scene load has been asked for and runs at the end of this (or the next) frame.
    bool SceneLoadPending() const { return pendingScene_.has_value(); }
    /// The name of the scene built last ("" before the first).
    const std::string& ActiveSceneName() const { return activeScene_; }
    /// The value the active scene was loaded with; empty when none was given.
    const std::any& SceneArgument() const { return sceneArgument_; }

    // --- the frame -------------------------------------------------------------------------
    /// Runs the simulation part of one frame that lasted `realSeconds`: clocks, Start, fixed
    /// steps, Update, routines, LateUpdate, then deferred destroys and scene loads.
    void Step(double realSeconds, bool capped = true);
    /// Unscaled seconds until the earliest timed routine or delayed call is due (0 when some
    /// routine waits for a frame or a condition; empty when none waits on a moving clock).
    std::optional<double> NextTimerDelay() const { return routines_.NextWakeDelay(); }

private:
    friend class GameObject;
    friend class Component;

    struct BuildScope;

    void RegisterComponent(Component& component);
    void RefreshComponent(Component& component);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void RunStarts();
    void RunFixedSteps();
    template <typename Hook> void ForEachRunning(StepHook which, Hook hook);
    std::vector<Component*>& SteppedBy(StepHook which);
    void EndFrame();
    void ProcessDestroys();
    void Retire(Component& component);
    void RetireTree(GameObject& object);
    void FreeRetired();
    void ApplySceneLoad();
    bool IsFindable(const Component& component, bool includeInactive) const;

    Time time_;
    Input input_;
    RoutineScheduler routines_{time_};
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    glm::ivec2 screenSize_{1280, 720};
    bool drawn_ = true;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // every attached component, in order of attachment
    // For each per-frame hook, the components not known to leave it empty, in attachment
    // order: kept in step with components_; a component that turns out to leave a hook empty
    // leaves that hook's list before its next walk.
    std::vector<Component*> fixedUpdated_;
    std::vector<Component*> updated_;
    std::vector<Component*> lateUpdated_;
    std::uint8_t steppedDirty_ = 0; // StepHook bits of lists holding a component to drop
    std::vector<Component*> startQueue_;
    std::vector<Component*> unconstructed_; // attached inside a builder, hooks not yet run
    int buildDepth_ = 0;

    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // Lists the frame's fixed points work through, kept so they need no room made each time.
    std::vector<Component*> startsRunning_;
    std::vector<GameObject*> objectsRetiring_;
    std::vector<Component*> componentsRetiring_;
    std::vector<GameObject*> treeWalk_;
    std::vector<GameObject*> retiredObjects_; // retired this frame, freed at its end
    std::vector<Component*> componentsToFree_;
    bool anyRetired_ = false;
    std::size_t triggerListeners_ = 0;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, ObjectBuilder, std::less<>> templates_;
    std::optional<std::string> pendingScene_;
    std::any pendingArgument_;
    std::string activeScene_;
    std::any sceneArgument_;
};

} // namespace qelmo
