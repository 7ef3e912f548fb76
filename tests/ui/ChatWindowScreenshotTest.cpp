#include "ScreenShooter.hpp"
#include "WindowSizes.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/ChatWindow.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::Picture;
using testing::ScreenShooter;

// The battle chat drawn for real at both window sizes: the window with its speaker figure
// and its line, for a narrator and for an enemy.
TEST(ChatWindowScreenshot, NarratorAndEnemyLinesDrawAtBothSizes) {
    for (const glm::ivec2 size : testing::kWindowSizes) {
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        World& world = shooter.GetWorld();
        const UIControls controls;
        GameObject& canvas = UiCanvas::Create(world, "canvas").GetGameObject();
        controls.Panel(canvas, "background", RectLayout::Stretch(), controls.Theme().background);
        ChatWindow& chat = ChatWindow::Create(canvas, controls, 3);
        struct Line {
            const char* text;
            int team;
            const char* shot;
        };
        for (const Line& line : {Line{"Our team requires help!", 0, "chat-narrator"},
                                 Line{"Prepare to die!!", 2, "chat-enemy"}}) {
            chat.ShowMessage(line.text, line.team, 5, 0);
            const std::string shot = shooter.Shoot(line.shot);
            ASSERT_FALSE(shot.empty());
            const Picture picture = Picture::Load(shot);
            const UiRect window =
                world.Find("chat.window")->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_GT(picture.Shades(window), 10u) << line.shot;
        }
    }
}

} // namespace
} // namespace qelmo
