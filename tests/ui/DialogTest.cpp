/*
 * Checks the message dialog and the input dialog through their buttons, callbacks and text
 * controls. A dialog is shown with a title, a text and callbacks for yes, no and cancel, and a
 * button without a callback is not offered. A click runs the callback first and hides the dialog
 * afterwards, so the callback can still read what the dialog holds. Other tests take a text
 * control away and check that reads and writes still work without it.
 */
#include "ScreenScene.hpp"

#include "engine/ui/UiInputField.hpp"
#include "ui/UIInputDialog.hpp"
#include "ui/UIMessageDialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmo {
namespace {

using testing::ScreenScene;

TEST(UIMessageDialog, StartsHiddenAndOffersOnlyTheButtonsThatHaveSomethingToDo) {
    ScreenScene scene;
    UIMessageDialog& dialog = UIMessageDialog::Create(scene.Root(), scene.controls);
    scene.Frame();
    EXPECT_FALSE(dialog.IsVisible());

    dialog.Show({"Error", "Invalid login token", [] {}, {}, {}});
    scene.Frame();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(scene.Text("dialog.title"), "Error");
    EXPECT_EQ(scene.Text("dialog.content"), "Invalid login token");
    EXPECT_TRUE(scene.Shown("dialog.ok"));
    EXPECT_FALSE(scene.Shown("dialog.no"));
    EXPECT_FALSE(scene.Shown("dialog.cancel"));

    // The second show has all three callbacks, so the buttons hidden by the first must come back.
    // They are checked without running a frame, so showing the dialog has to update them at once.
    dialog.Hide();
    dialog.Show({"Sure?", "", [] {}, [] {}, [] {}});
    EXPECT_TRUE(scene.Shown("dialog.no"));
    EXPECT_TRUE(scene.Shown("dialog.cancel"));
}

TEST(UIMessageDialog, EachButtonRunsItsOwnCallbackWhileTheDialogIsStillShownThenHidesIt) {
    // A new scene for each button keeps the log to that button's callback alone.
    for (const std::string button : {"dialog.ok", "dialog.no", "dialog.cancel"}) {
        ScreenScene scene;
        UIMessageDialog& dialog = UIMessageDialog::Create(scene.Root(), scene.controls);
        std::vector<std::string> ran;
        // The name is captured by copy because the parameter is gone once this function returns,
        // while the log and the dialog outlive the callback and are held by reference. A right run
        // of the first button logs "dialog.ok shown body".
        const auto record = [&](std::string which) {
            return [&, which] {
                ran.push_back(which + (dialog.IsVisible() ? " shown" : " hidden") + " " +
                              dialog.Content());
            };
        };
        dialog.Show(
            {"T", "body", record("dialog.ok"), record("dialog.no"), record("dialog.cancel")});
        scene.Frame();
        scene.Click(button);
        scene.Frame();
        EXPECT_EQ(ran, std::vector<std::string>{button + " shown body"});
        EXPECT_FALSE(dialog.IsVisible()) << button;
    }
}

// Clearing the stored callback destroys what it captured if nothing else holds it. The click
// handler must therefore keep the running callback alive, or the increment after the assignment
// would go through a dead capture.
TEST(UIMessageDialog, ACallbackThatAssignsNewCallbacksDoesNotCutItselfShort) {
    ScreenScene scene;
    UIMessageDialog& dialog = UIMessageDialog::Create(scene.Root(), scene.controls);
    int steps = 0;
    dialog.Show({"T",
                 "C",
                 [&] {
                     dialog.actionYes = {};
                     ++steps; // still running after the callback it runs from was replaced
                 },
                 {},
                 {}});
    dialog.OnClickYes();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(dialog.IsVisible());
}

// Only the title control is taken away, so the content must go on working beside it.
TEST(UIMessageDialog, MissingTextControlsReadEmptyAndIgnoreWrites) {
    ScreenScene scene;
    UIMessageDialog& dialog = UIMessageDialog::Create(scene.Root(), scene.controls);
    dialog.textTitle = {};
    dialog.SetTitle("ignored");
    dialog.SetContent("kept");
    EXPECT_EQ(dialog.Title(), "");
    EXPECT_EQ(dialog.Content(), "kept");
}

// The typed "Mira" must reach the callback, and the field must be empty afterwards. Hiding first
// would clear the field and the callback would read an empty string.
TEST(UIInputDialog, TheYesCallbackReadsTheTypedTextBeforeHidingClearsIt) {
    ScreenScene scene;
    UIInputDialog& dialog = UIInputDialog::Create(scene.Root(), scene.controls);
    std::string read;
    dialog.Show({"Name", "Enter your name", [&] { read = dialog.InputContent(); }, {}, {}});
    scene.Frame();
    scene.Click("input.text");
    scene.Frame();
    scene.Find("input.text").GetComponent<UiInputField>()->ReceiveText("Mira");
    scene.Click("input.ok");
    scene.Frame();
    EXPECT_EQ(read, "Mira");
    EXPECT_EQ(dialog.InputContent(), "");
    EXPECT_FALSE(dialog.IsVisible());
}

TEST(UIInputDialog, DefaultsComeBackEachTimeTheSettingsAreReset) {
    ScreenScene scene;
    UIInputDialog& dialog = UIInputDialog::Create(scene.Root(), scene.controls);
    // The limit comes from the dialog's own default, set to 4 here, so the reset must bring back
    // that value and not a fixed one.
    dialog.defaultCharacterLimit = 4;
    dialog.SetInputPlaceHolder("Enter your name...");
    dialog.SetInputContentType(UiInputField::ContentType::Password);
    dialog.SetInputPropertiesToDefault();
    EXPECT_EQ(dialog.InputPlaceHolder()->Text(), "Enter text...");
    EXPECT_EQ(dialog.InputCharacterLimit(), 4);
    EXPECT_EQ(dialog.InputContentType(), UiInputField::ContentType::Standard);

    // Without its input field the dialog drops the write and reads empty text and a limit of 0,
    // although the limit was 4 a moment ago.
    dialog.inputContent = {};
    dialog.SetInputContent("lost");
    EXPECT_EQ(dialog.InputContent(), "");
    EXPECT_EQ(dialog.InputCharacterLimit(), 0);
}

} // namespace
} // namespace qelmo
