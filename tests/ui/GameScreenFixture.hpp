// A signed-in game for the screen tests: the frozen starter pack, the real SQLite game
// service over a fresh store in a temporary directory of the test's own, a frozen device
// clock, and a game instance with the real shared dialogs in a headless engine. SignIn
// plays the real path: a guest sign-in, the name prompt, the record lists, the management
// scene (a stub unless the test registers the real one).
#pragma once

#include "ScreenScene.hpp"
#include "content/ContentLoader.hpp"
#include "engine/ui/UiInputField.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UISharedDialogs.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace qelmo::testing {

class GameScreenFixture : public ::testing::Test {
protected:
    // 2026-12-23 00:00 on the device's clock.
    static constexpr std::int64_t kStartTime = 63933580800000;

    GameScreenFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-ui-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary directory";
        }
        directory = pattern;
        preferences = std::make_unique<PreferencesStore>((directory / "prefs.json").string());
        clock.Freeze(kStartTime);
        texts.Start();
        pack = LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter");
        EXPECT_TRUE(pack.Ok());
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory / "qelmoDb.sqlite3").string();
        settings.passwordHashCost = PasswordHashCost::Minimum();
        service =
            std::make_unique<SQLiteGameService>(*pack.database, *preferences, clock, settings);
        for (const char* name : {"LoginSceneSQLite", "ManageScene", "BattleScene"}) {
            if (!world().HasScene(name)) {
                world().RegisterScene(name, [name](World& into) { into.CreateObject(name); });
            }
        }
    }

    ~GameScreenFixture() override { std::filesystem::remove_all(directory); }

    World& world() { return scene.world; }

    /// A canvas in the current scene for the test's own panels.
    GameObject& NewCanvas() { return UiCanvas::Create(world(), "test-canvas").GetGameObject(); }

    /// The game instance with its service and shared dialogs, started as a scene would.
    GameInstance& StartInstance() {
        Ref<GameInstance> started;
        world().Instantiate(ObjectTemplate{"GameInstance", [&](GameObject& root) {
                                               root.AddComponent<GameServiceComponent>(*service);
                                               auto& made = root.AddComponent<GameInstance>();
                                               made.gameDatabase = pack.database.get();
                                               dialogs = UISharedDialogs::Attach(made);
                                               started = Ref<GameInstance>(&made);
                                           }});
        scene.Frame();
        instance = started.Get();
        EXPECT_NE(instance, nullptr);
        return *instance;
    }

    /// Signs in as a guest and answers the name prompt, as a player would; the management
    /// scene is loaded once every list is in.
    void SignIn(const std::string& name = "Mira") {
        if (instance == nullptr) {
            StartInstance();
        }
        service->GuestLogin("device-1", [this](const PlayerResult& result) {
            instance->OnGameServiceLogin(result);
        });
        scene.Frame();
        ASSERT_TRUE(scene.Shown("input.text")) << "no name prompt";
        Type("input.text", name);
        scene.Click("input.ok");
        scene.Frames(2);
    }

    /// Taps the text input and types into it, as a player would.
    void Type(const std::string& input, const std::string& text) {
        scene.Click(input);
        scene.Frame();
        scene.Find(input).GetComponent<UiInputField>()->ReceiveText(text);
    }

    // First, so it is made before and gone after everything that reads it: each test starts
    // with empty caches, nobody signed in and no game instance.
    ClientState clientState;
    std::filesystem::path directory;
    std::unique_ptr<PreferencesStore> preferences;
    DeviceClock clock;
    LanguageManager texts;
    ContentPack pack;
    std::unique_ptr<SQLiteGameService> service;
    ScreenScene scene;
    GameInstance* instance = nullptr;
    UISharedDialogs dialogs;
};

} // namespace qelmo::testing
