#include "app/game/EngineDemo.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/game/DemoPicker.hpp"
#include "app/game/DemoWalker.hpp"
#include "app/game/EngineDemoScene.hpp"
#include "engine/animation/ModelRenderer.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/render/Camera.hpp"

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

    void SetUp() override { ASSERT_TRUE(demo.Start()); }

    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            demo.RunFrame();
        }
    }

    void Click(glm::vec2 at) {
        auto& platform = dynamic_cast<HeadlessPlatform&>(demo.GetPlatform());
        platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, true, at}});
        platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, false, at}});
        demo.RunFrame();
    }

    GameObject& Character(int number) {
        GameObject* found = demo.GetWorld().Find("Character " + std::to_string(number));
        EXPECT_NE(found, nullptr);
        return *found;
    }

    EngineDemo demo;
};

TEST_F(HeadlessDemo, EveryCharacterWalksToItsSlot) {
    RunSeconds(1.0);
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
    Click(glm::vec2(camera->WorldToScreenPoint(chest)));

    auto* picker = demo.GetWorld().FindObjectOfType<DemoPicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Picked(), &Character(4));
    EXPECT_GT(Character(4).GetComponent<ModelRenderer>()->highlight, 0.0f);
    EXPECT_EQ(Character(3).GetComponent<ModelRenderer>()->highlight, 0.0f);

    Click(glm::vec2(camera->WorldToScreenPoint(glm::vec3(0.0f, 0.0f, -2.0f))));
    EXPECT_EQ(picker->Picked(), nullptr);
}

TEST_F(HeadlessDemo, ASecondClickMovesTheHighlight) {
    RunSeconds(12.0);
    const Camera* camera = Camera::Main(demo.GetWorld());
    for (int slot : {0, 2, 4}) {
        const glm::vec3 chest = kEngineDemoSlots[slot] + glm::vec3(0.0f, 1.1f, 0.0f);
        Click(glm::vec2(camera->WorldToScreenPoint(chest)));
        EXPECT_EQ(demo.GetWorld().FindObjectOfType<DemoPicker>()->Picked(), &Character(slot + 1));
    }
}

} // namespace
} // namespace qelmo
