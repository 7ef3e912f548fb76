// The battle manager's camera moves (follow, zoom in on the acting unit, fly back) and the
// pointer pick that casts a ray from the battle camera into the units.
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/FollowCamera.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiCanvas.hpp"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

namespace qelmo {

namespace {

// Reaching the zoom anchor and reaching the start position are both judged with this tolerance, in
// world units.
constexpr float kArrivedDistance = 0.01f;
constexpr float kZoomMoveSpeed = 20;
constexpr float kZoomFieldOfView = 21;
constexpr float kBackMoveSpeed = 120;
constexpr float kBackTurnSpeed = 300;
constexpr float kStartFieldOfView = 16;
constexpr float kFieldOfViewSpeed = 10;
// Added to the unit's position to get the camera's goal: six up and six toward -z, so a unit at
// (2, 0, 3) is viewed from (2, 6, -3).
const glm::vec3 kZoomOffset{0, 6, -6};

// Takes one step of at most maxStep and lands exactly on the goal instead of passing it: from x 0
// to x 10 with steps of 4 the result is 4, then 8, then 10.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    // The test for zero keeps the division below from dividing by zero even if the step were
    // negative.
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

void GamePlayManager::StartNoCameraAction() {
    if (followCamera) {
        followCamera->SetEnabled(true);
    }
    cameraAction_ = CameraAction::NoCameraAction;
}

// Hands the camera over from the follow camera to the zoom move. The follow camera stays disabled
// until StartNoCameraAction enables it again.
void GamePlayManager::StartActionMoveCameraToZoomPos() {
    if (followCamera) {
        followCamera->SetEnabled(false);
    }
    if (cameraZoomPos && inputCamera) {
        glm::vec3 anchor = cameraZoomPos->GetTransform().Position();
        // Only x is taken from the camera, so the anchor keeps its own height and depth.
        anchor.x = inputCamera->GetTransform().Position().x;
        cameraZoomPos->GetTransform().SetPosition(anchor);
    }
    cameraAction_ = CameraAction::MoveToZoomPos;
}

void GamePlayManager::StartCameraMoveBack() {
    // Only a zoom that is running or complete can be flown back; in the other two states the call
    // has no effect, so a repeated call does not restart the flight.
    if (cameraAction_ != CameraAction::MoveToZoomPos && cameraAction_ != CameraAction::ZoomedIn) {
        return;
    }
    if (inputCamera) {
        // MoveCameraBack steers by local angles, which must not be relative to some parent's
        // rotation.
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
    // Holds the view until StartCameraMoveBack changes the state.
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
    // Checked before moving, so the change to ZoomedIn comes one call after the camera has
    // arrived.
    if (glm::distance(camera.Position(), cameraZoomPos->GetTransform().Position()) <=
        kArrivedDistance) {
        cameraAction_ = CameraAction::ZoomedIn;
        return;
    }
    CharacterEntity* active = activeCharacter.Get();
    if (!active) {
        return; // between waves nobody is active: the camera stays where it is
    }
    const float deltaTime = GetTime().DeltaTime();
    const glm::vec3 unit = active->GetTransform().Position();
    // The goal is worked out anew from the unit's present position on each call, so the camera
    // keeps up with a unit that is walking.
    camera.SetPosition(
        MoveTowards(camera.Position(), unit + kZoomOffset, kZoomMoveSpeed * deltaTime));
    camera.LookAt(unit);
    // The view angle changes on its own clock: from 16 to 21 at 10 per second takes half a second.
    inputCamera->fieldOfView =
        MoveTowards(inputCamera->fieldOfView, kZoomFieldOfView, kFieldOfViewSpeed * deltaTime);
}

void GamePlayManager::MoveCameraBack() {
    // With nothing to fly or nowhere to fly to, the move ends at once; otherwise the state would
    // stay MoveBack and the follow camera would stay disabled.
    if (!inputCamera || !cameraStartPos) {
        StartNoCameraAction();
        return;
    }
    Transform& camera = inputCamera->GetTransform();
    const Transform& start = cameraStartPos->GetTransform();
    const float deltaTime = GetTime().DeltaTime();
    camera.SetPosition(
        MoveTowards(camera.Position(), start.Position(), kBackMoveSpeed * deltaTime));
    // The three angles are stepped as one vector, so the turn speed limits their combined change.
    camera.SetLocalEulerAngles(MoveTowards(camera.LocalEulerAngles(), start.LocalEulerAngles(),
                                           kBackTurnSpeed * deltaTime));
    inputCamera->fieldOfView =
        MoveTowards(inputCamera->fieldOfView, kStartFieldOfView, kFieldOfViewSpeed * deltaTime);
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
    // A press on a screen control (a button over the field) is that control's, not a pick.
    if (UiCanvas::HitTest(GetWorld(), GetInput().PointerPosition())) {
        return;
    }
    const Ray ray = inputCamera->ScreenPointToRay(GetInput().PointerPosition());
    const std::optional<RaycastHit> hit = Physics::Of(GetWorld()).Raycast(ray);
    if (!hit || !hit->collider) {
        return;
    }
    // The collider may sit on a child of the unit, so the search goes up from the object that was
    // hit.
    CharacterEntity* picked =
        hit->collider->GetGameObject().GetComponentInParent<CharacterEntity>();
    // Selection closes only when the unit accepts the target; after a refused pick both sides stay
    // as they were and the player can pick again. Both formations must be set by then.
    if (picked && active->DoAction(picked)) {
        playerFormation->SetCharactersSelectable(false);
        foeFormation->SetCharactersSelectable(false);
    }
}

} // namespace qelmo
