// A game to play the screens in: the frozen starter pack, the real SQLite game service over
// a fresh store in a temporary directory.Path() of its own, a frozen device clock, and a game
// instance with the real shared dialogs. SignIn plays the real path: a guest sign-in, the
// name prompt, the record lists, then the management scene (a stub unless the test has
// registered the real one). The caller owns the client state, made before the session.
#pragma once

#include "ScreenAccess.hpp"
#include "TempDirectory.hpp"
#include "content/ContentLoader.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/ClientActions.hpp"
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

class GameSession {
public:
    // 2026-12-23 00:00 on the device's clock.
    static constexpr std::int64_t kStartTime = 63933580800000;

    explicit GameSession(ScreenAccess& screen) : screen_(screen) {
        preferences =
            std::make_unique<PreferencesStore>((directory.Path() / "prefs.json").string());
        clock.Freeze(kStartTime);
        texts.Start();
        pack = LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter");
        EXPECT_TRUE(pack.Ok());
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory.Path() / "qelmoDb.sqlite3").string();
        settings.passwordHashCost = PasswordHashCost::Minimum();
        service =
            std::make_unique<SQLiteGameService>(*pack.database, *preferences, clock, settings);
        actions = std::make_unique<ClientActions>(*service);
        for (const char* name : {"LoginSceneSQLite", "ManageScene", "BattleScene"}) {
            screen_.GetWorld().RegisterScene(name,
                                             [name](World& into) { into.CreateObject(name); });
        }
    }

    /// A canvas in the current scene for the test's own panels.
    GameObject& NewCanvas() {
        return UiCanvas::Create(screen_.GetWorld(), "test-canvas").GetGameObject();
    }

    /// The game instance with its service and shared dialogs, started as a scene would.
    GameInstance& StartInstance() {
        Ref<GameInstance> started;
        screen_.GetWorld().Instantiate(
            ObjectTemplate{"GameInstance", [&](GameObject& root) {
                               root.AddComponent<GameServiceComponent>(*service);
                               auto& made = root.AddComponent<GameInstance>();
                               made.gameDatabase = pack.database.get();
                               made.actions = actions.get();
                               dialogs = UISharedDialogs::Attach(made);
                               started = Ref<GameInstance>(&made);
                           }});
        screen_.Frame();
        instance = started.Get();
        EXPECT_NE(instance, nullptr);
        return *instance;
    }

    /// Signs in as a guest and answers the name prompt, as a player would.
    void SignIn(const std::string& name) {
        if (instance == nullptr) {
            StartInstance();
        }
        actions->GuestLogin("device-1", {});
        screen_.Frame();
        ASSERT_TRUE(screen_.Shown("input.text")) << "no name prompt";
        screen_.Type("input.text", name);
        screen_.Click("input.ok");
        screen_.Frames(2);
    }

    TempDirectory directory;
    std::unique_ptr<PreferencesStore> preferences;
    DeviceClock clock;
    LanguageManager texts;
    ContentPack pack;
    std::unique_ptr<SQLiteGameService> service;
    /// The player's actions on `service`, as the game hands them to its screens.
    std::unique_ptr<ClientActions> actions;
    GameInstance* instance = nullptr;
    UISharedDialogs dialogs;

private:
    ScreenAccess& screen_;
};

} // namespace qelmo::testing
