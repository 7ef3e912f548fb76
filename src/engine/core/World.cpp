#include "engine/core/World.hpp"

#include "engine/core/Component.hpp"
#include "platform/Log.hpp"

#include <algorithm>

namespace qelmo {

// Components attached while a scene or template builder runs get their first hooks only once
// the builder has returned, so Awake sees every sibling and the values the builder set.
struct World::BuildScope {
    explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
    ~BuildScope() {
        if (--world_.buildDepth_ > 0) {
            return;
        }
        // Copied rather than swapped, so the list keeps its room for the next build.
        std::vector<Component*> built(world_.unconstructed_.begin(), world_.unconstructed_.end());
        world_.unconstructed_.clear();
        for (Component* component : built) {
            component->constructed_ = true;
        }
        for (Component* component : built) {
            world_.RefreshComponent(*component);
        }
    }
    World& world_;
};

World::World() = default;

World::~World() {
    // Tear down without hooks: routines first (their frames may refer to components), then the
    // objects children first so no child outlives its parent.
    routines_.Clear();
    components_.clear();
    startQueue_.clear();
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        it->reset();
    }
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& object = *objects_.back();
    if (parent) {
        object.SetParent(parent, false);
        if (parent->destroyed_) {
            // A child of an object on its way out goes with it.
            QueueDestroy(object);
        }
    }
    return object;
}

void World::RegisterComponent(Component& component) {
    components_.push_back(&component);
    if (component.ListensForTriggers()) {
        ++triggerListeners_;
    }
    // New components come last in every walk; the lists keep attachment order by appending.
    for (auto* stepped : {&fixedUpdated_, &updated_, &lateUpdated_}) {
        stepped->push_back(&component);
    }
    if (buildDepth_ > 0) {
        unconstructed_.push_back(&component);
        return;
    }
    component.constructed_ = true;
    RefreshComponent(component);
}

// Brings the component's hooks in line with its state: Awake once its object is active,
// OnEnable/OnDisable as it becomes enabled-and-active or stops being so.
void World::RefreshComponent(Component& component) {
    if (!component.constructed_ || component.retired_) {
        return;
    }
    GameObject& object = *component.gameObject_;
    if (!component.awoken_ && object.ActiveInHierarchy() && !component.destroyed_) {
        component.awoken_ = true;
        component.Awake();
    }
    bool shouldRun = component.enabled_ && object.ActiveInHierarchy() && !component.destroyed_ &&
                     component.awoken_;
    if (shouldRun && !component.enableDelivered_) {
        component.enableDelivered_ = true;
        component.OnEnable();
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            startQueue_.push_back(&component);
        }
    } else if (!shouldRun && component.enableDelivered_) {
        component.enableDelivered_ = false;
        routines_.StopAll(component);
        component.OnDisable();
    }
}

void World::Destroy(Component& component) {
    if (component.destroyed_) {
        return;
    }
    component.destroyed_ = true;
    QueueDestroy(component);
}

void World::QueueDestroy(Component& component) {
    routines_.StopAll(component);
    componentDestroyQueue_.push_back(&component);
}

void World::QueueDestroy(GameObject& object) {
    if (object.destroyed_) {
        return;
    }
    // Mark the whole tree now so nothing in it runs again this frame; hooks run at frame end.
    std::vector<GameObject*>& pending = treeWalk_;
    pending.assign(1, &object);
    while (!pending.empty()) {
        GameObject* current = pending.back();
        pending.pop_back();
        current->destroyed_ = true;
        for (auto& component : current->components_) {
            component->destroyed_ = true;
            routines_.StopAll(*component);
        }
        pending.insert(pending.end(), current->children_.begin(), current->children_.end());
    }
    destroyQueue_.push_back(&object);
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->name_ == name && object->ActiveInHierarchy() && !object->destroyed_) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> objects;
    objects.reserve(objects_.size());
    for (const auto& object : objects_) {
        objects.push_back(object.get());
    }
    return objects;
}

bool World::IsFindable(const Component& component, bool includeInactive) const {
    if (component.destroyed_) {
        return false;
    }
    return includeInactive || component.IsActiveAndEnabled();
}

void World::RegisterTemplate(ObjectTemplate objectTemplate) {
    templates_[objectTemplate.name] = std::move(objectTemplate.build);
}

GameObject* World::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    if (!objectTemplate.build) {
        Log::Error("Template '" + objectTemplate.name + "' has nothing to build");
        return nullptr;
    }
    BuildScope scope(*this);
    GameObject& root = CreateObject(objectTemplate.name, parent);
    objectTemplate.build(root);
    return &root;
}

GameObject* World::Instantiate(std::string_view templateName, GameObject* parent) {
    auto found = templates_.find(templateName);
    if (found == templates_.end()) {
        Log::Error("Template '" + std::string(templateName) + "' is not registered");
        return nullptr;
    }
    return Instantiate(ObjectTemplate{found->first, found->second}, parent);
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

void World::LoadScene(std::string_view name) {
    LoadScene(name, std::any());
}

void World::LoadScene(std::string_view name, std::any argument) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return;
    }
    pendingScene_ = std::string(name);
    pendingArgument_ = std::move(argument);
}

void World::Step(double realSeconds, bool capped) {
    time_.BeginFrame(realSeconds, capped);
    RunStarts();
    RunFixedSteps();
    RunStarts();
    ForEachRunning(StepHook::Update, [](Component& component) { component.Update(); });
    routines_.Tick();
    ForEachRunning(StepHook::LateUpdate, [](Component& component) { component.LateUpdate(); });
    EndFrame();
}

void World::RunStarts() {
    // Start hooks may enable more components; those queue up for the next round. The two
    // lists trade places, so neither gives up its room.
    while (!startQueue_.empty()) {
        std::vector<Component*>& queued = startsRunning_;
        queued.swap(startQueue_);
        for (Component* component : queued) {
            component->startQueued_ = false;
            if (component->started_ || !component->enableDelivered_) {
                continue; // it was disabled again before its turn; queued anew when enabled
            }
            component->started_ = true;
            component->Start();
        }
        queued.clear();
    }
}

void World::RunFixedSteps() {
    const int steps = time_.TakeFixedSteps();
    for (int step = 0; step < steps; ++step) {
        ForEachRunning(StepHook::FixedUpdate,
                       [](Component& component) { component.FixedUpdate(); });
        for (std::size_t index = 0; index < systems_.size(); ++index) {
            systems_[index]->FixedStep(time_.FixedDeltaTime());
        }
    }
}

std::vector<Component*>& World::SteppedBy(StepHook which) {
    std::vector<Component*>* stepped = &lateUpdated_;
    switch (which) {
    case StepHook::FixedUpdate:
        stepped = &fixedUpdated_;
        break;
    case StepHook::Update:
        stepped = &updated_;
        break;
    case StepHook::LateUpdate:
        break;
    }
    const auto bit = static_cast<std::uint8_t>(which);
    if ((steppedDirty_ & bit) != 0) {
        steppedDirty_ = static_cast<std::uint8_t>(steppedDirty_ & ~bit);
        std::erase_if(*stepped,
                      [which](const Component* component) { return component->Skips(which); });
    }
    return *stepped;
}

// Calls `hook` on every started, enabled component of an active object, in attachment order,
// leaving out those known not to override it. Components attached during the walk wait for
// their Start at the next start point (they are appended past the end of the walk); the list
// is made again only between walks.
template <typename Hook> void World::ForEachRunning(StepHook which, Hook hook) {
    const std::vector<Component*>& stepped = SteppedBy(which);
    const std::size_t count = stepped.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component& component = *stepped[index];
        if (component.started_ && component.enableDelivered_ && !component.destroyed_) {
            hook(component);
        }
    }
}

void World::EndFrame() {
    ProcessDestroys();
    if (pendingScene_) {
        ApplySceneLoad();
        ProcessDestroys();
    }
    routines_.Sweep();
    FreeRetired();
}

void World::ApplySceneLoad() {
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    std::any argument = std::move(pendingArgument_);
    pendingArgument_.reset();
    for (const auto& object : objects_) {
        if (!object->parent_ && !object->survivesSceneChange_) {
            object->Destroy();
        }
    }
    ProcessDestroys();
    activeScene_ = name;
    sceneArgument_ = std::move(argument);
    Log::Info("Scene loaded: " + name);
    BuildScope scope(*this);
    scenes_.at(name)(*this);
}

void World::ProcessDestroys() {
    // Hooks may destroy more; keep going until nothing is left.
    // The queues trade places with lists of their own, so neither gives up its room.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<GameObject*>& objects = objectsRetiring_;
        objects.swap(destroyQueue_);
        for (GameObject* object : objects) {
            if (!object->retired_) {
                RetireTree(*object);
            }
        }
        objects.clear();
        std::vector<Component*>& components = componentsRetiring_;
        components.swap(componentDestroyQueue_);
        for (Component* component : components) {
            if (!component->retired_) {
                Retire(*component);
                componentsToFree_.push_back(component);
            }
        }
        components.clear();
    }
}

void World::Retire(Component& component) {
    component.retired_ = true;
    anyRetired_ = true;
    if (component.ListensForTriggers()) {
        --triggerListeners_;
    }
    routines_.StopAll(component);
    if (component.enableDelivered_) {
        component.enableDelivered_ = false;
        component.OnDisable();
    }
    if (component.awoken_) {
        component.OnDestroy();
    }
}

// Children before their parent; an object's components in reverse order of attachment, so that
// later components, which may rely on earlier ones, go first.
// Hooks may hang new children or components on the tree while it goes; they go with it.
void World::RetireTree(GameObject& object) {
    object.retired_ = true;
    anyRetired_ = true;
    retiredObjects_.push_back(&object);
    for (bool retiredAny = true; retiredAny;) {
        retiredAny = false;
        for (std::size_t index = object.children_.size(); index-- > 0;) {
            if (index < object.children_.size() && !object.children_[index]->retired_) {
                RetireTree(*object.children_[index]);
                retiredAny = true;
            }
        }
        for (std::size_t index = object.components_.size(); index-- > 0;) {
            if (index < object.components_.size() && !object.components_[index]->retired_) {
                Retire(*object.components_[index]);
                retiredAny = true;
            }
        }
    }
}

void World::FreeRetired() {
    if (!anyRetired_) {
        return;
    }
    anyRetired_ = false;
    auto retired = [](const Component* component) { return component->retired_; };
    std::erase_if(components_, retired);
    for (auto* stepped : {&fixedUpdated_, &updated_, &lateUpdated_}) {
        std::erase_if(*stepped, retired);
    }
    std::erase_if(startQueue_, retired);
    for (Component* component : componentsToFree_) {
        GameObject& owner = *component->gameObject_;
        if (!owner.retired_) {
            std::erase_if(owner.components_,
                          [&](const auto& held) { return held.get() == component; });
        }
    }
    componentsToFree_.clear();
    for (GameObject* object : retiredObjects_) {
        if (object->parent_ && !object->parent_->retired_) {
            std::erase(object->parent_->children_, object);
        }
    }
    // A retired object's children are retired too; unlink them so freeing order is free.
    for (GameObject* object : retiredObjects_) {
        object->parent_ = nullptr;
        object->children_.clear();
    }
    retiredObjects_.clear();
    std::erase_if(objects_, [](const auto& object) { return object->retired_; });
}

} // namespace qelmo
