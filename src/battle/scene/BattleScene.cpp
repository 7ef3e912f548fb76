#include "battle/scene/BattleScene.hpp"

#include "battle/scene/EnvironmentManager.hpp"
#include "battle/scene/FollowCamera.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSettings.hpp"

#include <any>

namespace qelmo {

namespace {

// The rows stand this far from the map centre, their slots this far apart.
constexpr float kRowDistance = 4;
constexpr float kSlotSpacing = 3;
constexpr int kSlotCount = kBattleSlotCount;
// The camera looks down at 30 degrees from far enough to take in both rows and the helper,
// at a point beyond the field's centre so the foes stand clear of the screen's top bar.
constexpr float kCameraPitch = 30;
constexpr float kCameraDistance = 36;
const glm::vec3 kCameraLookAt{0, 0, 1.5f};
// The direction has length 1, so the camera starts exactly kCameraDistance from the point it looks
// at: y is 36 * 0.5 = 18 and z is 1.5 - 31.18, about -29.68. kCameraLookAt must stay declared
// above, as it is initialized first.
const glm::vec3 kCameraStart =
    kCameraLookAt + kCameraDistance * glm::vec3(0, 0.5f, -0.8660254f); // sin, cos of the pitch
const glm::vec3 kCameraZoom{0, 5, -8};

GamePlayFormation& BuildRow(World& world, const char* name, float z, bool withHelper) {
    GameObject& row = world.CreateObject(name);
    row.GetTransform().SetPosition({0, 0, z});
    auto& formation = row.AddComponent<GamePlayFormation>();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        GameObject& anchor =
            world.CreateObject(std::string(name) + " slot " + std::to_string(slot), &row);
        // Subtracting 1, the middle index of three slots, centres the row: slots 0, 1 and 2 stand
        // at x = -3, 0 and 3. Another slot count would need another offset.
        anchor.GetTransform().SetLocalPosition(
            {(static_cast<float>(slot) - 1) * kSlotSpacing, 0, 0});
        formation.containers.push_back(&anchor);
    }
    if (withHelper) {
        // The helper stands at the end of the row.
        GameObject& anchor = world.CreateObject(std::string(name) + " helper", &row);
        // This is x = 6, where a slot number 3 would stand by the formula above, so it too depends
        // on the row having three slots.
        anchor.GetTransform().SetLocalPosition({2 * kSlotSpacing, 0, 0});
        formation.helperContainer = &anchor;
    }
    return formation;
}

} // namespace

BattleRun BattleRunOf(const World& world) {
    // The pointer form of any_cast gives null for an empty argument or one of another type, where
    // the reference form would throw.
    const auto* run = std::any_cast<BattleRun>(&world.SceneArgument());
    return run != nullptr ? *run : BattleRun{};
}

void BuildBattleScene(World& world, const BattleRun& run, const BattleSceneHooks& hooks) {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition(kCameraStart);
    cameraObject.GetTransform().LookAt(kCameraLookAt);
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 16;
    // Both rows span the width of a 4:3 screen; a taller screen sees more sky and ground, not
    // less of the rows.
    camera.narrowestAspect = 4.0f / 3.0f;
    auto& follow = cameraObject.AddComponent<FollowCamera>();
    follow.xRotation = kCameraPitch;
    follow.zoomDistance = kCameraDistance;
    follow.targetOffset = kCameraLookAt;

    GameObject& startPos = world.CreateObject("Camera Start");
    startPos.GetTransform().SetPosition(kCameraStart);
    startPos.GetTransform().SetRotation(cameraObject.GetTransform().Rotation());
    GameObject& zoomPos = world.CreateObject("Camera Zoom");
    zoomPos.GetTransform().SetPosition(kCameraZoom);
    GameObject& mapCenter = world.CreateObject("Map Center");
    auto& renderSettings = world.CreateObject("Render Settings").AddComponent<RenderSettings>();
    auto& scenery = world.CreateObject("Environment").AddComponent<EnvironmentManager>();

    GamePlayFormation& player = BuildRow(world, "Player Formation", -kRowDistance, true);
    GamePlayFormation& foe = BuildRow(world, "Foe Formation", kRowDistance, false);

    GameObject& managerObject = world.CreateObject("Game Play Manager");
    auto& manager = managerObject.AddComponent<GamePlayManager>();
    manager.run = run;
    player.manager = &manager;
    foe.manager = &manager;
    manager.inputCamera = &camera;
    manager.cameraStartPos = &startPos;
    manager.cameraZoomPos = &zoomPos;
    manager.mapCenter = &mapCenter;
    manager.renderSettings = &renderSettings;
    manager.environmentManager = &scenery;
    manager.playerFormation = &player;
    manager.foeFormation = &foe;
    if (hooks.configure) {
        hooks.configure(manager);
    }
}

} // namespace qelmo
