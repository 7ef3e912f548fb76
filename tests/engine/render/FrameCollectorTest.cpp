/*
 * Checks what CollectRenderFrame takes from a World into a RenderFrame: the main camera, the
 * lighting, the meshes and the scenes of UI viewports. SceneFrame sets up a world with one camera,
 * and the tests add objects, step the world and collect. Several tests change something and
 * collect into the same frame again without a step, so the collector must read the current state
 * and replace the frame's earlier contents. Two tests go further, to picking with the pointer and
 * to the UI draw list that shows a viewport.
 */
#include "engine/render/FrameCollector.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/UiViewport.hpp"
#include "engine/ui/FixedWidthTextMeasurer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiCanvasGroup.hpp"

namespace qelmo {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class SceneFrame : public testing::Test {
protected:
    // The camera stands above and behind the world's origin and looks down at it, so the tests
    // expect (0, 5, -10) wherever its view is used.
    SceneFrame() {
        GameObject& eye = world.CreateObject("Main Camera");
        eye.GetTransform().SetPosition({0.0f, 5.0f, -10.0f});
        eye.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 50.0f;
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    }

    // The single part has an identity transform, so the matrix of the drawn mesh carries the
    // object's own position.
    MeshRenderer& AddBox(const char* name, glm::vec3 position) {
        GameObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.parts.push_back({PrimitiveShape::Box,
                                  glm::vec3(1.0f),
                                  glm::mat4(1.0f),
                                  {1.0f, 0.0f, 0.0f, 1.0f},
                                  0.0f});
        return renderer;
    }

    World world;
    // Points to the component on the "Main Camera" object; the constructor sets it before a test
    // body runs.
    Camera* camera = nullptr;
    RenderFrame frame;
};

TEST_F(SceneFrame, TakesTheMainCameraAndTheSceneLighting) {
    GameObject& look = world.CreateObject("look");
    auto& settings = look.AddComponent<RenderSettings>();
    settings.lighting.fog.enabled = true;
    settings.lighting.fog.endDistance = 33.0f;
    world.Step(kFrame);
    CollectRenderFrame(world, frame);
    EXPECT_EQ(frame.camera.position, glm::vec3(0.0f, 5.0f, -10.0f));
    EXPECT_EQ(frame.camera.fieldOfView, 50.0f);
    EXPECT_EQ(frame.camera.backgroundColor, camera->backgroundColor);
    EXPECT_TRUE(frame.lighting.fog.enabled);
    EXPECT_EQ(frame.lighting.fog.endDistance, 33.0f);

    look.SetActive(false); // without settings the scene has the default light and no fog
    CollectRenderFrame(world, frame);
    EXPECT_FALSE(frame.lighting.fog.enabled);
}

TEST_F(SceneFrame, DrawsRunningRenderersAtTheirWorldPlaceAndFadesThem) {
    MeshRenderer& shown = AddBox("shown", {2.0f, 0.0f, 3.0f});
    MeshRenderer& faded = AddBox("faded", {0.0f, 0.0f, 0.0f});
    // The two ways of not running are covered separately: an inactive object here and a disabled
    // component on the next line.
    AddBox("hidden", {0.0f, 0.0f, 0.0f}).GetGameObject().SetActive(false);
    AddBox("off", {0.0f, 0.0f, 0.0f}).SetEnabled(false);
    faded.opacity = 0.25f;
    world.Step(kFrame);

    CollectRenderFrame(world, frame);
    ASSERT_EQ(frame.meshes.size(), 2u);
    // Column 3 of the world matrix holds the translation. The meshes are expected in the order in
    // which the boxes were added.
    EXPECT_EQ(glm::vec3(glm::column(frame.meshes[0].world, 3)), glm::vec3(2.0f, 0.0f, 3.0f));
    EXPECT_EQ(frame.meshes[0].color.a, 1.0f);
    // Opacity scales the alpha of the part's colour: 1.0 * 0.25 = 0.25.
    EXPECT_EQ(frame.meshes[1].color.a, 0.25f);

    shown.opacity = 0.0f; // fully faded out: not drawn at all
    CollectRenderFrame(world, frame);
    EXPECT_EQ(frame.meshes.size(), 1u);
}

TEST_F(SceneFrame, PointerRayFromTheMainCameraPicksWhatIsUnderThePointer) {
    // The camera calls below take no screen size, so it must be set on the world before points and
    // pixels are converted.
    world.SetScreenSize({1280, 720});
    GameObject& target = world.CreateObject("target");
    target.GetTransform().SetPosition({3.0f, 0.5f, 2.0f});
    target.AddComponent<SphereCollider>().radius = 0.5f;
    world.Step(kFrame);

    ASSERT_EQ(Camera::Main(world), camera);
    const glm::vec3 onScreen = camera->WorldToScreenPoint({3.0f, 0.5f, 2.0f});
    // Only x and y of the projected point make up the pixel; z is its depth.
    const auto hit = Physics::Of(world).Raycast(camera->ScreenPointToRay(glm::vec2(onScreen)));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->GetGameObject(), &target);

    // Pixel y grows downwards, so -120 aims higher. At a depth of about 12.7 and a field of view
    // of 50 degrees the radius of 0.5 covers some 30 pixels, which puts this ray well clear of the
    // sphere.
    const auto miss = Physics::Of(world).Raycast(
        camera->ScreenPointToRay(glm::vec2(onScreen) + glm::vec2(0.0f, -120.0f)));
    EXPECT_FALSE(miss.has_value());
}

TEST_F(SceneFrame, WhatStandsBelowAViewportIsItsSceneAndNotTheMainViews) {
    GameObject& panel = world.CreateObject("panel");
    panel.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& viewport = panel.AddComponent<UiViewport>();
    viewport.camera.position = {0.0f, 1.0f, -4.0f};
    viewport.lighting.ambientColor = glm::vec3(0.9f);
    MeshRenderer& figure = AddBox("figure", {0.0f, 0.0f, 0.0f});
    // Passing false keeps the local position and not the world one, so the figure lands on the
    // panel at (10, 0, 0).
    figure.GetGameObject().SetParent(&panel, false);
    AddBox("ground", {0.0f, -1.0f, 0.0f});
    world.Step(kFrame);

    CollectRenderFrame(world, frame);
    ASSERT_EQ(frame.meshes.size(), 1u); // the ground only
    ASSERT_EQ(frame.viewports.size(), 1u);
    const ViewportDraws& inset = frame.viewports[0];
    // The same id appears as the view of the UiSceneView in the draw list, which ties the
    // rectangle on screen to these draws.
    EXPECT_EQ(inset.id, viewport.Id());
    ASSERT_EQ(inset.meshes.size(), 1u);
    EXPECT_EQ(glm::vec3(glm::column(inset.meshes[0].world, 3)), glm::vec3(10.0f, 0.0f, 0.0f));
    // The viewport's camera moves with its object, as what it shows does.
    EXPECT_EQ(inset.camera.position, glm::vec3(10.0f, 1.0f, -4.0f));
    EXPECT_EQ(inset.lighting.ambientColor, glm::vec3(0.9f));

    // Switched off, the viewport shows nothing, and the main view still leaves its objects out.
    viewport.SetEnabled(false);
    // Collected without a step in between. The count stays at 1, the ground: the figure must not
    // fall back into the main view when its viewport is off.
    CollectRenderFrame(world, frame);
    EXPECT_TRUE(frame.viewports.empty());
    EXPECT_EQ(frame.meshes.size(), 1u);
}

TEST_F(SceneFrame, AViewportDrawsItsBackdropAndThenItsSceneInItsRectangle) {
    world.SetScreenSize({1280, 720});
    GameObject& canvas = UiCanvas::Create(world, "canvas").GetGameObject();
    RectTransform& panel = RectTransform::Create(
        world, "panel", &canvas, RectLayout::Fixed({0, 0}, {0, 0}, {100, 50}, {200, 300}));
    auto& viewport = panel.GetGameObject().AddComponent<UiViewport>(UiColor{0.2f, 0.2f, 0.2f, 1});
    auto& group = panel.GetGameObject().AddComponent<UiCanvasGroup>();
    world.Step(kFrame);
    const FixedWidthTextMeasurer measurer;

    UiCanvas::BuildDrawList(world, frame.ui, measurer);
    // The order of the items matters: the backdrop comes first so that the scene is drawn over it.
    ASSERT_EQ(frame.ui.items.size(), 2u);
    EXPECT_EQ(std::get<UiQuad>(frame.ui.items[0]).color, (UiColor{0.2f, 0.2f, 0.2f, 1}));
    const auto& view = std::get<UiSceneView>(frame.ui.items[1]);
    EXPECT_EQ(view.view, viewport.Id());
    // Position and size come from the fixed layout, (100, 50) and (200, 300), with the panel
    // anchored at the canvas corner.
    EXPECT_EQ(view.rect.x, 100.0f);
    EXPECT_EQ(view.rect.height, 300.0f);

    group.SetAlpha(0.0f); // a panel faded out shows neither
    // The list still holds the two items from the first build, so it is emptied before the second
    // to make the check count only new ones.
    frame.ui.Clear();
    UiCanvas::BuildDrawList(world, frame.ui, measurer);
    EXPECT_TRUE(frame.ui.items.empty());
}

TEST_F(SceneFrame, WithoutACameraTheDefaultViewIsUsed) {
    camera->GetGameObject().SetActive(false);
    world.Step(kFrame);
    // An inactive camera object does not count as the main camera, so the frame gets the default
    // view at the origin instead of (0, 5, -10).
    EXPECT_EQ(Camera::Main(world), nullptr);
    CollectRenderFrame(world, frame);
    EXPECT_EQ(frame.camera.position, glm::vec3(0.0f));
}

} // namespace
} // namespace qelmo
