#include "engine/ui/UiCanvas.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiGraphic.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiPortraitRules.hpp"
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

// The top object is resolved against the whole canvas, at full opacity, catching presses and
// unclipped.
WalkState RootState(const CanvasScaling& scaling) {
    WalkState state;
    state.rect = scaling.Bounds();
    return state;
}

bool IsShown(const GameObject& object) {
    return !object.IsDestroyed() && object.ActiveInHierarchy();
}

// The UI parts of one object's components, with one type check per component.
template <typename Each> void ForEachPart(const GameObject& object, Each each) {
    for (const auto& component : object.Components()) {
        // Disabled or destroyed parts are passed over, so a disabled group does not fade and a
        // disabled scroll view does not clip, while the children are still walked.
        if (auto* part = dynamic_cast<UiComponent*>(component.get());
            part && part->Enabled() && !part->IsDestroyed()) {
            each(*part);
        }
    }
}

// Walks a canvas tree in drawing order, calling `visit(graphic, state)` for every graphic.
template <typename Visit> class TreeWalk {
public:
    TreeWalk(const CanvasScaling& scaling, Visit& visit) : scaling_(scaling), visit_(visit) {}

    void Walk(const GameObject& object, const WalkState& parent) {
        if (!IsShown(object)) {
            return;
        }
        WalkState state = parent;
        const RectTransform* rect = nullptr;
        bool isCanvas = false;
        bool clipsChildren = false;
        graphics_.clear();
        ForEachPart(object, [&](UiComponent& part) {
            switch (part.GetPart()) {
            case UiComponent::Part::Canvas:
                isCanvas = true;
                break;
            case UiComponent::Part::Rect:
                rect = &static_cast<const RectTransform&>(part);
                break;
            case UiComponent::Part::Group: {
                const auto& group = static_cast<const UiCanvasGroup&>(part);
                state.alpha *= group.Alpha();
                state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
                break;
            }
            case UiComponent::Part::Graphic:
                graphics_.push_back(&static_cast<const UiGraphic&>(part));
                break;
            case UiComponent::Part::ScrollView:
                clipsChildren = true;
                break;
            case UiComponent::Part::Grid:
            case UiComponent::Part::Box:
            case UiComponent::Part::Shape:
                break;
            }
        });
        // A canvas fills the window whatever rectangle its object has.
        if (isCanvas) {
            state.rect = scaling_.Bounds();
        } else if (rect) {
            state.rect = rect->Layout().Resolve(parent.rect);
        }
        // The rectangle and the groups of an object apply to all of its graphics, whatever
        // order its components were added in. The list is reused by the children, so it is
        // used up before walking them.
        for (const UiGraphic* graphic : graphics_) {
            visit_(*graphic, state);
        }
        if (clipsChildren) {
            state.clip = state.clip ? state.clip->Intersection(state.rect) : state.rect;
        }
        for (const GameObject* child : object.Children()) {
            Walk(*child, state);
        }
    }

private:
    const CanvasScaling& scaling_;
    Visit& visit_;
    std::vector<const UiGraphic*> graphics_;
};

template <typename Visit>
void Walk(const GameObject& root, const CanvasScaling& scaling, Visit& visit) {
    TreeWalk<Visit>(scaling, visit).Walk(root, RootState(scaling));
}

// First every portrait rule, so a box reads each child's layout for the canvas's shape; then
// the boxes from the top down, so each places its children in its own rectangle as its parents
// have just placed it; then from the bottom up, so a list's content has its size before the
// scroll view around it clamps and a box holding a list sees the list's size.
void ApplyPortraitRules(GameObject& object) {
    if (!IsShown(object)) {
        return;
    }
    ForEachPart(object, [](UiComponent& part) {
        if (part.GetPart() == UiComponent::Part::Shape) {
            static_cast<UiPortraitRule&>(part).Apply();
        }
    });
    for (GameObject* child : object.Children()) {
        ApplyPortraitRules(*child);
    }
}

void PlaceBoxes(GameObject& object) {
    if (!IsShown(object)) {
        return;
    }
    ForEachPart(object, [](UiComponent& part) {
        if (part.GetPart() == UiComponent::Part::Box) {
            static_cast<UiBoxLayout&>(part).Arrange();
        }
    });
    for (GameObject* child : object.Children()) {
        PlaceBoxes(*child);
    }
}

void FitContents(GameObject& object) {
    if (!IsShown(object)) {
        return;
    }
    for (GameObject* child : object.Children()) {
        FitContents(*child);
    }
    ForEachPart(object, [](UiComponent& part) {
        if (part.GetPart() == UiComponent::Part::Grid) {
            static_cast<UiGridLayout&>(part).Arrange();
        } else if (part.GetPart() == UiComponent::Part::Box) {
            static_cast<UiBoxLayout&>(part).Arrange();
        } else if (part.GetPart() == UiComponent::Part::ScrollView) {
            static_cast<UiScrollView&>(part).ClampToContent();
        }
    });
}

void Arrange(GameObject& object) {
    ApplyPortraitRules(object);
    PlaceBoxes(object);
    FitContents(object);
}

} // namespace

UiCanvas& UiCanvas::Create(World& world, std::string name, int sortOrder) {
    // The sort order is passed on to the UiCanvas constructor.
    return world.CreateObject(std::move(name)).AddComponent<UiCanvas>(sortOrder);
}

CanvasScaling UiCanvas::Scaling(const World& world) {
    // Worked out from the current screen size at each call, so a resized window needs no
    // notification here.
    return CanvasScaling::ForScreen(glm::vec2(world.ScreenSize()));
}

std::vector<UiCanvas*> UiCanvas::InDrawingOrder(const World& world) {
    std::vector<UiCanvas*> canvases = world.FindObjectsOfType<UiCanvas>();
    std::erase_if(canvases, [](const UiCanvas* canvas) {
        const GameObject* parent = canvas->GetGameObject().Parent();
        // The search starts at the parent, as starting at the canvas's own object could find the
        // canvas itself. Nested canvases must go because their outer canvas already walks them;
        // keeping them would draw them twice.
        return parent && parent->GetComponentInParent<UiCanvas>();
    });
    // Must be stable: canvases with equal sort order keep the order they were found in, so they do
    // not swap places between frames.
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
    // Goes from the top canvas down and stops at the first hit, so a lower canvas gets a press
    // only where those above it caught nothing.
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
    // A named lambda because Walk takes the visitor by non-const reference. The clip is converted
    // to pixels, while the rectangle stays in canvas units with the scaling beside it.
    auto draw = [&](const UiGraphic& graphic, const WalkState& state) {
        std::optional<UiRect> clip;
        if (state.clip) {
            clip = scaling.ToPixels(*state.clip);
        }
        graphic.Draw(UiDrawContext{list, measurer, scaling, state.rect, state.alpha, clip});
    };
    Walk(GetGameObject(), scaling, draw);
}

GameObject* UiCanvas::HitTestThis(glm::vec2 pixels) {
    ApplyLayout();
    const CanvasScaling scaling = Scaling(GetWorld());
    // Converted once to canvas units, the unit of the walk's rectangles and clips.
    const glm::vec2 point = scaling.ToCanvas(pixels);
    GameObject* hit = nullptr;
    auto test = [&](const UiGraphic& graphic, const WalkState& state) {
        if (graphic.RaycastTarget() && state.blocksRaycasts && state.rect.Contains(point) &&
            (!state.clip || state.clip->Contains(point))) {
            // Later graphics overwrite earlier ones, so the last match, which is drawn on top,
            // wins; stopping at the first would return the bottom one. Opacity is not looked at,
            // so a fully faded graphic can still be hit.
            hit = &graphic.GetGameObject();
        }
    };
    Walk(GetGameObject(), scaling, test);
    return hit;
}

void UiCanvas::Update() {
    // Called by each canvas that updates; the event system ignores repeat calls within a frame.
    GetWorld().GetSystem<UiEventSystem>().ProcessInput();
}

} // namespace qelmo
