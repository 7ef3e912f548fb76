// The battle manager's camera moves (follow, zoom in on the acting unit, fly back) and the
// pointer pick that casts a ray from the battle camera into the units.
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/FollowCamera.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/ModelData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

namespace qelmo {

namespace {

// Distance at which a camera move counts as finished, both for the zoom anchor and for the start
// position.
constexpr float kArrivedDistance = 0.01f;
constexpr float kZoomMoveSpeed = 20;
constexpr float kZoomFieldOfView = 21;
constexpr float kBackMoveSpeed = 120;
constexpr float kBackTurnSpeed = 300;
constexpr float kStartFieldOfView = 16;
constexpr float kFieldOfViewSpeed = 10;
// Added to the unit's position to get the point the camera flies to. A unit at (2, 0, 3) puts it
// at (2, 6, -3), and looking at the unit from there tilts the view down by 45 degrees.
const glm::vec3 kZoomOffset{0, 6, -6};

// Returns `to` itself once it is within reach, so a move never overshoots and its end can be
// tested by distance. From (0, 0, 0) to (10, 0, 0) with a step of 2 the result is (2, 0, 0). Equal
// points return early, which keeps the division off a zero length.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    if (distance <= maxStep || distance == 0) {
        return to;
    }
    return from + offset / distance * maxStep;
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) {
        return to;
    }
    return from + (to > from ? maxStep : -maxStep);
}

} // namespace

// RunCameraAction calls this again on each run while no action is set, so the follow camera is
// switched back on even if something else disabled it in between.
void GamePlayManager::StartNoCameraAction() {
    if (followCamera) {
        followCamera->SetEnabled(true);
    }
    cameraAction_ = CameraAction::NoCameraAction;
}

void GamePlayManager::StartActionMoveCameraToZoomPos() {
    if (followCamera) {
        // The follow camera has to be off during the zoom, because MoveCameraToZoomPos sets the
        // position of the input camera itself.
        followCamera->SetEnabled(false);
    }
    if (cameraZoomPos && inputCamera) {
        glm::vec3 anchor = cameraZoomPos->GetTransform().Position();
        // Takes over the camera's x and leaves the anchor's y and z alone: an anchor at (0, 6, -4)
        // with the camera at x = 3 becomes (3, 6, -4).
        anchor.x = inputCamera->GetTransform().Position().x;
        cameraZoomPos->GetTransform().SetPosition(anchor);
    }
    cameraAction_ = CameraAction::MoveToZoomPos;
}

void GamePlayManager::StartCameraMoveBack() {
    // A flight back can start from a finished zoom or cut a running one short. In the other two
    // states the call changes nothing, so calling it twice does no harm.
    if (cameraAction_ != CameraAction::MoveToZoomPos && cameraAction_ != CameraAction::ZoomedIn) {
        return;
    }
    if (inputCamera) {
        // Without a parent the camera's local angles are its world angles, and MoveCameraBack
        // turns it by local angles.
        inputCamera->GetGameObject().SetParent(nullptr, true);
    }
    cameraAction_ = CameraAction::MoveBack;
}

void GamePlayManager::RunCameraAction() {
    switch (cameraAction_) {
    case CameraAction::NoCameraAction:
        StartNoCameraAction();
        break;
    case CameraAction::MoveToZoomPos:
        MoveCameraToZoomPos();
        break;
    // Holds the camera still until StartCameraMoveBack changes the state.
    case CameraAction::ZoomedIn:
        break;
    case CameraAction::MoveBack:
        MoveCameraBack();
        break;
    }
}

void GamePlayManager::MoveCameraToZoomPos() {
    if (!inputCamera || !cameraZoomPos) {
        return;
    }
    Transform& camera = inputCamera->GetTransform();
    if (glm::distance(camera.Position(), cameraZoomPos->GetTransform().Position()) <=
        kArrivedDistance) {
        cameraAction_ = CameraAction::ZoomedIn;
        return;
    }
    CharacterEntity* active = activeCharacter.Get();
    if (!active) {
        return; // between waves nobody is active: the camera stays where it is
    }
    // Speeds are per second, so the step follows the frame time: at 0.05 s the camera moves up to
    // 1 unit and the field of view changes by up to 0.5.
    const float deltaTime = GetTime().DeltaTime();
    const glm::vec3 unit = active->GetTransform().Position();
    camera.SetPosition(
        MoveTowards(camera.Position(), unit + kZoomOffset, kZoomMoveSpeed * deltaTime));
    // Aimed after the move, so the view fits the new position and not the one of the frame before.
    camera.LookAt(unit);
    inputCamera->fieldOfView =
        MoveTowards(inputCamera->fieldOfView, kZoomFieldOfView, kFieldOfViewSpeed * deltaTime);
}

void GamePlayManager::MoveCameraBack() {
    if (!inputCamera || !cameraStartPos) {
        // With nothing to fly to, the action ends here; otherwise the state would stay at MoveBack
        // and the follow camera would stay off.
        StartNoCameraAction();
        return;
    }
    Transform& camera = inputCamera->GetTransform();
    const Transform& start = cameraStartPos->GetTransform();
    const float deltaTime = GetTime().DeltaTime();
    camera.SetPosition(
        MoveTowards(camera.Position(), start.Position(), kBackMoveSpeed * deltaTime));
    camera.SetLocalEulerAngles(MoveTowards(camera.LocalEulerAngles(), start.LocalEulerAngles(),
                                           kBackTurnSpeed * deltaTime));
    inputCamera->fieldOfView =
        MoveTowards(inputCamera->fieldOfView, kStartFieldOfView, kFieldOfViewSpeed * deltaTime);
    // MoveTowards hands back the start position itself when it is within one step, so the distance
    // drops to 0 and the follow camera takes over in the same call.
    if (glm::distance(camera.Position(), start.Position()) < kArrivedDistance) {
        StartNoCameraAction();
    }
}

void GamePlayManager::PickTargetWithPointer() {
    if (!GetInput().GetPointerButtonDown(PointerButton::Left) || !inputCamera) {
        return;
    }
    CharacterEntity* active = activeCharacter.Get();
    if (!active || !active->IsPlayerCharacter()) {
        return;
    }
    // A press on a screen control (a button over the field, a unit's bar) is that
    // control's, not a pick.
    const glm::vec2 pointer = GetInput().PointerPosition();
    if (UiCanvas::HitTest(GetWorld(), pointer)) {
        return;
    }
    const Ray ray = inputCamera->ScreenPointToRay(pointer);
    const std::optional<RaycastHit> hit = Physics::Of(GetWorld()).Raycast(ray);
    CharacterEntity* picked =
        hit && hit->collider
            ? hit->collider->GetGameObject().GetComponentInParent<CharacterEntity>()
            : nullptr;
    // A ray stopped by a unit that can't be selected also ends up in the search by screen
    // distance, so a selectable unit close to the pointer can still be picked.
    if (!picked || !picked->selectable) {
        // The bodies are thin on a small screen: a press beside one still picks it.
        picked = SelectableUnitNear(pointer);
    }
    if (picked) {
        PickTarget(*picked);
    }
}

// Needs `inputCamera` to be set; PickTargetWithPointer checks that before it calls. Returns null
// when no unit is within reach.
CharacterEntity* GamePlayManager::SelectableUnitNear(glm::vec2 point) const {
    // At least this many pixels of reach, for bodies drawn very small.
    constexpr float kLeastReach = 24.0f;
    CharacterEntity* nearest = nullptr;
    float nearestDistance = 0;
    for (CharacterEntity* unit : TurnCandidates()) {
        if (!unit->selectable || unit->hp <= 0) {
            continue;
        }
        const CharacterItem* data = unit->CharacterData();
        const float height = data && data->model ? data->model->height : 1.8f;
        const glm::vec3 feet = unit->GetTransform().Position();
        const glm::vec3 bottom = inputCamera->WorldToScreenPoint(feet);
        const glm::vec3 top = inputCamera->WorldToScreenPoint(feet + glm::vec3(0, height, 0));
        if (bottom.z <= 0 || top.z <= 0) {
            continue;
        }
        // The distance from the point to the body's upright line on the screen.
        const glm::vec2 from(bottom);
        const glm::vec2 line = glm::vec2(top) - from;
        const float lengthSquared = glm::dot(line, line);
        // Position of the closest point along the body, 0 at the feet and 1 at the head. With feet
        // at (100, 100), head at (100, 200) and the point at (110, 150) it is 5000 / 10000 = 0.5,
        // so the distance is 10. A body drawn with no length counts as its feet, which avoids a
        // division by zero.
        const float along =
            lengthSquared > 0 ? std::clamp(glm::dot(point - from, line) / lengthSquared, 0.0f, 1.0f)
                              : 0.0f;
        const float distance = glm::distance(point, from + along * line);
        // Half the drawn height, but no less than the minimum: 100 pixels give a reach of 50, 30
        // pixels give 24.
        const float reach = std::max(kLeastReach, 0.5f * std::sqrt(lengthSquared));
        // The strict comparison keeps the earlier unit of TurnCandidates when two are equally far
        // away.
        if (distance <= reach && (!nearest || distance < nearestDistance)) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace qelmo
