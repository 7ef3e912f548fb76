#include "ui/battle/UIFollowWorldPosition.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvasGroup.hpp"

#include <algorithm>

namespace qelmo {

namespace {

// Moves `rect`, widened by `overhang` on both sides, by the least that brings it inside a
// screen of `size` pixels (its top-left corner wins when it is larger than the screen).
void KeepInside(RectTransform& rect, glm::vec2 size, float overhang) {
    const UiRect placed = rect.ScreenRect();
    const glm::vec2 corner{std::max(overhang, std::min(placed.x, size.x - placed.width - overhang)),
                           std::max(0.0f, std::min(placed.y, size.y - placed.height))};
    if (corner != placed.Position()) {
        rect.SetScreenPosition(rect.ScreenPosition() + corner - placed.Position());
    }
}

} // namespace

void UIFollowWorldPosition::Awake() {
    opacity_ = GetGameObject().GetComponent<UiCanvasGroup>();
    if (!opacity_) {
        opacity_ = &GetGameObject().AddComponent<UiCanvasGroup>();
    }
    opacity_->SetAlpha(0.0f);
    opacity_->SetBlocksRaycasts(false);
}

void UIFollowWorldPosition::LateUpdate() {
    const Camera* camera = Camera::Main(GetWorld());
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!camera || !rect || !HasTarget()) {
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(targetPosition);
    if (screen.z <= 0.0f) {
        opacity_->SetAlpha(0.0f);
        opacity_->SetBlocksRaycasts(false);
        return;
    }
    rect->SetScreenPosition({screen.x, screen.y});
    if (keepOnScreen) {
        KeepInside(*rect, glm::vec2(GetWorld().ScreenSize()), sideOverhang);
    }
    alreadyShown = true;
    opacity_->SetAlpha(1.0f);
    opacity_->SetBlocksRaycasts(takesPresses);
}

} // namespace qelmo
