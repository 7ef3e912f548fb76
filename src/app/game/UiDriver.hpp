// Plays a driver script on the running game, step by step, the way a player would: presses
// go through the real input path at the control's place on the screen, keys and typed text
// arrive as platform events, and waits count game time (frames of 1/60 s, so headless runs
// finish as fast as the machine allows). The first step that fails ends the run with one
// line naming the step, its line number and the controls on screen.
#pragma once

#include "app/game/DriverScript.hpp"

#include <functional>
#include <optional>
#include <string>

namespace qelmo {

class GameObject;
class GameProgram;

class UiDriver {
public:
    UiDriver(GameProgram& program, DriverScript script);

    /// Runs every step; 0 when all passed, 1 at the first failure (reported on stderr).
    int Run();

private:
    /// Gives what went wrong, or nothing.
    std::optional<std::string> Do(const DriverStep& step);
    std::optional<std::string> Click(const DriverStep& step);
    std::optional<std::string> Type(const DriverStep& step);
    std::optional<std::string> PressKey(const DriverStep& step);
    std::optional<std::string> Until(const DriverStep& step);
    std::optional<std::string> Expect(const DriverStep& step);
    std::optional<std::string> Selected(const DriverStep& step);
    std::optional<std::string> Absent(const DriverStep& step);
    std::optional<std::string> Shot(const DriverStep& step);
    void Dump();

    void Frame();
    /// Runs frames until `condition` holds or `seconds` of game time have passed.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    void WaitSeconds(double seconds);
    GameObject* Visible(const std::string& name);

    GameProgram& program_;
    DriverScript script_;
};

} // namespace qelmo
