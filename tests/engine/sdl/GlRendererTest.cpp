#include "engine/sdl/GlRenderer.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/sdl/SdlPlatform.hpp"

namespace qelmo {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Pixel {
    int r, g, b;
};

// One window and GL context for every case: opening them is the slow part.
class GlRendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        platform = new SdlPlatform;
        ASSERT_TRUE(platform->Open("renderer test", {kWidth, kHeight}, false));
        renderer = new GlRenderer;
    }
    static void TearDownTestSuite() {
        delete renderer;
        delete platform;
    }

    void SetUp() override {
        ASSERT_TRUE(renderer->IsReady());
        frame.camera.position = {0.0f, 0.0f, -5.0f}; // looking along +z at the origin
        frame.camera.backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
        frame.lighting.lightDirection = {0.0f, 0.0f, 1.0f}; // straight onto the faces we see
        frame.lighting.ambientColor = glm::vec3(0.2f);
    }

    Pixel Draw(glm::ivec2 at) {
        const glm::ivec2 size = platform->ScreenSize();
        renderer->Render(frame, size.x, size.y);
        image = renderer->ReadPixels(size.x, size.y);
        platform->Present();
        const std::size_t index = (static_cast<std::size_t>(at.y) * size.x + at.x) * 4;
        return {image.pixels[index], image.pixels[index + 1], image.pixels[index + 2]};
    }
    Pixel DrawCentre() { return Draw(platform->ScreenSize() / 2); }

    static MeshDraw Box(glm::vec3 position, glm::vec4 color) {
        return {PrimitiveShape::Box, glm::vec3(1.0f), glm::translate(glm::mat4(1.0f), position),
                color, 0.0f};
    }

    static SdlPlatform* platform;
    static GlRenderer* renderer;
    RenderFrame frame;
    RgbaImage image;
};

SdlPlatform* GlRendererTest::platform = nullptr;
GlRenderer* GlRendererTest::renderer = nullptr;

TEST_F(GlRendererTest, ClearsToTheBackgroundAndDrawsALitMesh) {
    frame.meshes.push_back(Box({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
    const Pixel centre = DrawCentre();
    EXPECT_GT(centre.r, 200); // ambient plus full light on red
    EXPECT_LT(centre.b, 30);
    const Pixel corner = Draw({2, 2});
    EXPECT_EQ(corner.b, 255);
    EXPECT_LT(corner.r, 5);

    frame.lighting.lightDirection = {0.0f, 0.0f, -1.0f}; // lit from behind: ambient only
    EXPECT_LT(DrawCentre().r, 80);
}

TEST_F(GlRendererTest, LinearFogHidesDistantMeshes) {
    frame.meshes.push_back(Box({0.0f, 0.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
    frame.lighting.fog = {true, {0.0f, 1.0f, 0.0f, 1.0f}, 5.0f, 30.0f};
    const Pixel fogged = DrawCentre();
    EXPECT_GT(fogged.g, 240);
    EXPECT_LT(fogged.r, 20);

    frame.lighting.fog.endDistance = 200.0f; // partly fogged at 45 m
    const Pixel hazy = DrawCentre();
    EXPECT_GT(hazy.r, 60);
    EXPECT_GT(hazy.g, 20);
}

TEST_F(GlRendererTest, SeeThroughMeshesBlendOverWhatIsBehindThem) {
    frame.meshes.push_back(Box({0.0f, 0.0f, -2.0f}, {1.0f, 1.0f, 1.0f, 0.5f})); // in front
    frame.meshes.push_back(Box({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
    const Pixel blended = DrawCentre();
    EXPECT_GT(blended.r, 200);
    EXPECT_GT(blended.g, 70);  // the white shows
    EXPECT_LT(blended.g, 200); // and so does the red behind it
}

TEST_F(GlRendererTest, ParticlesGlowOverTheScene) {
    frame.particles.push_back({{0.0f, 0.0f, 0.0f}, 1.0f, {1.0f, 1.0f, 0.0f, 1.0f}});
    const Pixel spark = DrawCentre();
    EXPECT_GT(spark.r, 200);
    EXPECT_GT(spark.g, 200);
}

TEST_F(GlRendererTest, UiQuadsFillPartlyAndCoverTheScene) {
    frame.meshes.push_back(Box({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
    UiQuad gauge;
    gauge.rect = {60.0f, 100.0f, 200.0f, 40.0f};
    gauge.color = {0.0f, 1.0f, 0.0f, 1.0f};
    gauge.fillMethod = UiFillMethod::Horizontal;
    gauge.fillAmount = 0.5f;
    frame.ui.Add(gauge);
    const Pixel filled = Draw({100, 120});
    EXPECT_EQ(filled.g, 255);
    EXPECT_EQ(filled.r, 0);
    const Pixel empty = Draw({220, 120}); // right of the fill: the blue background
    EXPECT_LT(empty.g, 10);

    UiQuad clipped = gauge;
    clipped.fillMethod = UiFillMethod::None;
    clipped.color = {1.0f, 1.0f, 1.0f, 1.0f};
    clipped.clip = UiRect{0.0f, 0.0f, 80.0f, 240.0f};
    frame.ui.Clear();
    frame.ui.Add(clipped);
    EXPECT_EQ(Draw({70, 120}).b, 255);
    EXPECT_EQ(Draw({100, 120}).r, 0); // cut off by the clip
}

TEST_F(GlRendererTest, AViewportDrawsItsSceneInItsRectangleInTheUisOrder) {
    // The main view sees a red box at the centre; the viewport's scene a green one, seen by
    // its own camera, in the left half of the window.
    frame.meshes.push_back(Box({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
    ViewportDraws& inset = frame.viewports.emplace_back();
    inset.id = 7;
    inset.camera.position = {0.0f, 0.0f, -3.0f};
    inset.lighting = frame.lighting;
    inset.meshes.push_back(Box({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f}));
    UiQuad backdrop;
    backdrop.rect = {0.0f, 0.0f, 160.0f, 240.0f};
    backdrop.color = {0.3f, 0.3f, 0.3f, 1.0f};
    frame.ui.Add(backdrop);
    frame.ui.Add(UiSceneView{backdrop.rect, 7, std::nullopt});
    UiQuad cover; // drawn after the viewport: on top of its scene
    cover.rect = {70.0f, 110.0f, 20.0f, 20.0f};
    cover.color = {1.0f, 1.0f, 1.0f, 1.0f};
    frame.ui.Add(cover);

    const Pixel insetCentre = Draw({60, 120});
    EXPECT_GT(insetCentre.g, 200);
    EXPECT_LT(insetCentre.r, 30);
    const Pixel insetEdge = Draw({5, 5}); // the backdrop around the box
    EXPECT_NEAR(insetEdge.r, 77, 3);
    EXPECT_NEAR(insetEdge.b, 77, 3);
    const Pixel covered = Draw({80, 120});
    EXPECT_EQ(covered.r, 255);
    EXPECT_EQ(covered.g, 255);
    const Pixel mainCentre = DrawCentre(); // the main view beside it is as before
    EXPECT_GT(mainCentre.r, 200);
    EXPECT_LT(mainCentre.g, 30);

    // A scene the frame did not gather leaves the backdrop alone, and a clip cuts the scene.
    frame.ui.items[1] = UiSceneView{backdrop.rect, 8, std::nullopt};
    EXPECT_NEAR(Draw({60, 120}).g, 77, 3);
    frame.ui.items[1] = UiSceneView{backdrop.rect, 7, UiRect{0.0f, 0.0f, 160.0f, 100.0f}};
    EXPECT_NEAR(Draw({60, 120}).g, 77, 3);
}

TEST_F(GlRendererTest, RadialFillShowsASliceClockwiseFromTwelve) {
    frame.camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    UiQuad dial;
    dial.rect = {60.0f, 20.0f, 200.0f, 200.0f}; // centred on (160, 120)
    dial.color = {1.0f, 1.0f, 1.0f, 1.0f};
    dial.fillMethod = UiFillMethod::Radial360;
    dial.fillAmount = 0.25f;
    frame.ui.Add(dial);
    EXPECT_EQ(Draw({200, 80}).r, 255); // top right: inside the first quarter turn
    EXPECT_EQ(Draw({200, 160}).r, 0);  // bottom right
    EXPECT_EQ(Draw({120, 160}).r, 0);  // bottom left
    EXPECT_EQ(Draw({120, 80}).r, 0);   // top left: the last quarter
}

TEST_F(GlRendererTest, TextRunsDrawTheirLettersInTheirColour) {
    frame.camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    UiTextRun run;
    run.rect = {10.0f, 10.0f, 300.0f, 60.0f};
    run.text = "HHHH HHHH";
    run.fontSize = 40.0f;
    run.color = {1.0f, 1.0f, 0.0f, 1.0f};
    frame.ui.Add(run);
    DrawCentre();
    int lit = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            if (p[0] > 128 && p[1] > 128) {
                ++(run.rect.Contains({static_cast<float>(x), static_cast<float>(y)}) ? lit
                                                                                     : outside);
            }
            EXPECT_LT(p[2], 10); // yellow letters on black: never any blue
        }
    }
    EXPECT_GT(lit, 400);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace qelmo
