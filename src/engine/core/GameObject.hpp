// A named object in the world: an active flag, a transform, a place in the parent/child tree
// and a list of components it owns. Objects are made and owned by the World
// (World::CreateObject, templates, scene builders) and freed by it at the end of the frame they
// were destroyed in, together with their children and components.
#pragma once

#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace qelmo {

class Component;
class World;

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& GetWorld() const { return world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Switching an object off disables its components and those of its children (OnDisable,
    /// routines stopped); switching it on enables them again (Awake first if never awoken).
    void SetActive(bool active);

    /// True from the moment Destroy was asked for it or an ancestor; freed at the end of frame.
    bool IsDestroyed() const { return destroyed_; }
    /// Destroys this object, its children and their components at the end of the frame.
    void Destroy();

    /// Objects whose root is marked survive scene changes; marking a child marks its root.
    void SetSurvivesSceneChange(bool survives);
    bool SurvivesSceneChange() const;

    GameObject* Parent() const { return parent_; }
    GameObject& Root();
    const std::vector<GameObject*>& Children() const { return children_; }
    /// Moves the object under `parent` (nullptr: to the root), keeping its world position,
    /// rotation and scale when `keepWorld`. Refused (with an error line) when it would make a
    /// cycle.
    void SetParent(GameObject* parent, bool keepWorld = true);
    /// The first descendant (depth first, in child order) with this name, or nullptr.
    GameObject* FindChild(std::string_view name) const;

    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component of type T that is not destroyed, or nullptr.
    template <typename T> T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !IsGone(*component)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !IsGone(*component)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// Searches this object, then its descendants depth first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    /// Searches this object, then its ancestors.
    template <typename T> T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->parent_) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    friend class World;
    GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    static bool IsGone(const Component& component);
    void RefreshActiveInHierarchy();

    World& world_;
    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool retired_ = false; // its OnDestroy hooks ran; freed at the end of the frame
    bool survivesSceneChange_ = false;
};

} // namespace qelmo
