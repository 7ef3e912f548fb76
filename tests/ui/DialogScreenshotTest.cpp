#include "ScreenShooter.hpp"
#include "WindowSizes.hpp"

#include "engine/ui/UiImage.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIInputDialog.hpp"
#include "ui/UIMessageDialog.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::Picture;
using testing::ScreenShooter;

// The shared dialogs drawn for real at the two window sizes the game is checked at: the
// window, its title, message and buttons must show (many shades where text is drawn).
TEST(DialogScreenshot, MessageAndInputDialogsDrawAtBothSizes) {
    for (const glm::ivec2 size : testing::kWindowSizes) {
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        World& world = shooter.GetWorld();
        const UIControls controls;
        GameObject& canvas = UiCanvas::Create(world, "canvas").GetGameObject();
        controls.Panel(canvas, "background", RectLayout::Stretch(), controls.Theme().background);

        UIMessageDialog& message = UIMessageDialog::Create(canvas, controls);
        message.Show(
            {"Error", std::string(UIIcon::Stamina) + " Not enough Stamina", [] {}, [] {}, [] {}});
        const std::string messageShot = shooter.Shoot("dialog-message");
        ASSERT_FALSE(messageShot.empty());
        const Picture picture = Picture::Load(messageShot);
        ASSERT_EQ(picture.width, size.x);
        const UiRect window =
            world.Find("dialog.window")->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GT(picture.Shades(window), 20u);

        message.Hide();
        UIInputDialog& input = UIInputDialog::Create(canvas, controls);
        input.Show({"Name", "Enter your name", [] {}, {}, [] {}});
        input.SetInputPlaceHolder("Enter your name...");
        EXPECT_FALSE(shooter.Shoot("dialog-input").empty());
    }
}

} // namespace
} // namespace qelmo
