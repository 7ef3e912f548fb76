// The whole game in the test's process, headless, on the frozen starter pack and a data
// directory of the test's own: scenes, service, store and preferences as the program has
// them, the client state included. Steps are driver script lines, so a test reads like what a
// player does.
#pragma once

#include "TempDirectory.hpp"
#include "app/game/ControlInspector.hpp"
#include "app/game/GameContext.hpp"
#include "app/game/GameProgram.hpp"
#include "app/game/UiDriver.hpp"
#include "engine/core/World.hpp"
#include "platform/PreferencesStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qelmo::testing {

class GameRun {
public:
    /// Starts the game on `data` (the fixture's own directory when empty); a driven click is
    /// a finger's tap when `byTouch`.
    explicit GameRun(const std::filesystem::path& data = {}, bool byTouch = false)
        : byTouch_(byTouch) {
        Start(data);
    }
    ~GameRun() { program.reset(); }

    void Start(const std::filesystem::path& data = {}) {
        program.reset(); // the program owns the client state: a new one starts empty
        GameOptions options;
        options.content = QELMO_SOURCE_DIR "/tests/packs/starter";
        options.data = data.empty() ? directory.Path() / "data" : data;
        options.headless = true;
        options.seed = 1;
        options.frameClock = true;
        options.driveByTouch = byTouch_;
        program = std::make_unique<GameProgram>(options);
        ASSERT_TRUE(program->Start());
        program->RunFrame();
    }

    /// Plays the lines; true when every step passed.
    bool Play(const std::string& lines) {
        auto script = DriverScript::Parse(lines);
        if (auto* problem = std::get_if<std::string>(&script)) {
            ADD_FAILURE() << *problem;
            return false;
        }
        return UiDriver(*program, std::get<DriverScript>(std::move(script))).Run() == 0;
    }

    bool Shown(const std::string& name) { return ControlInspector(World()).Find(name) != nullptr; }
    std::string Text(const std::string& name) {
        const GameObject* control = ControlInspector(World()).Find(name);
        return control != nullptr ? ControlInspector::VisibleText(*control) : std::string();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            program->RunFrame();
        }
    }

    qelmo::World& World() { return program->GetWorld(); }
    GameProgram& Program() { return *program; }
    PreferencesStore& Preferences() { return program->Context().preferences; }

    TempDirectory directory;
    std::unique_ptr<GameProgram> program;

private:
    bool byTouch_ = false;
};

} // namespace qelmo::testing
