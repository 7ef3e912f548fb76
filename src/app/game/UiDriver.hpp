// Plays a driver script on the running game, step by step, the way a player would: presses
// go through the real input path at the control's place on the screen, keys and typed text
// arrive as platform events, and waits count game time (frames of 1/60 s, so headless runs
// finish as fast as the machine allows). The first step that fails ends the run with one
// line naming the step, its line number and the controls on screen.
//
// The driver never runs frames itself inside a step: each step is a queue of small tasks, and
// Poll does the work due before the next frame. A program that owns its loop (the desktop)
// polls and runs frames in turn (Run); the browser's page polls once per animation frame.
#pragma once

#include "app/game/DriverScript.hpp"

#include <glm/vec2.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace qelmo {

class GameObject;
class GameProgram;

class UiDriver {
public:
    UiDriver(GameProgram& program, DriverScript script);

    /// Does the script's work up to the next frame it needs. True while the script goes on
    /// (the caller runs one frame, then polls again); false once it has ended.
    bool Poll();
    /// Once Poll gave false: 0 when every step passed, 1 after the failure (on stderr).
    int ExitCode() const { return exitCode_; }
    /// Polls and runs frames until the script ends; gives the exit code.
    int Run();

private:
    enum class Progress { NeedsFrame, Done, Failed };
    using Task = std::function<Progress()>;

    void Begin(const DriverStep& step);
    void Click(const DriverStep& step);
    void Type(const DriverStep& step);
    void PressKey(const DriverStep& step);
    void Until(const DriverStep& step);
    void Expect(const DriverStep& step);
    void Selected(const DriverStep& step);
    void Absent(const DriverStep& step);
    void Shot(const DriverStep& step);
    void Dump();

    /// A task that lets `count` frames run.
    static Task Frames(int count);
    /// A task done once `condition` holds (and no scene is about to load); after `seconds`
    /// of game time without it, or when the game quits, gives what `onTimeout` gives.
    Task WaitFor(std::function<bool()> condition, double seconds,
                 std::function<Progress()> onTimeout);
    Progress Fail(std::string problem);
    void Report();
    GameObject* Visible(const std::string& name);
    void Press(glm::vec2 position, bool down);

    GameProgram& program_;
    DriverScript script_;
    std::deque<Task> tasks_;
    std::size_t nextStep_ = 0;
    const DriverStep* current_ = nullptr;
    bool started_ = false;
    bool ended_ = false;
    std::optional<std::string> problem_;
    int exitCode_ = 0;
};

} // namespace qelmo
