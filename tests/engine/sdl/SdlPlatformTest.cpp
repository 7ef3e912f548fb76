/*
 * Feeds hand-made SDL events through SDL's queue and checks what PollEvents turns them into. Each
 * test starts with a freshly opened window and a drained queue, pushes its events, then polls and
 * unpacks the nested variants: a platform event holds an input event, which holds the button, key,
 * text or touch.
 */
#include "engine/sdl/SdlPlatform.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

namespace qelmo {
namespace {

// SDL events pushed into SDL's own queue come out as engine events, in order.
class SdlPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform.Open("events test", {320, 240}, false));
        platform.PollEvents(); // whatever the window manager sent on opening
    }

    // SDL copies the event into its queue, so a local is enough. The result is 1 when queued, 0
    // when a filter dropped it and negative on failure.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    SdlPlatform platform;
};

TEST_F(SdlPlatformTest, PointerKeysTextTouchAndQuitBecomeEngineEvents) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 40;
    press.button.y = 30;
    Push(press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    key.key.repeat = 1;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    Push(text);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    std::vector<InputEvent> input;
    bool quitSeen = false;
    // Events that are neither input nor quit are passed over, so a late window event does not
    // upset the count below. The order of the input events is kept.
    for (const PlatformEvent& event : platform.PollEvents()) {
        if (const auto* inputEvent = std::get_if<InputEvent>(&event)) {
            input.push_back(*inputEvent);
        }
        quitSeen = quitSeen || std::holds_alternative<QuitEvent>(event);
    }
    EXPECT_TRUE(quitSeen);
    ASSERT_EQ(input.size(), 4u);

    const auto* button = std::get_if<PointerButtonEvent>(&input[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->button, PointerButton::Left);
    EXPECT_TRUE(button->down);
    // Mouse positions arrive in window units and leave in screen pixels. If a 320 by 240 window
    // had a 640 by 480 screen, (40, 30) would become (80, 60).
    EXPECT_EQ(button->position, glm::vec2(40.0f, 30.0f) * glm::vec2(platform.ScreenSize()) /
                                    glm::vec2(platform.Window().WindowSize()));

    const auto* backspace = std::get_if<KeyEvent>(&input[1]);
    ASSERT_NE(backspace, nullptr);
    EXPECT_EQ(backspace->key, Key::Backspace);
    EXPECT_TRUE(backspace->repeat);

    const auto* typed = std::get_if<TextEvent>(&input[2]);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->text, "é");

    const auto* touch = std::get_if<TouchEvent>(&input[3]);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->id, 7);
    EXPECT_EQ(touch->phase, TouchPhase::Began);
    // SDL gives finger positions as fractions of the window, so (0.5, 0.25) on a 320 by 240 screen
    // is (160, 60).
    EXPECT_EQ(touch->position, glm::vec2(platform.ScreenSize()) * glm::vec2(0.5f, 0.25f));
}

TEST_F(SdlPlatformTest, LettersDigitsAndFunctionKeysMapByPosition) {
    struct Case {
        SDL_Scancode code;
        Key key;
    };
    // SDL numbers the digit row from 1 to 9 and then 0, so 1 and 0 are the two ends of that range.
    // Keypad Enter shares a key with the main Enter, and a key without a mapping still yields an
    // event, as Unknown.
    for (const Case& c : {Case{SDL_SCANCODE_A, Key::A}, Case{SDL_SCANCODE_Z, Key::Z},
                          Case{SDL_SCANCODE_1, Key::Digit1}, Case{SDL_SCANCODE_0, Key::Digit0},
                          Case{SDL_SCANCODE_F12, Key::F12}, Case{SDL_SCANCODE_KP_ENTER, Key::Enter},
                          Case{SDL_SCANCODE_CAPSLOCK, Key::Unknown}}) {
        SDL_Event up{};
        up.type = SDL_KEYUP;
        up.key.keysym.scancode = c.code;
        Push(up);
        const std::vector<PlatformEvent> events = platform.PollEvents();
        // Exactly one event is expected per push, so here a stray window event would fail the
        // case.
        ASSERT_EQ(events.size(), 1u);
        const auto& key = std::get<KeyEvent>(std::get<InputEvent>(events[0]));
        EXPECT_EQ(key.key, c.key) << SDL_GetScancodeName(c.code);
        EXPECT_FALSE(key.down);
    }
}

} // namespace
} // namespace qelmo
