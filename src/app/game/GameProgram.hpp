// The game as a program: loads the content, opens the player's store and preferences in the
// data directory, opens the program shell (window or headless, sound; shared with the
// engine demo), registers the scenes and runs frames from the consent scene on. F11 switches full
// screen; the canvas scales to any window size. A driver script, when given, plays the screens
// instead of a player.
#pragma once

#include "app/game/GameOptions.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qelmo {

class DrivenPlatform;
struct GameContext;
class Engine;
class World;

class GameProgram {
public:
    explicit GameProgram(GameOptions options);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    /// Everything up to the first scene. False, after one stderr line saying why, when the
    /// content, the data directory, the store or the window cannot be had.
    bool Start();
    /// One frame: input, the world's step, drawing, presenting.
    void RunFrame();
    /// Plays until the window closes or the app quits, or runs the driver script; gives the
    /// exit code.
    int Run();

    /// Whether frames are drawn (a window); headless runs draw nothing.
    bool Draws() const;
    /// The next frame drawn is also written to `path` as a PNG.
    void CaptureNextFrame(std::string path);
    bool CaptureWritten() const;

    World& GetWorld();
    Engine& GetEngine();
    DrivenPlatform& GetPlatform();
    /// What the scenes are built with (after Start).
    GameContext& Context();
    const GameOptions& Options() const { return options_; }

private:
    struct Parts;
    bool OpenData();
    /// Reads and checks the kept fight of a replay run and makes its throw-away folder.
    std::optional<std::string> OpenReplay();
    bool OpenScreen();
    std::function<std::uint64_t()> RunSeeds() const;

    GameOptions options_;
    std::unique_ptr<Parts> parts_;
};

} // namespace qelmo
