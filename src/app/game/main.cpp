// The game program. The game itself is not built yet; `--engine-demo` runs the engine demo:
//   qelmo --engine-demo [--frames N] [--screenshot PATH] [--headless]
#include <charconv>
#include <iostream>
#include <string_view>

#include "app/game/EngineDemo.hpp"

namespace {

constexpr const char* kUsage =
    "usage: qelmo --engine-demo [--frames N] [--screenshot PATH] [--headless]\n"
    "  --frames N         run N frames, then exit (default: until the window is closed)\n"
    "  --screenshot PATH  save the last frame as a PNG (needs --frames and a window)\n"
    "  --headless         no window, no GL, no sound device; a simulated clock\n";

bool ParseCount(std::string_view text, int& count) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc{} && end == text.data() + text.size() && count > 0;
}

} // namespace

int main(int argc, char** argv) {
    bool demo = false;
    qelmo::EngineDemoOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--engine-demo") {
            demo = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue) {
            if (!ParseCount(argv[++i], options.frames)) {
                std::cerr << "qelmo: --frames needs a whole number above 0, not '" << argv[i]
                          << "'\n";
                return 2;
            }
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshotPath = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "qelmo: unknown or incomplete option '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    if (!demo) {
        std::cout << "The Qelmo game is not built yet. Try: qelmo --engine-demo\n";
        return 0;
    }
    if (!options.screenshotPath.empty() && options.frames == 0) {
        std::cerr << "qelmo: --screenshot needs --frames N (the frame to save)\n";
        return 2;
    }
    qelmo::EngineDemo engineDemo(options);
    return engineDemo.Run();
}
