/*
 * Turns the command line into GameOptions in two stages: the parser fills flags directly and texts
 * into locals, then those texts are converted and checked against each other. The checks run in
 * order, and the first one that fails ends the parse with its exit code. An engine demo leaves
 * halfway with only its own settings, while a game run goes on to the script, content and data
 * paths. No value back means that the program may start.
 */
#include "app/game/GameOptions.hpp"

#include "app/CommandLine.hpp"

#include <charconv>
#include <system_error>

namespace qelmo {

namespace {

constexpr const char* kFailure = "qelmo: ";

// Takes the whole text as one decimal number. "12a" stops before the end, "-1" has no digits where
// an unsigned number must start, and 2^64 is out of range, so all three give nothing.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

// "WIDTHxHEIGHT", each from 320 to 7680.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    // Splits at the first x: "1280x720" is read as 1280 from the first 4 characters and 720 from
    // the rest. A second x, as in "1280x720x2", stops the height early and is refused by the end
    // check below.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    glm::ivec2 size{0, 0};
    const char* begin = text.data();
    const auto [widthEnd, widthError] = std::from_chars(begin, begin + x, size.x);
    const auto [heightEnd, heightError] =
        std::from_chars(begin + x + 1, begin + text.size(), size.y);
    if (widthError != std::errc() || widthEnd != begin + x || heightError != std::errc() ||
        heightEnd != begin + text.size()) {
        return std::nullopt;
    }
    constexpr int kSmallest = 320;
    constexpr int kLargest = 7680;
    // Both bounds are allowed. A minus sign gets through the number parser, so this is also what
    // turns away negative sizes.
    if (size.x < kSmallest || size.y < kSmallest || size.x > kLargest || size.y > kLargest) {
        return std::nullopt;
    }
    return size;
}

} // namespace

std::filesystem::path DefaultContentDirectory() {
    std::error_code error;
    // The link leads to the running program itself, so the result does not depend on the current
    // directory. Where it cannot be read, the source tree's pack is used.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two parents up from the program: /usr/bin/qelmo gives /usr, and so
        // /usr/share/qelmo/content/default.
        const std::filesystem::path installed =
            program.parent_path().parent_path() / "share" / "qelmo" / "content" / "default";
        // The folder counts as installed only if its database.json is there. The error code
        // overload makes a failed lookup mean no instead of throwing.
        if (std::filesystem::is_regular_file(installed / "database.json", error)) {
            return installed;
        }
    }
    return std::filesystem::path(QELMO_SOURCE_DIR) / "content" / "default";
}

std::optional<int> ParseGameOptions(std::span<const std::string_view> arguments,
                                    GameOptions& options) {
    const auto app = MakeCommandLine("Qelmo: a turn-based team RPG. Without options the game "
                                     "opens in a window, on the game's own content.",
                                     "qelmo");
    // The parser keeps references to these locals and writes to them while it parses, so they must
    // stay alive until ParseCommandLine is done.
    std::string content;
    std::string data;
    std::optional<std::string> seed;
    std::optional<std::string> window;
    std::string drive;
    std::string screenshots;
    std::string fightLog;
    std::string replay;
    app->add_option("--content", content,
                    "the content pack's directory (default: the game's own pack)");
    app->add_option("--data", data,
                    "where the player store and the preferences live (default: "
                    "$XDG_DATA_HOME/qelmo, else ~/.local/share/qelmo)");
    app->add_option("--seed", seed,
                    "seeds the service and the fights, for reproducible runs (0 to 2^64 - 1)");
    app->add_flag("--headless", options.headless,
                  "no window, no GL, no sound device; a simulated clock");
    app->add_option("--drive", drive,
                    "play the screens from a script (click, type, key, wait, until, expect, "
                    "selected, absent, shot, dump; see docs/screens.md)");
    app->add_option("--screenshots", screenshots,
                    "the directory the script's shot files go to (default: the current one)");
    app->add_flag("--touch", options.driveByTouch,
                  "a driven run's clicks arrive as taps of a finger instead of a mouse");
    app->add_option("--replay", replay,
                    "show a kept fight again (a replay file) instead of the game, on a "
                    "throw-away store; the program ends with the fight");
    app->add_option("--fight-log", fightLog,
                    "add every fight's log lines (as qelmo-cli sim --log prints them) to FILE");
    app->add_option("--window", window, "the window's size, WIDTHxHEIGHT (default 1280x720)");
    app->add_flag("--engine-demo", options.engineDemo, "run the engine demo instead of the game");
    // Left out, this stays empty, and a typed 0 is refused by the check on the option. The 0
    // handed to the demo below therefore always means that no count was given.
    std::optional<int> frames;
    std::string demoScreenshot;
    app->add_option("--frames", frames, "engine demo: run N frames, then exit")
        ->check(CLI::PositiveNumber);
    app->add_option("--screenshot", demoScreenshot,
                    "engine demo: save the last frame as a PNG (needs --frames and a window)");
    // By now the flags may already be written to the options, so a caller that gets a code back
    // should not use them.
    if (auto code = ParseCommandLine(*app, arguments, kFailure)) {
        return code;
    }
    if (seed) {
        options.seed = ParseSeed(*seed);
        if (!options.seed) {
            return FailCommandLine(
                kFailure, "--seed needs a whole number from 0 to 2^64 - 1, not '" + *seed + "'");
        }
    }
    // Read before the demo branch, because the demo copies the window size from the options.
    // Without --window the size set in GameOptions stays.
    if (window) {
        const auto size = ParseSize(*window);
        if (!size) {
            return FailCommandLine(
                kFailure, "--window needs WIDTHxHEIGHT, each 320 to 7680, not '" + *window + "'");
        }
        options.windowSize = *size;
    }
    if (!options.engineDemo && (frames || !demoScreenshot.empty())) {
        return FailCommandLine(kFailure, "--frames and --screenshot belong to --engine-demo");
    }
    // Leaves before the script checks, so a headless demo needs no --drive. The content, data and
    // replay paths are not filled in on this way out.
    if (options.engineDemo) {
        options.demo.frames = frames.value_or(0);
        options.demo.screenshotPath = demoScreenshot;
        options.demo.headless = options.headless;
        options.demo.windowSize = options.windowSize;
        if (!demoScreenshot.empty() && !frames) {
            return FailCommandLine(kFailure, "--screenshot needs --frames N (the frame to save)");
        }
        return std::nullopt;
    }
    if (!screenshots.empty() && drive.empty()) {
        return FailCommandLine(kFailure, "--screenshots needs --drive SCRIPT");
    }
    if (options.driveByTouch && drive.empty()) {
        return FailCommandLine(kFailure, "--touch needs --drive SCRIPT");
    }
    options.drive = drive;
    // A script turns both clock settings round: no waiting for the display, and a fixed step per
    // frame, so its timing does not depend on how fast the machine draws. A player's run gets the
    // opposite of each.
    options.vsync = drive.empty();
    options.frameClock = !drive.empty();
    options.screenshots =
        screenshots.empty() ? std::filesystem::path(".") : std::filesystem::path(screenshots);
    options.content = content.empty() ? DefaultContentDirectory() : std::filesystem::path(content);
    if (options.headless && drive.empty()) {
        return FailCommandLine(kFailure, "--headless needs --drive SCRIPT: nobody can play "
                                         "without a window");
    }
    // An empty path is passed on as it is; the device picks the directory later.
    options.data = data;
    options.fightLog = fightLog;
    options.replay = replay;
    return std::nullopt;
}

} // namespace qelmo
