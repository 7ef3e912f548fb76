/*
 * Drives an Input object with hand-built frames of events and checks what it reports for keys,
 * pointer, wheel, text and touches. Feed opens each frame with BeginFrame and then applies that
 * frame's events in order, so a query made afterwards sees the state at the end of the last frame
 * fed. An Input keeps its state between Feed calls, which lets the longer tests feed a frame,
 * check, and feed the next.
 */
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qelmo {
namespace {

using Frame = std::vector<InputEvent>;

// Feeds each frame's events after starting the frame, as the engine does.
void Feed(Input& input, const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
        // BeginFrame has to come before the events: it ends the one-frame answers of the previous
        // frame, so running it after Apply would wipe what this frame just recorded.
        input.BeginFrame();
        for (const InputEvent& event : frame) {
            input.Apply(event);
        }
    }
}

struct KeyCase {
    const char* what;
    // An empty Frame stands for a frame without events, which is how a case lets one frame pass.
    std::vector<Frame> frames;
    bool held, wentDown, wentUp; // for Key::A after the last frame
};

class KeyStates : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyStates, DownAndUpCountOnlyInTheFrameTheyHappen) {
    const KeyCase& params = GetParam();
    Input input;
    Feed(input, params.frames);
    EXPECT_EQ(input.GetKey(Key::A), params.held) << params.what;
    EXPECT_EQ(input.GetKeyDown(Key::A), params.wentDown) << params.what;
    EXPECT_EQ(input.GetKeyUp(Key::A), params.wentUp) << params.what;
}

const KeyEvent kDown{Key::A, true};
const KeyEvent kUp{Key::A, false};
// Differs from kDown only in the third flag, which marks the event as a repeat.
const KeyEvent kRepeat{Key::A, true, true};

// Held is the state the last event leaves, while down and up record that a change happened: kDown
// and kUp in one frame give held false and both others true. A release counts only for a key that
// was held, so a lone kUp leaves all three false.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyStates,
    ::testing::Values(
        KeyCase{"pressed this frame", {{kDown}}, true, true, false},
        KeyCase{"held from the last frame", {{kDown}, {}}, true, false, false},
        KeyCase{"repeats do not go down again", {{kDown}, {kRepeat}}, true, false, false},
        KeyCase{"released this frame", {{kDown}, {kUp}}, false, false, true},
        KeyCase{"tapped inside one frame", {{kDown, kUp}}, false, true, true},
        KeyCase{"a release never pressed", {{kUp}}, false, false, false},
        KeyCase{
            "unknown keys are ignored", {{KeyEvent{Key::Unknown, true}}}, false, false, false}));

TEST(Input, PointerButtonsPositionAndWheel) {
    Input input;
    // The first frame sets the starting point (10, 20), so the press at (30, 40) in the second
    // gives a delta of (20, 20); the two wheel events add up to 1 + 2 = 3.
    Feed(input, {{PointerMoveEvent{{10, 20}}},
                 {PointerButtonEvent{PointerButton::Left, true, {30, 40}}, WheelEvent{{0, 1}},
                  WheelEvent{{0, 2}}}});
    EXPECT_TRUE(input.GetPointerButtonDown(PointerButton::Left));
    EXPECT_FALSE(input.GetPointerButtonDown(PointerButton::Right));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40)) << "a press moves the pointer";
    EXPECT_EQ(input.PointerDelta(), glm::vec2(20, 20));
    EXPECT_EQ(input.ScrollDelta(), glm::vec2(0, 3));
    EXPECT_TRUE(input.AnyDown());

    // A frame without events keeps the button held but drops the press and the scroll; AnyDown
    // goes false with them, as it answers for new presses and not for held ones.
    Feed(input, {{}});
    EXPECT_TRUE(input.GetPointerButton(PointerButton::Left));
    EXPECT_FALSE(input.GetPointerButtonDown(PointerButton::Left));
    EXPECT_EQ(input.ScrollDelta(), glm::vec2(0, 0));
    EXPECT_FALSE(input.AnyDown());

    Feed(input, {{PointerButtonEvent{PointerButton::Left, false, {31, 40}}}});
    EXPECT_TRUE(input.GetPointerButtonUp(PointerButton::Left));
    EXPECT_FALSE(input.GetPointerButton(PointerButton::Left));
}

TEST(Input, TextCollectsInTypingOrderForOneFrame) {
    Input input;
    Feed(input, {{TextEvent{"h"}, TextEvent{"é"}, TextEvent{"漢"}}});
    EXPECT_EQ(input.Text(), "hé漢");
    Feed(input, {{}});
    EXPECT_EQ(input.Text(), "");
}

TEST(Input, TouchesFollowTheirFingerThroughItsPhases) {
    Input input;
    // Finger 7 goes down and moves in the same frame: its position follows to (3, 1) while its
    // phase stays Began, so code that polls once a frame still sees the start.
    Feed(input,
         {{TouchEvent{7, TouchPhase::Began, {1, 1}}, TouchEvent{7, TouchPhase::Moved, {3, 1}},
           TouchEvent{9, TouchPhase::Moved, {5, 5}}}});
    ASSERT_EQ(input.TouchCount(), 1) << "a finger never seen going down is ignored";
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began) << "began stays visible its frame";
    EXPECT_EQ(input.Touches()[0].position, glm::vec2(3, 1));

    Feed(input, {{}});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[0].deltaPosition, glm::vec2(0, 0));

    // The delta runs from the finger's place in the previous frame: (4, 2) - (3, 1) = (1, 1).
    Feed(input, {{TouchEvent{7, TouchPhase::Moved, {4, 2}}}});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].deltaPosition, glm::vec2(1, 1));

    Feed(input, {{TouchEvent{7, TouchPhase::Ended, {4, 2}}}});
    ASSERT_EQ(input.TouchCount(), 1) << "a lifted finger is reported for its last frame";
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    Feed(input, {{}});
    EXPECT_EQ(input.TouchCount(), 0);
}

} // namespace
} // namespace qelmo
