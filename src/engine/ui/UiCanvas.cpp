#include "engine/ui/UiCanvas.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiGraphic.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiScrollView.hpp"

#include <algorithm>
#include <optional>

namespace qelmo {
namespace {

// What an object inherits from the objects above it while the tree is walked.
struct WalkState {
    UiRect rect; // canvas units
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<UiRect> clip; // canvas units
};

WalkState RootState(const CanvasScaling& scaling) {
    WalkState state;
    state.rect = scaling.Bounds();
    return state;
}

bool IsShown(const GameObject& object) {
    return !object.IsDestroyed() && object.ActiveInHierarchy();
}

template <typename T> bool Has(const GameObject& object) {
    const T* found = object.GetComponent<T>();
    return found && found->Enabled();
}

// Calls `visit(graphic, state)` for every drawn graphic, in drawing order.
template <typename Visit>
void Walk(const GameObject& object, const WalkState& parent, const CanvasScaling& scaling,
          Visit& visit) {
    if (!IsShown(object)) {
        return;
    }
    WalkState state = parent;
    if (object.GetComponent<UiCanvas>()) {
        state.rect = scaling.Bounds();
    } else if (const auto* rect = object.GetComponent<RectTransform>()) {
        state.rect = rect->Layout().Resolve(parent.rect);
    }
    for (const UiCanvasGroup* group : object.GetComponents<UiCanvasGroup>()) {
        if (group->Enabled()) {
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    for (const UiGraphic* graphic : object.GetComponents<UiGraphic>()) {
        if (graphic->Enabled()) {
            visit(*graphic, state);
        }
    }
    if (Has<UiScrollView>(object)) {
        state.clip = state.clip ? state.clip->Intersection(state.rect) : state.rect;
    }
    for (const GameObject* child : object.Children()) {
        Walk(*child, state, scaling, visit);
    }
}

// Children first, so a list's content has its size before the scroll view around it clamps.
void Arrange(GameObject& object) {
    if (!IsShown(object)) {
        return;
    }
    for (GameObject* child : object.Children()) {
        Arrange(*child);
    }
    if (auto* grid = object.GetComponent<UiGridLayout>(); grid && grid->Enabled()) {
        grid->Arrange();
    }
    if (auto* scroll = object.GetComponent<UiScrollView>(); scroll && scroll->Enabled()) {
        scroll->ClampToContent();
    }
}

} // namespace

UiCanvas& UiCanvas::Create(World& world, std::string name, int sortOrder) {
    return world.CreateObject(std::move(name)).AddComponent<UiCanvas>(sortOrder);
}

CanvasScaling UiCanvas::Scaling(const World& world) {
    return CanvasScaling::ForScreen(glm::vec2(world.ScreenSize()));
}

std::vector<UiCanvas*> UiCanvas::InDrawingOrder(const World& world) {
    std::vector<UiCanvas*> canvases = world.FindObjectsOfType<UiCanvas>();
    std::erase_if(canvases, [](const UiCanvas* canvas) {
        const GameObject* parent = canvas->GetGameObject().Parent();
        return parent && parent->GetComponentInParent<UiCanvas>();
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->sortOrder_ < b->sortOrder_;
    });
    return canvases;
}

void UiCanvas::BuildDrawList(const World& world, UiDrawList& list, const TextMeasurer& measurer) {
    for (UiCanvas* canvas : InDrawingOrder(world)) {
        canvas->Draw(list, measurer);
    }
}

GameObject* UiCanvas::HitTest(const World& world, glm::vec2 pixels) {
    const std::vector<UiCanvas*> canvases = InDrawingOrder(world);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* hit = (*canvas)->HitTestThis(pixels)) {
            return hit;
        }
    }
    return nullptr;
}

void UiCanvas::ApplyLayout() {
    Arrange(GetGameObject());
}

void UiCanvas::Draw(UiDrawList& list, const TextMeasurer& measurer) {
    ApplyLayout();
    const CanvasScaling scaling = Scaling(GetWorld());
    auto draw = [&](const UiGraphic& graphic, const WalkState& state) {
        std::optional<UiRect> clip;
        if (state.clip) {
            clip = scaling.ToPixels(*state.clip);
        }
        graphic.Draw(UiDrawContext{list, measurer, scaling, state.rect, state.alpha, clip});
    };
    Walk(GetGameObject(), RootState(scaling), scaling, draw);
}

GameObject* UiCanvas::HitTestThis(glm::vec2 pixels) {
    ApplyLayout();
    const CanvasScaling scaling = Scaling(GetWorld());
    const glm::vec2 point = scaling.ToCanvas(pixels);
    GameObject* hit = nullptr;
    auto test = [&](const UiGraphic& graphic, const WalkState& state) {
        if (graphic.RaycastTarget() && state.blocksRaycasts && state.rect.Contains(point) &&
            (!state.clip || state.clip->Contains(point))) {
            hit = &graphic.GetGameObject();
        }
    };
    Walk(GetGameObject(), RootState(scaling), scaling, test);
    return hit;
}

void UiCanvas::Update() {
    GetWorld().GetSystem<UiEventSystem>().ProcessInput();
}

} // namespace qelmo
