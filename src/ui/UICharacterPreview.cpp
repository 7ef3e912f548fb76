#include "ui/UICharacterPreview.hpp"

#include "battle/scene/UnitModel.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/ModelData.hpp"
#include "engine/animation/ModelPose.hpp"
#include "engine/animation/ModelRenderer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/UiViewport.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/UIControls.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace qelmo {

namespace {

// A long lens flattens the figure less than the battle camera's wide one: a portrait.
constexpr float kFieldOfView = 30.0f;
// Room around the figure, as a share of what it needs.
constexpr float kMargin = 1.2f;
// The figure is seen a little from above, as a player looks down at a phone.
constexpr float kEyeRise = 0.12f;
// Where the figure faces when it is first shown: three quarters towards the eye.
constexpr float kFirstAngle = 30.0f;
constexpr float kPlinthHeight = 0.06f;

struct FigureSize {
    float height = 0.0f;
    float radius = 0.0f;
};

// How tall the figure stands and how far its parts reach out from its axis, in its rest pose.
FigureSize Measure(const ModelLook& look) {
    FigureSize size;
    const std::vector<glm::mat4> parts = PartMatrices(look, look.parts, BonePose{});
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const glm::vec3 half = look.parts[i].size * 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                  corner & 4 ? half.z : -half.z};
            const glm::vec3 at = glm::vec3(parts[i] * glm::vec4(local, 1.0f));
            size.height = std::max(size.height, at.y);
            size.radius = std::max(size.radius, glm::length(glm::vec2(at.x, at.z)));
        }
    }
    return size;
}

glm::quat LookingFrom(glm::vec3 eye, glm::vec3 target) {
    const glm::vec3 direction = glm::normalize(target - eye);
    // The camera looks along +z unturned: turn about y to the direction, then tilt about x.
    return glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0)) *
           glm::angleAxis(std::asin(-direction.y), glm::vec3(1, 0, 0));
}

} // namespace

UICharacterPreview& UICharacterPreview::Create(GameObject& parent, const std::string& name,
                                               const RectLayout& layout,
                                               const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    GameObject& object = controls.Group(parent, name, layout).GetGameObject();
    auto& viewport = object.AddComponent<UiViewport>(theme.inputBackground);
    viewport.camera.fieldOfView = kFieldOfView;
    // Light from over the eye's shoulder onto the figure's front.
    viewport.lighting.lightDirection = {0.35f, -0.8f, -0.6f};
    viewport.lighting.ambientColor = {0.42f, 0.45f, 0.52f};
    GameObject& plinth = object.GetWorld().CreateObject(name + ".plinth", &object);
    auto& stand = plinth.AddComponent<MeshRenderer>();
    stand.parts.push_back(
        {PrimitiveShape::Cylinder, glm::vec3(1.0f), glm::mat4(1.0f), theme.panelRaised, 0.0f});
    plinth.GetTransform().SetLocalPosition({0.0f, -kPlinthHeight / 2, 0.0f});
    auto& preview = object.AddComponent<UICharacterPreview>();
    preview.viewport_ = Ref<UiViewport>(&viewport);
    preview.plinth_ = Ref<MeshRenderer>(&stand);
    preview.FrameCamera();
    return preview;
}

GameObject* UICharacterPreview::Figure() const {
    return figure_.Get();
}

void UICharacterPreview::Show(const CharacterItem* character) {
    if (character == shown_ && (character == nullptr || figure_)) {
        return;
    }
    shown_ = character;
    if (GameObject* old = figure_.Get()) {
        old->Destroy();
    }
    figure_ = Ref<GameObject>();
    if (character == nullptr) {
        return;
    }
    GameObject& figure =
        GetWorld().CreateObject(GetGameObject().Name() + ".figure", &GetGameObject());
    AddUnitModel(figure, character->model ? *character->model : ModelData{});
    figure_ = Ref<GameObject>(&figure);
    angle_ = kFirstAngle;
    figure.GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(angle_), glm::vec3(0, 1, 0)));
    if (const auto* look = figure.GetComponent<ModelRenderer>()) {
        const FigureSize size = Measure(look->Look());
        figureHeight_ = std::max(size.height, 0.2f);
        figureRadius_ = std::max(size.radius, 0.2f);
    }
    if (MeshRenderer* stand = plinth_.Get(); stand != nullptr && !stand->parts.empty()) {
        const float across = 2.0f * figureRadius_ * kMargin;
        stand->parts[0].size = {across, kPlinthHeight, across};
    }
    framedFor_ = {};
    FrameCamera();
}

void UICharacterPreview::Update() {
    if (GameObject* figure = figure_.Get()) {
        angle_ = std::fmod(angle_ + turnSpeed * GetTime().DeltaTime(), 360.0f);
        figure->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(angle_), glm::vec3(0, 1, 0)));
    }
    FrameCamera();
}

void UICharacterPreview::FrameCamera() {
    UiViewport* viewport = viewport_.Get();
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (viewport == nullptr || rect == nullptr) {
        return;
    }
    const UiRect area = rect->Rect();
    const glm::vec2 size{area.width, area.height};
    if (size.x <= 0.0f || size.y <= 0.0f || size == framedFor_) {
        return;
    }
    framedFor_ = size;
    // The box the figure fills at any angle as it turns, with the plinth under it.
    const float reach = figureRadius_ * kMargin;
    std::vector<glm::vec3> corners;
    for (const float x : {-reach, reach}) {
        for (const float y : {-kPlinthHeight, figureHeight_}) {
            for (const float z : {-reach, reach}) {
                corners.push_back({x, y, z});
            }
        }
    }
    const glm::vec2 border = size * (1.0f - 1.0f / kMargin) / 2.0f;
    const auto fits = [&](const CameraView& view) {
        return std::all_of(corners.begin(), corners.end(), [&](const glm::vec3& corner) {
            const glm::vec3 at = view.WorldToScreenPoint(corner, size);
            return at.z > 0.0f && at.x >= border.x && at.x <= size.x - border.x &&
                   at.y >= border.y && at.y <= size.y - border.y;
        });
    };
    // Aimed a little below the middle: the plinth in front of the feet needs room too. The
    // eye steps back until that box fits inside the rectangle, less a border.
    const glm::vec3 target{0.0f, figureHeight_ * 0.45f, 0.0f};
    CameraView view = viewport->camera;
    float distance = reach + view.nearClip;
    for (int step = 0; step < 100; ++step, distance *= 1.05f) {
        view.position = target + glm::vec3(0.0f, distance * kEyeRise, distance);
        view.rotation = LookingFrom(view.position, target);
        if (fits(view)) {
            break;
        }
    }
    viewport->camera = view;
}

} // namespace qelmo
