/*
 * Drives the engine demo frame by frame on the headless platform and checks what its characters,
 * picker and panel do. The fixture starts a fresh demo for every test. Input is pushed into the
 * platform as events and takes effect on the next frame, so a helper that clicks also runs one.
 * Tests that click on characters first let twelve seconds pass, because the expected positions are
 * the slots the characters walk to.
 */
#include "app/game/EngineDemo.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/game/DemoPicker.hpp"
#include "app/game/DemoWalker.hpp"
#include "app/game/EngineDemoScene.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/ModelRenderer.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"

namespace qelmo {
namespace {

class HeadlessDemo : public testing::Test {
protected:
    HeadlessDemo() : demo(Options()) {}

    static EngineDemoOptions Options() {
        EngineDemoOptions options;
        options.headless = true;
        return options;
    }

    // Starting belongs here and not in the constructor, because a fatal assertion needs a function
    // that returns void. If it fails, the test body is not run.
    void SetUp() override { ASSERT_TRUE(demo.Start()); }

    // Counts frames at 60 a second: 1.0 runs 60 frames and 12.0 runs 720, with any fraction of a
    // frame dropped.
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            demo.RunFrame();
        }
    }

    // Queues press and release together and runs a single frame, so the whole click is handled
    // within that frame. The reference cast throws if the demo was not started headless.
    void Click(glm::vec2 at) {
        auto& platform = dynamic_cast<HeadlessPlatform&>(demo.GetPlatform());
        platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, true, at}});
        platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, false, at}});
        demo.RunFrame();
    }

    // Characters are numbered from 1 but slots from 0, so character 4 belongs to
    // `kEngineDemoSlots[3]`.
    GameObject& Character(int number) {
        GameObject* found = demo.GetWorld().Find("Character " + std::to_string(number));
        EXPECT_NE(found, nullptr);
        return *found;
    }

    EngineDemo demo;
};

TEST_F(HeadlessDemo, EveryCharacterWalksToItsSlot) {
    RunSeconds(1.0);
    // Shows that the walk takes time; had the character started in its slot, the checks after the
    // loop would prove nothing.
    EXPECT_GT(glm::distance(Character(1).GetTransform().Position(), kEngineDemoSlots[0]), 1.0f);
    RunSeconds(12.0);
    for (int i = 0; i < 5; ++i) {
        GameObject& character = Character(i + 1);
        EXPECT_TRUE(character.GetComponent<DemoWalker>()->HasArrived());
        EXPECT_LT(glm::distance(character.GetTransform().Position(), kEngineDemoSlots[i]), 1e-3f);
    }
}

TEST_F(HeadlessDemo, ClickingACharacterHighlightsItAndClickingTheGroundClearsIt) {
    RunSeconds(12.0);
    const Camera* camera = Camera::Main(demo.GetWorld());
    ASSERT_NE(camera, nullptr);
    const glm::vec3 chest = kEngineDemoSlots[3] + glm::vec3(0.0f, 1.1f, 0.0f);
    // The projected point also carries a depth in z; the conversion keeps only the screen's x and
    // y.
    Click(glm::vec2(camera->WorldToScreenPoint(chest)));

    auto* picker = demo.GetWorld().FindObjectOfType<DemoPicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Picked(), &Character(4));
    EXPECT_EQ(demo.GetWorld().Find("Picked")->GetComponent<UiText>()->Text(),
              "Picked: Character 4");
    EXPECT_GT(Character(4).GetComponent<ModelRenderer>()->highlight, 0.0f);
    EXPECT_EQ(Character(3).GetComponent<ModelRenderer>()->highlight, 0.0f);

    // This ground point must not lie behind a character on the screen, or the click would pick
    // that one instead of clearing the pick.
    Click(glm::vec2(camera->WorldToScreenPoint(glm::vec3(0.0f, 0.0f, -2.0f))));
    EXPECT_EQ(picker->Picked(), nullptr);
}

TEST_F(HeadlessDemo, ASecondClickMovesTheHighlight) {
    RunSeconds(12.0);
    const Camera* camera = Camera::Main(demo.GetWorld());
    // No click on the ground comes between these, so each pick has to replace the one before it:
    // character 1, then 3, then 5.
    for (int slot : {0, 2, 4}) {
        const glm::vec3 chest = kEngineDemoSlots[slot] + glm::vec3(0.0f, 1.1f, 0.0f);
        Click(glm::vec2(camera->WorldToScreenPoint(chest)));
        EXPECT_EQ(demo.GetWorld().FindObjectOfType<DemoPicker>()->Picked(), &Character(slot + 1));
    }
}

// Reads the control's place from its current layout, so a test keeps working when the panel is
// rearranged.
glm::vec2 CentreOf(World& world, const char* name) {
    GameObject* object = world.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object->GetComponent<RectTransform>()->ScreenRect().Center();
}

TEST_F(HeadlessDemo, SpeedTogglesSetTheTimeScaleOneAtATime) {
    World& world = demo.GetWorld();
    demo.RunFrame();
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
    Click(CentreOf(world, "Fast Toggle"));
    EXPECT_EQ(world.GetTime().TimeScale(), 2.0f);
    Click(CentreOf(world, "Slow Toggle"));
    EXPECT_EQ(world.GetTime().TimeScale(), 0.5f);
    Click(CentreOf(world, "Slow Toggle")); // the one that is on stays on
    EXPECT_EQ(world.GetTime().TimeScale(), 0.5f);
    // Counts over the whole world, so a toggle outside the speed group that is on would fail this
    // too.
    int on = 0;
    for (UiToggle* toggle : world.FindObjectsOfType<UiToggle>()) {
        on += toggle->IsOn() ? 1 : 0;
    }
    EXPECT_EQ(on, 1);
}

TEST_F(HeadlessDemo, TypedNameIsGreetedAndKeptToItsLimit) {
    World& world = demo.GetWorld();
    auto& platform = dynamic_cast<HeadlessPlatform&>(demo.GetPlatform());
    Click(CentreOf(world, "Name Input"));
    platform.Push(InputEvent{TextEvent{"Zoë the Brave of the North"}});
    demo.RunFrame();
    EXPECT_TRUE(platform.TextInputActive()); // the platform's text input follows the focus
    // Sixteen characters of the typed name remain. In UTF-8 they take 17 bytes, since ë needs two,
    // so a limit counted in bytes would cut off the final f.
    EXPECT_EQ(world.Find("Title")->GetComponent<UiText>()->Text(), "Hello, Zoë the Brave of!");
    Click(CentreOf(world, "Title")); // a press elsewhere ends the edit
    demo.RunFrame();
    EXPECT_FALSE(platform.TextInputActive());
}

TEST_F(HeadlessDemo, PanelPressesAreNotPicksAndButtonsDriveEveryCharacter) {
    RunSeconds(12.0);
    World& world = demo.GetWorld();
    Click(CentreOf(world, "Fall Button"));
    for (int number = 1; number <= 5; ++number) {
        EXPECT_TRUE(Character(number).GetComponent<DemoWalker>()->IsDead()) << number;
    }
    // The button lies over the scene, so this checks that its press did not also reach the picker.
    EXPECT_EQ(world.FindObjectOfType<DemoPicker>()->Picked(), nullptr);
    RunSeconds(1.0);
    const auto* animator = Character(1).GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator->Motion().DeathProgress(), 1.0f);
    EXPECT_EQ(world.Find("Picked")->GetComponent<UiText>()->Text(), "Nobody picked");
}

} // namespace
} // namespace qelmo
