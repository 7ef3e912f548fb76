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
