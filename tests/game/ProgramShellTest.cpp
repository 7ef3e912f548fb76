// The program's shell asks the platform for text input exactly while a text input has the
// focus; a phone's on-screen keyboard comes and goes with that wish.
#include "app/game/ProgramShell.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "ui/UIControls.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// A back-end that starts with text input on, as SDL's does, must hear "off" at the first
// frame: otherwise the wish that comes with the first focus changes nothing it can see, and
// a phone never shows its keyboard.
TEST(ProgramShellTest, TextInputFollowsTheFocusFromTheFirstFrame) {
    ProgramShell shell;
    ASSERT_FALSE(shell.Open({.title = "test", .headless = true}).has_value());
    auto& backEnd = static_cast<HeadlessPlatform&>(shell.BackEnd());
    backEnd.SetTextInputActive(true);
    World& world = shell.StartEngine().GetWorld();
    const UIControls controls;
    GameObject& canvas = UiCanvas::Create(world, "canvas").GetGameObject();
    UiInputField& input = controls.Input(canvas, "name", RectLayout::Stretch(), "Name");

    shell.RunFrame();
    EXPECT_FALSE(backEnd.TextInputActive());
    world.GetSystem<UiEventSystem>().SetFocus(&input);
    shell.RunFrame();
    EXPECT_TRUE(backEnd.TextInputActive());
    world.GetSystem<UiEventSystem>().SetFocus(nullptr);
    shell.RunFrame();
    EXPECT_FALSE(backEnd.TextInputActive());
}

} // namespace
} // namespace qelmo
