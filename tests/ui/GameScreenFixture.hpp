// A signed-in game for the headless screen tests: a client state of the test's own, a
// headless screen and a game session over it (see GameSession).
#pragma once

#include "GameSession.hpp"
#include "ScreenScene.hpp"
#include "player/ClientState.hpp"
#include "ui/ManageScene.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qelmo::testing {

class GameScreenFixture : public ::testing::Test {
protected:
    World& world() { return scene.world; }
    ClientActions& actions() { return *session.actions; }
    GameObject& NewCanvas() { return session.NewCanvas(); }
    GameInstance& StartInstance() { return session.StartInstance(); }
    void SignIn(const std::string& name = "Mira") { session.SignIn(name); }
    void Type(const std::string& input, const std::string& text) { scene.Type(input, text); }
    /// The management scene, keeping its progress flags in the session's preferences; a
    /// sign-in then opens it.
    void RegisterManageScene() {
        ManageSceneSetup setup;
        setup.preferences = preferences.get();
        setup.actions = &actions();
        world().RegisterScene(kManageSceneName, ManageSceneBuilder(setup));
    }

    // First, so it is made before and gone after everything that reads it: each test starts
    // with empty caches, nobody signed in and no game instance.
    ClientState clientState;
    ScreenScene scene;
    GameSession session{scene};
    const std::filesystem::path& directory = session.directory.Path();
    std::unique_ptr<PreferencesStore>& preferences = session.preferences;
    DeviceClock& clock = session.clock;
    ContentPack& pack = session.pack;
    std::unique_ptr<SQLiteGameService>& service = session.service;
    GameInstance*& instance = session.instance;
    UISharedDialogs& dialogs = session.dialogs;
};

} // namespace qelmo::testing
