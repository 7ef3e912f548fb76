/*
 * Drives a text input through the platform's key and text events and checks its text, focus,
 * events, placeholder and caret. Most tests tap the input to focus it, send typing or keys, and
 * let a frame run so that the events are handled before the checks. The fixture records each
 * change, end of edit and submit, so a test can tell how often an event fired and with what text.
 * Typing has an effect only after focus, which is why the tap comes first.
 */
#include "UiScene.hpp"

#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiInputField.hpp"
#include "engine/ui/UiText.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qelmo {
namespace {

using testing::UiScene;

// One letter of three bytes, so a mix-up of bytes and letters shows in the limits, the deletions
// and the password stars.
const std::string kSun = "\xE6\x97\xA5"; // 日

// The listeners capture this, so the scene must stay at one address for as long as the field can
// raise events.
struct InputScene : UiScene {
    InputScene() : rect(Box("input", {100, 100}, {400, 60})) {
        GameObject& object = rect.GetGameObject();
        text = &RectTransform::Create(world, "text", &object, RectLayout::Stretch())
                    .GetGameObject()
                    .AddComponent<UiText>();
        placeholder = &RectTransform::Create(world, "placeholder", &object, RectLayout::Stretch())
                           .GetGameObject()
                           .AddComponent<UiText>("Enter text...");
        field = &object.AddComponent<UiInputField>(text, placeholder);
        field->OnValueChanged().AddListener(
            [this](const std::string& value) { changes.push_back(value); });
        field->OnEndEdit().AddListener(
            [this](const std::string& value) { ended.push_back(value); });
        field->OnSubmit().AddListener(
            [this](const std::string& value) { submitted.push_back(value); });
        // Gives a press something to land on that is not the input.
        Box("elsewhere", {100, 300}, {100, 100});
        Frame();
    }
    // Sends the whole string as one text event, the way an input method commits a word, then runs
    // a frame to handle it.
    void Type(const std::string& typed) {
        Push(TextEvent{typed});
        Frame();
    }
    // The parameter type is qualified because inside the struct the method's own name hides the
    // Key type. Down and up are queued for the same frame, so the key acts once and is not held
    // long enough to repeat.
    void Key(qelmo::Key key) {
        Push(KeyEvent{key, true});
        Push(KeyEvent{key, false});
        Frame();
    }

    RectTransform& rect;
    UiText* text = nullptr;
    UiText* placeholder = nullptr;
    UiInputField* field = nullptr;
    std::vector<std::string> changes, ended, submitted;
};

TEST(UiInputField, TypedTextArrivesOnlyWhileFocusedAndStopsAtTheLimit) {
    InputScene scene;
    scene.field->SetCharacterLimit(4);
    scene.Type("ignored");
    EXPECT_EQ(scene.field->Text(), "");

    scene.Tap(scene.rect);
    EXPECT_TRUE(scene.field->IsFocused());
    scene.Type("ab" + kSun); // an input method commits several letters at once
    // Three of the four letters are used up, so only the first of these two fits.
    scene.Type(kSun + kSun);
    EXPECT_EQ(scene.field->Text(), "ab" + kSun + kSun);
    EXPECT_EQ(scene.text->Text(), scene.field->Text());
    // Each accepted commit reports the whole text once, not the piece added. The text typed before
    // the focus reported nothing.
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"ab" + kSun, "ab" + kSun + kSun}));

    scene.Key(Key::Backspace);
    scene.Key(Key::Home);
    // Home put the caret in front of the a, so Delete takes that letter, while the Backspace
    // before it took the last one.
    scene.Key(Key::Delete);
    EXPECT_EQ(scene.field->Text(), "b" + kSun);
}

TEST(UiInputField, AHeldBackspaceRepeatsOnRealTime) {
    InputScene scene;
    scene.Tap(scene.rect);
    scene.Type(std::string(20, 'x'));
    scene.world.GetTime().SetTimeScale(0); // a paused game still edits
    scene.platform.SetFrameInterval(0.3);
    scene.Push(KeyEvent{Key::Backspace, true});
    scene.Frame(); // goes down: one letter
    scene.Frame(); // 0.3 s held: not yet repeating
    EXPECT_EQ(scene.field->Text().size(), 19u);
    scene.Frame(); // 0.6 s: repeats at 0.45, 0.49, 0.53, 0.57
    EXPECT_EQ(scene.field->Text().size(), 15u);
    scene.Push(KeyEvent{Key::Backspace, false});
    // This frame lasts another 0.3 s, which would bring more repeats if the key still counted as
    // held.
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(scene.field->Text().size(), 15u);
}

TEST(UiInputField, ThePlaceholderShowsExactlyWhileTheTextIsEmpty) {
    InputScene scene;
    EXPECT_TRUE(scene.placeholder->Enabled());
    scene.field->SetText("Hero");
    EXPECT_FALSE(scene.placeholder->Enabled());
    scene.field->SetText("");
    EXPECT_TRUE(scene.placeholder->Enabled());
}

TEST(UiInputField, AnEditEndsOnEnterEscapeOrAPressElsewhere) {
    struct Case {
        const char* why;
        std::function<void(InputScene&)> end;
        // Only Enter submits; in the other cases the edit ends and this list stays empty.
        std::vector<std::string> submitted;
    };
    const Case cases[] = {
        {"enter", [](InputScene& s) { s.Key(Key::Enter); }, {"hi"}},
        {"escape", [](InputScene& s) { s.Key(Key::Escape); }, {}},
        {"a press elsewhere",
         [](InputScene& s) {
             s.Tap(s.world.Find("elsewhere")->GetComponent<RectTransform>()->ScreenRect().Center());
         },
         {}},
        {"a press on empty space",
         [](InputScene& s) {
             s.Tap({1200, 700});
         },
         {}},
        {"the input hidden", [](InputScene& s) { s.rect.GetGameObject().SetActive(false); }, {}},
        {"the input made unusable",
         [](InputScene& s) {
             s.field->SetInteractable(false);
             s.Frame();
         },
         {}},
    };
    for (const auto& testCase : cases) {
        // A new scene for each case keeps the recorded events and the focus of one case out of the
        // next.
        InputScene scene;
        scene.Tap(scene.rect);
        scene.Type("hi");
        // The case that hides the input runs no frame, so there the edit has to end within
        // SetActive itself.
        testCase.end(scene);
        EXPECT_FALSE(scene.field->IsFocused()) << testCase.why;
        EXPECT_EQ(scene.ended, std::vector<std::string>{"hi"}) << testCase.why;
        EXPECT_EQ(scene.submitted, testCase.submitted) << testCase.why;
        // Text sent after the end must not reach the field, whichever way the edit ended.
        scene.Type("more");
        EXPECT_EQ(scene.field->Text(), "hi") << testCase.why;
    }
}

TEST(UiInputField, OneInputHasFocusAtATime) {
    InputScene scene;
    auto& other =
        scene.Box("other", {600, 100}, {300, 60}).GetGameObject().AddComponent<UiInputField>();
    scene.Tap(scene.rect);
    other.Focus();
    EXPECT_FALSE(scene.field->IsFocused());
    EXPECT_TRUE(other.IsFocused());
    // Losing the focus to another input ends the edit once, even though nothing was typed.
    EXPECT_EQ(scene.ended.size(), 1u);
    // Focus moved from one input to the other, so text input is still wanted.
    EXPECT_TRUE(scene.Events().WantsTextInput());
}

TEST(UiInputField, AnUnusableInputCannotBeFocused) {
    InputScene scene;
    scene.field->SetInteractable(false);
    scene.Tap(scene.rect);
    // The tap and the direct call are both refused, so code cannot get round the setting either.
    scene.field->Focus();
    EXPECT_FALSE(scene.field->IsFocused());
}

TEST(UiInputField, APasswordShowsOneStarPerLetterAndTheCaretAfterThem) {
    InputScene scene;
    scene.field->SetContentType(UiInputField::ContentType::Password);
    scene.Tap(scene.rect);
    scene.Type("p" + kSun + "ss");
    EXPECT_EQ(scene.field->Text(), "p" + kSun + "ss");
    EXPECT_EQ(scene.text->Text(), "****");
    scene.Key(Key::Left);
    // The caret counts in the shown stars, not in the real text: before the last s it is at 3,
    // while the bytes before it there number 1 + 3 + 1 = 5.
    EXPECT_EQ(scene.text->Caret(), std::optional<std::size_t>(3));
}

TEST(UiInputField, TheCaretIsDrawnAfterTheCharactersBeforeIt) {
    InputScene scene;
    scene.text->SetFontSize(20); // 10 pixels a character, left-aligned, at the reference size
    scene.Tap(scene.rect);
    scene.Type("abc");
    scene.Key(Key::Left);
    const UiDrawList list = scene.Draw();
    // The caret is the quad drawn right after the typed text.
    auto typed = std::find_if(list.items.begin(), list.items.end(), [](const UiDrawItem& item) {
        const auto* run = std::get_if<UiTextRun>(&item);
        return run && run->text == "abc";
    });
    ASSERT_NE(typed, list.items.end());
    // Guards the access to the next item, since the text could be the last thing in the list.
    ASSERT_NE(typed + 1, list.items.end());
    const auto& caret = std::get<UiQuad>(*(typed + 1));
    // The input starts at x 100 and the caret stands after "ab", two characters of 10 pixels each.
    EXPECT_FLOAT_EQ(caret.rect.x, 100 + 20);
    EXPECT_FLOAT_EQ(caret.rect.height, 25);
}

} // namespace
} // namespace qelmo
