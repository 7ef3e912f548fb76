// The game in a browser page. The page turns its address's query into the game's command
// line ("?seed=1&drive=/x.drive" is `--seed 1 --drive /x.drive`), the content and fonts are
// packed into the page's data, and the player's data lives in the browser (WebStore). The
// browser owns the loop: it calls Frame once per animation frame, and a driver script, when
// given, is polled there too; its exit code goes to the page (Module.qelmoDriveEnded).
#include "app/game/DriverScript.hpp"
#include "app/game/GameOptions.hpp"
#include "app/game/GameProgram.hpp"
#include "app/game/UiDriver.hpp"
#include "app/web/WebStore.hpp"
#include "app/web/WebTextInput.hpp"
#include "engine/core/Engine.hpp"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace qelmo {
namespace {

// The page calls back into these from its event loop, so they live as long as the page.
struct WebGame {
    GameOptions options;
    WebStore store{"/data"};
    std::unique_ptr<GameProgram> program;
    std::unique_ptr<UiDriver> driver;
    WebTextInput textInput;
};
WebGame* game = nullptr;

EM_JS(void, TellDriveEnded, (int code), {
    if (Module.qelmoDriveEnded) {
        Module.qelmoDriveEnded(code);
    }
});

EM_JS(void, TellFirstFrame, (), {
    if (Module.qelmoFirstFrame) {
        Module.qelmoFirstFrame();
    }
});

EM_JS(void, TellFrameTime, (double milliseconds), { Module.qelmoFrameMs.push(milliseconds); });

void Frame() {
    static bool firstFrame = true;
    if (game->driver && !game->driver->Poll()) {
        const int code = game->driver->ExitCode();
        game->driver.reset();
        std::fflush(stdout);
        std::fflush(stderr);
        TellDriveEnded(code);
    }
    const double frameStart = emscripten_get_now();
    game->program->RunFrame();
    TellFrameTime(emscripten_get_now() - frameStart);
    game->textInput.Follow();
    game->store.EndFrame();
    if (firstFrame) {
        firstFrame = false;
        TellFirstFrame();
    }
    if (game->program->GetEngine().QuitRequested()) {
        emscripten_cancel_main_loop();
    }
}

void Start() {
    std::optional<DriverScript> script;
    if (!game->options.drive.empty()) {
        auto loaded = DriverScript::Load(game->options.drive);
        if (auto* problem = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "qelmo: drive: %s\n", problem->c_str());
            TellDriveEnded(1);
            return;
        }
        script = std::get<DriverScript>(std::move(loaded));
    }
    game->program = std::make_unique<GameProgram>(game->options);
    if (!game->program->Start()) {
        TellDriveEnded(1);
        return;
    }
    emscripten_set_main_loop(Frame, 0, 0);
    if (script) {
        game->driver = std::make_unique<UiDriver>(*game->program, std::move(*script));
        // A driven run counts game time in frames: it goes as fast as the page can draw.
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    }
}

} // namespace
} // namespace qelmo

int main(int argc, char** argv) {
    using namespace qelmo;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    game = new WebGame();
    if (auto code = ParseGameOptions(arguments, game->options)) {
        return *code;
    }
    // The page always draws; its own loop paces the frames.
    game->options.headless = false;
    game->options.storeInPage = true;
    game->options.afterStoreWrite = [] { game->store.MarkWritten(); };
    game->store.Open(Start);
    return 0;
}
