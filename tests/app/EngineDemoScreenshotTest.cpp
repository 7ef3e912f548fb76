#include "app/game/EngineDemo.hpp"

#include <gtest/gtest.h>

#include <set>

#include <stb/stb_image.h>

#include "app/game/DemoWalker.hpp"
#include "app/game/EngineDemoScene.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace qelmo {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    glm::ivec3 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

Picture Load(const char* path) {
    Picture picture;
    int channels = 0;
    stbi_uc* data = stbi_load(path, &picture.width, &picture.height, &channels, 4);
    if (data != nullptr) {
        picture.rgba.assign(data,
                            data + static_cast<std::size_t>(picture.width) * picture.height * 4);
        stbi_image_free(data);
    }
    return picture;
}

int Difference(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return d.x + d.y + d.z;
}

// Renders the demo in a window, saves the frame as a PNG and checks the picture read back
// from the file, so what is tested is what a person looking at the file sees.
TEST(EngineDemoScreenshot, TheSavedFrameShowsTheLitSceneWithItsCharacters) {
    EngineDemoOptions options;
    options.vsync = false;
    EngineDemo demo(options);
    ASSERT_TRUE(demo.Start());
    for (int i = 0; i < 90; ++i) {
        demo.RunFrame();
    }
    demo.CaptureNextFrame(QELMO_SCREENSHOT_PATH);
    demo.RunFrame();
    ASSERT_TRUE(demo.CaptureWritten());

    const Picture picture = Load(QELMO_SCREENSHOT_PATH);
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);

    // Not blank: a lit, fogged scene has a great many shades.
    std::set<int> shades;
    for (int y = 0; y < picture.height; y += 3) {
        for (int x = 0; x < picture.width; x += 3) {
            const glm::ivec3 c = picture.At(x, y) / 4;
            shades.insert(c.r << 12 | c.g << 6 | c.b);
        }
    }
    EXPECT_GT(shades.size(), 300u);

    // The sky at the top is the camera's background; the ground below is not.
    const Camera* camera = Camera::Main(demo.GetWorld());
    ASSERT_NE(camera, nullptr);
    const glm::ivec3 sky = glm::ivec3(glm::vec3(camera->backgroundColor) * 255.0f + 0.5f);
    EXPECT_LT(Difference(picture.At(640, 2), sky), 12);
    EXPECT_GT(Difference(picture.At(200, 650), sky), 60);

    // Every character stands out from the ground around it where the camera sees it.
    for (int number = 1; number <= 5; ++number) {
        const GameObject* character = demo.GetWorld().Find("Character " + std::to_string(number));
        ASSERT_NE(character, nullptr);
        const glm::vec3 chest = character->GetTransform().Position() + glm::vec3(0, 1.1f, 0);
        const glm::vec3 onScreen = camera->WorldToScreenPoint(chest);
        ASSERT_GT(onScreen.z, 0.0f);
        const int x = static_cast<int>(onScreen.x), y = static_cast<int>(onScreen.y);
        ASSERT_TRUE(x > 40 && x < 1240 && y > 0 && y < 720) << "character " << number;
        int differs = 0;
        for (int dx = -4; dx <= 4; dx += 2) {
            differs += Difference(picture.At(x + dx, y), picture.At(x + dx + 40, y)) > 40 ? 1 : 0;
        }
        EXPECT_GE(differs, 3) << "character " << number << " at " << x << "," << y;
    }
}

// Where a control of the panel is on the screen, in whole pixels.
glm::ivec4 ScreenBox(const World& world, const char* name) {
    const GameObject* object = world.Find(name);
    EXPECT_NE(object, nullptr) << name;
    const UiRect rect = object->GetComponent<RectTransform>()->ScreenRect();
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.Right()),
            static_cast<int>(rect.Bottom())};
}

int CountPixels(const Picture& picture, glm::ivec4 box, glm::ivec3 color, int tolerance) {
    int count = 0;
    for (int y = box.y; y < box.w; ++y) {
        for (int x = box.x; x < box.z; ++x) {
            count += Difference(picture.At(x, y), color) <= tolerance ? 1 : 0;
        }
    }
    return count;
}

TEST(EngineDemoScreenshot, ThePanelShowsItsTextGaugeButtonsTogglesAndInput) {
    EngineDemoOptions options;
    options.vsync = false;
    EngineDemo demo(options);
    ASSERT_TRUE(demo.Start());
    World& world = demo.GetWorld();
    // Characters walk in on the real clock; to see the gauge full they are put in place.
    for (DemoWalker* walker : world.FindObjectsOfType<DemoWalker>()) {
        walker->GetTransform().SetPosition(walker->Slot());
    }
    for (int i = 0; i < 10; ++i) {
        demo.RunFrame();
    }
    const std::string path = std::string(QELMO_SCREENSHOT_PATH) + ".panel.png";
    demo.CaptureNextFrame(path);
    demo.RunFrame();
    ASSERT_TRUE(demo.CaptureWritten());
    const Picture picture = Load(path.c_str());
    ASSERT_EQ(picture.width, 1280);

    const glm::ivec3 light{242, 242, 235}; // the panel's text colour
    // Text: the title's letters are drawn in the text colour inside its box, and only partly
    // cover it (letters, not a filled block).
    const glm::ivec4 title = ScreenBox(world, "Title");
    const int titleInk = CountPixels(picture, title, light, 40);
    const int titleArea = (title.z - title.x) * (title.w - title.y);
    EXPECT_GT(titleInk, 300);
    EXPECT_LT(titleInk, titleArea / 2);

    // The gauge is full: its fill colour runs right across the track.
    const glm::ivec4 gauge = ScreenBox(world, "Fill");
    const glm::ivec3 fill{92, 204, 107};
    EXPECT_LT(Difference(picture.At(gauge.x + 4, (gauge.y + gauge.w) / 2), fill), 30);
    EXPECT_LT(Difference(picture.At(gauge.z - 4, gauge.y + 3), fill), 30);

    // Buttons and toggles: their face colour with a label in the text colour.
    for (const char* control : {"Attack Button", "Fall Button", "Slow Toggle", "Fast Toggle"}) {
        const glm::ivec4 box = ScreenBox(world, control);
        EXPECT_GT(CountPixels(picture, box, {69, 84, 122}, 30), 500) << control;
        EXPECT_GT(CountPixels(picture, box, light, 40), 40) << control;
    }
    // The toggle that is on shows its check mark.
    EXPECT_GT(CountPixels(picture, ScreenBox(world, "Normal Toggle"), fill, 30), 1500);
    EXPECT_LT(CountPixels(picture, ScreenBox(world, "Fast Toggle"), fill, 30), 10);

    // The text input is a light field with its grey place-holder.
    const glm::ivec4 input = ScreenBox(world, "Name Input");
    EXPECT_GT(CountPixels(picture, input, {237, 237, 230}, 12), 8000);
    EXPECT_GT(CountPixels(picture, input, {115, 115, 115}, 60), 60);
}

} // namespace
} // namespace qelmo
