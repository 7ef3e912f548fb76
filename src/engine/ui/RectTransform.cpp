#include "engine/ui/RectTransform.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiCanvas.hpp"

namespace qelmo {

RectTransform& RectTransform::Create(World& world, std::string name, GameObject* parent,
                                     const RectLayout& layout) {
    GameObject& object = world.CreateObject(std::move(name), parent);
    return object.AddComponent<RectTransform>(layout);
}

UiRect RectTransform::Rect() const {
    if (GetGameObject().GetComponent<UiCanvas>()) {
        return UiCanvas::Scaling(GetWorld()).Bounds();
    }
    return layout_.Resolve(ParentRectOf(GetGameObject()));
}

UiRect RectTransform::ScreenRect() const {
    return UiCanvas::Scaling(GetWorld()).ToPixels(Rect());
}

glm::vec2 RectTransform::ScreenPosition() const {
    const UiRect rect = ScreenRect();
    return rect.Position() + rect.Size() * layout_.pivot;
}

void RectTransform::SetScreenPosition(glm::vec2 pixels) {
    const float scale = UiCanvas::Scaling(GetWorld()).scale;
    layout_.anchoredPosition += (pixels - ScreenPosition()) / scale;
}

void RectTransform::SetAsLastSibling() {
    GameObject& object = GetGameObject();
    GameObject* parent = object.Parent();
    if (!parent || parent->Children().back() == &object) {
        return;
    }
    // Re-parenting appends to the children. Passing through the root would switch on an
    // object whose parent is off, so such an object is switched off itself for the move
    // (which, its parent being off, changes nothing its components could notice).
    const bool quiet = object.ActiveSelf() && !parent->ActiveInHierarchy();
    if (quiet) {
        object.SetActive(false);
    }
    object.SetParent(nullptr, false);
    object.SetParent(parent, false);
    if (quiet) {
        object.SetActive(true);
    }
}

UiRect RectTransform::ParentRectOf(const GameObject& object) {
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent->GetComponent<UiCanvas>()) {
            break;
        }
        if (const auto* rect = parent->GetComponent<RectTransform>()) {
            return rect->Rect();
        }
    }
    return UiCanvas::Scaling(object.GetWorld()).Bounds();
}

} // namespace qelmo
