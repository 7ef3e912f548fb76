// The game program: `qelmo` opens the game in a window (from the consent screen on);
// `--headless --drive SCRIPT` plays a script without one; `--engine-demo` runs the engine
// demo. `qelmo --help` lists every option.
#include "app/game/EngineDemo.hpp"
#include "app/game/GameOptions.hpp"
#include "app/game/GameProgram.hpp"

#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    qelmo::GameOptions options;
    if (auto code = qelmo::ParseGameOptions(arguments, options)) {
        return *code;
    }
    if (options.engineDemo) {
        qelmo::EngineDemo engineDemo(options.demo);
        return engineDemo.Run();
    }
    qelmo::GameProgram program(std::move(options));
    return program.Run();
}
