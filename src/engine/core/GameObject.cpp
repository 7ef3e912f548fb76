/*
 * Keeps the object tree consistent: parent and child links, the transform's parent, and the cached
 * active state. Changes to an object's own flag or its parent end in one recursive refresh, which
 * passes the new state to components and then to children. Destruction is only queued with the
 * world, so destroyed objects and components can still be met here and are filtered by their
 * flags.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"
#include "platform/Log.hpp"

#include <algorithm>

namespace qelmo {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged result ends the walk here: a child switched off itself stays off when its
    // parent comes on, and its subtree is not visited.
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    // Parents first on the way on, and the same order on the way off, so that a child's hooks
    // always see its parent already switched.
    for (std::size_t index = 0; index < components_.size(); ++index) {
        world_.RefreshComponent(*components_[index]);
    }
    for (std::size_t index = 0; index < children_.size(); ++index) {
        children_[index]->RefreshActiveInHierarchy();
    }
}

void GameObject::Destroy() {
    world_.QueueDestroy(*this);
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->parent_) {
        object = object->parent_;
    }
    return *object;
}

void GameObject::SetSurvivesSceneChange(bool survives) {
    // Only the root's flag is ever used, so an object moved under another root follows that root's
    // setting.
    Root().survivesSceneChange_ = survives;
}

bool GameObject::SurvivesSceneChange() const {
    const GameObject* object = this;
    while (object->parent_) {
        object = object->parent_;
    }
    return object->survivesSceneChange_;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) {
        return;
    }
    // The walk starts at `parent` itself, so making an object its own parent is refused too.
    for (GameObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            Log::Error("Cannot move '" + name_ + "' under its own descendant '" + parent->name_ +
                       "'");
            return;
        }
    }
    // Read before relinking, since world values depend on the parent chain that is about to
    // change.
    glm::vec3 position = transform_.Position();
    glm::quat rotation = transform_.Rotation();
    glm::vec3 scale = transform_.LossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    transform_.parent_ = parent ? &parent->transform_ : nullptr;
    transform_.Touch();
    if (parent) {
        parent->children_.push_back(this);
    }
    if (keepWorld) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent of scale 2 becomes local scale 3. On an axis where the
        // parent's scale is 0 no quotient exists, so the world scale is used as it is.
        transform_.SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
    // Comes last so that hooks fired by moving between active and inactive parents see the
    // finished links and transform.
    RefreshActiveInHierarchy();
}

// A match deep under the first child wins over the second child itself. A destroyed child is not
// returned, but its descendants are still searched.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name && !child->destroyed_) {
            return child;
        }
        if (GameObject* found = child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // Must precede registration, because the component reaches its world through this pointer.
    attached.gameObject_ = this;
    components_.push_back(std::move(component));
    if (destroyed_) {
        // Added to an object already on its way out: it never wakes and goes with the object.
        attached.destroyed_ = true;
        world_.RegisterComponent(attached);
        world_.QueueDestroy(attached);
        return;
    }
    world_.RegisterComponent(attached);
}

// Defined here because the header's templates see Component only as a forward declaration and
// cannot read its flag.
bool GameObject::IsGone(const Component& component) {
    return component.destroyed_;
}

} // namespace qelmo
