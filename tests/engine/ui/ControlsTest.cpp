/*
 * Drives buttons and toggles through small scenes, by simulated taps, direct pointer calls, queued
 * engine input and plain code calls, and counts or logs the callbacks that result. Each scene
 * builds its controls, attaches listeners that write into the scene itself, and runs one frame so
 * that it is settled before a test acts. Queued input takes effect only when a further frame runs.
 */
#include "UiScene.hpp"

#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "engine/ui/UiToggleGroup.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qelmo {
namespace {

using testing::UiScene;

// A button with a text label stretched over it, so taps must reach the button despite its child.
// The listener captures this, so a scene must stay where it was built.
struct ButtonScene : UiScene {
    ButtonScene()
        : rect(Box("button", {100, 100}, {200, 80})),
          button(rect.GetGameObject().AddComponent<UiButton>()) {
        RectTransform::Create(world, "label", &rect.GetGameObject(), RectLayout::Stretch())
            .GetGameObject()
            .AddComponent<UiText>("OK");
        button.OnClick().AddListener([this] { ++clicks; });
        Frame();
    }
    // Declared before the button because members are initialised in this order and the button is
    // added to this rect's object.
    RectTransform& rect;
    UiButton& button;
    int clicks = 0;
};

TEST(UiButton, ATapOrACodeClickRaisesOnClickOnlyWhileUsable) {
    struct Case {
        const char* why;
        std::function<void(ButtonScene&)> setUp;
        int expectedClicks; // after one tap and one Click()
    };
    const Case cases[] = {
        {"usable", [](ButtonScene&) {}, 2},
        {"not interactable", [](ButtonScene& s) { s.button.SetInteractable(false); }, 0},
        {"inside an unusable group",
         [](ButtonScene& s) {
             s.canvas.GetGameObject().AddComponent<UiCanvasGroup>().SetInteractable(false);
         },
         0},
        {"switched off", [](ButtonScene& s) { s.button.SetEnabled(false); }, 0},
        {"inactive", [](ButtonScene& s) { s.rect.GetGameObject().SetActive(false); }, 0},
    };
    // A fresh scene per case keeps one case's switches and clicks out of the next. A usable button
    // counts 2, one for the tap and one for Click(); the others must refuse both.
    for (const auto& testCase : cases) {
        ButtonScene scene;
        testCase.setUp(scene);
        scene.Tap(scene.rect);
        scene.button.Click();
        EXPECT_EQ(scene.clicks, testCase.expectedClicks) << testCase.why;
    }
}

TEST(UiButton, AReleaseAwayFromTheButtonIsNoClick) {
    ButtonScene scene;
    auto& events = scene.Events();
    events.PointerDown(1, {150, 120});
    EXPECT_TRUE(scene.button.IsPressed());
    events.PointerUp(1, {600, 600});
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_FALSE(scene.button.IsPressed());

    events.PointerDown(1, {600, 600}); // pressed elsewhere, released on the button
    events.PointerUp(1, {150, 120});
    EXPECT_EQ(scene.clicks, 0);
}

TEST(UiButton, AnUnusableButtonIsDrawnWithTheDisabledTint) {
    ButtonScene scene;
    scene.button.SetInteractable(false);
    const UiDrawList list = scene.Draw();
    ASSERT_FALSE(list.items.empty());
    // The button's own quad comes first in the list, before its label.
    const auto& quad = std::get<UiQuad>(list.items.front());
    EXPECT_EQ(quad.color, scene.button.Tint().disabled);
}

TEST(UiButton, PressesFromTheEngineInputReachIt) {
    ButtonScene scene;
    scene.Push(PointerButtonEvent{PointerButton::Left, true, {150, 120}});
    scene.Push(PointerButtonEvent{PointerButton::Left, false, {150, 120}});
    scene.Frame();
    EXPECT_EQ(scene.clicks, 1);

    // A finger that a back-end also reports as the mouse presses only once.
    scene.Push(TouchEvent{7, TouchPhase::Began, {150, 120}});
    // The same press arrives as touch and as mouse in one frame, and both releases in the next,
    // yet the count only goes from 1 to 2.
    scene.Push(PointerButtonEvent{PointerButton::Left, true, {150, 120}});
    scene.Frame();
    scene.Push(TouchEvent{7, TouchPhase::Ended, {150, 120}});
    scene.Push(PointerButtonEvent{PointerButton::Left, false, {150, 120}});
    scene.Frame();
    EXPECT_EQ(scene.clicks, 2);

    // A finger already down before the screen looked, lifted over the button later, was never
    // a press on it; a quick tap that begins and ends within one frame is.
    scene.rect.GetGameObject().SetActive(false);
    // With the canvas off during this frame, the start of touch 9 passes unseen. The later move
    // and end then have no press to belong to, and the count stays at 2.
    scene.canvas.SetEnabled(false);
    scene.Push(TouchEvent{9, TouchPhase::Began, {150, 120}});
    scene.Frame();
    scene.canvas.SetEnabled(true);
    scene.rect.GetGameObject().SetActive(true);
    scene.Push(TouchEvent{9, TouchPhase::Moved, {152, 120}});
    scene.Frame();
    scene.Push(TouchEvent{9, TouchPhase::Ended, {152, 120}});
    scene.Frame();
    EXPECT_EQ(scene.clicks, 2);

    scene.Push(TouchEvent{8, TouchPhase::Began, {150, 120}});
    scene.Push(TouchEvent{8, TouchPhase::Ended, {150, 120}});
    scene.Frame();
    EXPECT_EQ(scene.clicks, 3);
}

// Toggles "a", "b", "c" in a group; records every value change as name + "+" or "-".
struct ToggleScene : UiScene {
    explicit ToggleScene(bool allowSwitchOff, bool firstOn = false)
        : group(canvas.GetGameObject().AddComponent<UiToggleGroup>(allowSwitchOff)) {
        for (const char* name : {"a", "b", "c"}) {
            // The number of toggles made so far sets the place: x is 100, 200 and 300, and a width
            // of 80 keeps them from overlapping.
            RectTransform& rect = Box(name, {100.0f + 100.0f * toggles.size(), 100}, {80, 80});
            auto& toggle = rect.GetGameObject().AddComponent<UiToggle>(firstOn && toggles.empty());
            // Joining comes before the listener is attached, so a change made by a toggle's own
            // joining is not logged.
            toggle.SetGroup(&group);
            toggle.OnValueChanged().AddListener(
                [this, name](bool on) { log += std::string(name) + (on ? "+" : "-"); });
            toggles.push_back(&toggle);
        }
        Frame();
    }
    // One digit per toggle in creation order: "010" means only "b" is on.
    std::string States() const {
        std::string states;
        for (const UiToggle* toggle : toggles) {
            states += toggle->IsOn() ? '1' : '0';
        }
        return states;
    }
    UiToggleGroup& group;
    // Borrowed pointers: once a toggle is destroyed its entry must be erased before States() runs
    // again.
    std::vector<UiToggle*> toggles;
    std::string log;
};

TEST(UiToggleGroup, OneStaysOnUnlessSwitchingOffIsAllowed) {
    struct Case {
        const char* why;
        bool allowSwitchOff;
        bool firstOn;            // "a" is made switched on
        std::vector<int> clicks; // toggles tapped in turn
        std::string states;
        std::string log;
    };
    // In the last row nothing starts on. Tapping 0 logs "a+"; tapping 2 turns "a" off before "c"
    // goes on, which adds "a-c+" and leaves "001".
    const Case cases[] = {
        {"a group with none on starts its first", false, false, {}, "100", "a+"},
        {"a toggle made on is kept", false, true, {}, "100", ""},
        {"another toggle takes over, the old one reports first",
         false,
         false,
         {1},
         "010",
         "a+a-b+"},
        {"the only toggle on refuses to go off", false, false, {0}, "100", "a+"},
        {"with switching off allowed none need be on", true, false, {0, 0}, "000", "a+a-"},
        {"with switching off allowed still only one is on", true, false, {0, 2}, "001", "a+a-c+"},
    };
    for (const auto& testCase : cases) {
        ToggleScene scene(testCase.allowSwitchOff, testCase.firstOn);
        for (int index : testCase.clicks) {
            scene.Tap(scene.toggles[index]
                          ->GetGameObject()
                          .GetComponent<RectTransform>()
                          ->ScreenRect()
                          .Center());
        }
        EXPECT_EQ(scene.States(), testCase.states) << testCase.why;
        EXPECT_EQ(scene.log, testCase.log) << testCase.why;
    }
}

TEST(UiToggleGroup, CodeFollowsTheSameRulesExceptAnExplicitClear) {
    ToggleScene scene(false);
    // The group refuses this, since "a" is the only one on and switching off is not allowed.
    scene.toggles[0]->SetIsOn(false);
    EXPECT_EQ(scene.States(), "100");

    scene.group.SetAllTogglesOff();
    EXPECT_EQ(scene.States(), "000");
    scene.toggles[2]->SetIsOnWithoutNotify(true);
    // "a+" dates from the scene's start and "a-" from the clear; switching "c" on silently adds
    // nothing.
    EXPECT_EQ(scene.log, "a+a-");

    // A toggle that joins switched on takes the choice.
    scene.toggles[1]->SetGroup(nullptr);
    // Outside the group "b" can go on while "c" is on. Rejoining then turns "c" off, giving "010".
    scene.toggles[1]->SetIsOn(true);
    scene.toggles[1]->SetGroup(&scene.group);
    EXPECT_EQ(scene.States(), "010");

    // A member that is destroyed leaves the group; the rest still keep one on.
    scene.toggles[1]->GetGameObject().Destroy();
    scene.Frame();
    // Drops the pointer to the destroyed "b", so States() now gives two digits, for "a" and "c".
    scene.toggles.erase(scene.toggles.begin() + 1);
    EXPECT_EQ(scene.group.Toggles().size(), 2u);
    EXPECT_FALSE(scene.group.AnyTogglesOn());
    // The group does not pick a replacement by itself when "b" goes; this call switches on the
    // first remaining member, "a".
    scene.group.EnsureValidState();
    EXPECT_EQ(scene.States(), "10");
}

TEST(UiToggle, AnUnusableToggleIgnoresTapsButNotCode) {
    // Switching off is allowed here so that no toggle starts on, and "000" shows that neither the
    // tap nor Click() had an effect.
    ToggleScene scene(true);
    scene.toggles[0]->SetInteractable(false);
    scene.Tap(
        scene.toggles[0]->GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center());
    EXPECT_FALSE(scene.toggles[0]->Click());
    EXPECT_EQ(scene.States(), "000");
    scene.toggles[0]->SetIsOn(true);
    EXPECT_EQ(scene.States(), "100");
}

} // namespace
} // namespace qelmo
