// What the game program is asked to do: where the content and the player's data are, how
// the fight and the service are seeded, whether a window opens, and whether a script drives
// the screens. `ParseGameOptions` reads them from the command line.
#pragma once

#include "app/game/EngineDemo.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace qelmo {

struct GameOptions {
    std::filesystem::path content; ///< the content pack's directory
    /// The store and the preferences live here; empty: the device's data directory.
    std::filesystem::path data;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    std::filesystem::path drive;       ///< a driver script; empty: the player plays
    std::filesystem::path screenshots; ///< where the driver's `shot` files go
    glm::ivec2 windowSize{1280, 720};
    /// Wait for the display between frames (a player's run); a driven run draws flat out.
    bool vsync = true;
    /// Game time moves 1/60 s per frame, however long drawing takes (a driven run).
    bool frameClock = false;
    /// A driven run's clicks arrive as taps of a finger, as on a phone, instead of a mouse.
    bool driveByTouch = false;
    /// The browser build: the store is opened for a page (no other user, no waiting) and
    /// `afterStoreWrite` runs after every write to the store or the preferences.
    bool storeInPage = false;
    std::function<void()> afterStoreWrite;
    /// A kept fight to show again in the window instead of the game; empty: the game.
    std::filesystem::path replay;
    /// Every fight's `--log` lines are added to this file as the fight ends; empty: none.
    std::filesystem::path fightLog;
    bool engineDemo = false;
    EngineDemoOptions demo; ///< used with engineDemo only
};

/// Reads the options (without the program's name) into `options`, with the defaults for
/// the content and the data directory. Gives an exit code when the program should stop now
/// (after `--help`: 0; after a bad option, reported on one stderr line: 1).
std::optional<int> ParseGameOptions(std::span<const std::string_view> arguments,
                                    GameOptions& options);

/// The game's own content: the installed pack next to the program (../share/qelmo/...),
/// else the source tree's `content/default`.
std::filesystem::path DefaultContentDirectory();

} // namespace qelmo
