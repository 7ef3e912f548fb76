// A game instance in a headless world over the real SQLite game service: a fresh store and
// preferences file in a temporary directory.Path(), a small game database built in code, a frozen
// device clock, captured log lines, and dialogs that record what they were asked to show.
// The three scenes only build an object named after themselves.
#pragma once

#include "TempDirectory.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/LootBox.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "texts/LanguageManager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelmo::testing {

/// A panel that is shown and hidden on request; `PressYes` is the player's tap.
class RecordingMessageDialog : public IMessageDialog {
public:
    bool IsVisible() const override { return visible; }
    void Show(const Data& data) override {
        shown.push_back(data);
        visible = true;
    }
    void Hide() override { visible = false; }

    /// Like the real panel: the action runs while the panel is still shown, then it hides.
    void PressYes() {
        ASSERT_TRUE(visible) << "nothing on screen to confirm";
        const Action action = shown.back().actionYes;
        if (action) {
            action();
        }
        Hide();
    }

    std::vector<Data> shown;
    bool visible = false;
};

class RecordingInputDialog : public IInputDialog {
public:
    bool IsVisible() const override { return dialog.IsVisible(); }
    void Show(const Data& data) override { dialog.Show(data); }
    void Hide() override {
        dialog.Hide();
        typed.clear();
    }
    void SetInputPropertiesToDefault() override {
        ++resets;
        placeHolder.clear();
    }
    void SetInputPlaceHolder(const std::string& text) override { placeHolder = text; }
    void SetInputCharacterLimit(int limit) override { characterLimit = limit; }
    std::string InputContent() const override { return typed; }

    void Type(const std::string& text) { typed = text; }
    void PressYes() { dialog.PressYes(); }

    RecordingMessageDialog dialog;
    std::string typed;
    std::string placeHolder;
    int characterLimit = 0;
    int resets = 0;
};

class RecordingRewardItemsDialog : public IRewardItemsDialog {
public:
    void SetListItems(const std::vector<PlayerItem>& items) override { listed = items; }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }

    std::vector<PlayerItem> listed;
    bool visible = false;
};

/// Two characters, a sword, two formations and a loot box. `Setup` is left to the game
/// instance, which is what start-up is for.
class ShellContent {
public:
    ShellContent() {
        ItemTier& tier = database.arena.Create<ItemTier>();
        tier.id = "TIER_COMMON";
        tier.maxLevel = 10;
        tier.expTable = Int32Attribute(100, 1000, 1.0f);
        for (const char* id : {"HERO_A", "HERO_B"}) {
            CharacterItem& character = database.arena.Create<CharacterItem>();
            character.id = id;
            character.itemTier = &tier;
            database.startCharacters.push_back(&character);
        }
        EquipmentItem& sword = database.arena.Create<EquipmentItem>();
        sword.id = "SWORD";
        sword.itemTier = &tier;
        sword.equippablePositions = {"WEAPON"};
        database.items = {&sword};
        database.startItems = {ItemAmount{&sword, 1}};
        for (const char* id : {"FORMATION_1", "FORMATION_2"}) {
            Formation& formation = database.arena.Create<Formation>();
            formation.id = id;
            database.stageFormations.push_back(&formation);
        }
        LootBox& box = database.arena.Create<LootBox>();
        box.id = "BOX_COMMON";
        database.lootBoxes = {&box};
        database.softCurrency = Currency{"GOLD", {}, 500};
        database.hardCurrency = Currency{"GEM", {}, 20};
    }

    GameDatabase database;
};

class ShellFixture : public ::testing::Test {
protected:
    // 2026-12-23 00:00 on the device's clock, so stored times look like a device's.
    static constexpr std::int64_t kStartTime = 63933580800000;

    ShellFixture() : ShellFixture(nullptr) {}

    /// Over `database` (made before the fixture and kept after it) instead of the small one
    /// built in code.
    explicit ShellFixture(GameDatabase* database)
        : gameDatabase(database != nullptr ? database : &content.database) {
        preferences =
            std::make_unique<PreferencesStore>((directory.Path() / "prefs.json").string());
        clock.Freeze(kStartTime);
        texts.Start();
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            logLines.push_back({level, std::string(line)});
        });
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory.Path() / "qelmoDb.sqlite3").string();
        settings.passwordHashCost = PasswordHashCost::Minimum();
        service = std::make_unique<SQLiteGameService>(*gameDatabase, *preferences, clock, settings);
        actions = std::make_unique<ClientActions>(*service);
        for (const char* scene : {"LoginSceneSQLite", "ManageScene", "BattleScene"}) {
            world.RegisterScene(scene, [scene](World& into) { into.CreateObject(scene); });
        }
    }

    ~ShellFixture() override { Log::SetSink(previousSink_); }

    struct Parts {
        bool database = true;
        bool service = true;
        bool dialogs = true;
        bool actions = true;
    };

    /// Builds the instance's object as a scene would (fields set before its Awake) and runs
    /// one frame, so that the login scene it asks for is loaded. None when it destroyed
    /// itself.
    GameInstance* StartInstance(Parts parts) {
        Ref<GameInstance> started;
        world.Instantiate(ObjectTemplate{"GameInstance", [&](GameObject& root) {
                                             if (parts.service) {
                                                 root.AddComponent<GameServiceComponent>(*service);
                                             }
                                             GameInstance& instance =
                                                 root.AddComponent<GameInstance>();
                                             if (parts.actions) {
                                                 instance.actions = actions.get();
                                             }
                                             if (parts.database) {
                                                 instance.gameDatabase = gameDatabase;
                                             }
                                             instance.preferences = preferences.get();
                                             if (parts.dialogs) {
                                                 instance.messageDialog = &messageDialog;
                                                 instance.inputDialog = &inputDialog;
                                                 instance.rewardItemsDialog = &rewardDialog;
                                                 loading = &world.CreateObject("Loading", &root);
                                                 instance.loadingObject = loading;
                                             }
                                             started = &instance;
                                         }});
        world.Step(kFrame);
        return started.Get();
    }
    GameInstance* StartInstance() { return StartInstance(Parts{}); }

    /// An account with a name, signed out again, as on a second launch.
    PlayerResult LoginNamedPlayer(const std::string& name) {
        service->Register("ann", "secret-words");
        std::optional<PlayerResult> first;
        service->Login("ann", "secret-words", [&](const PlayerResult& r) { first = r; });
        EXPECT_TRUE(first.has_value());
        Player::SetCurrentPlayer(std::make_shared<Player>(*first->player));
        service->SetProfileName(name);
        Player::SetCurrentPlayer(nullptr);
        Player::ClearData();

        std::optional<PlayerResult> login;
        service->Login("ann", "secret-words", [&](const PlayerResult& r) { login = r; });
        EXPECT_TRUE(login.has_value());
        return login.value_or(PlayerResult{});
    }

    PlayerResult LoginGuest() {
        std::optional<PlayerResult> login;
        service->GuestLogin("device-1", [&](const PlayerResult& r) { login = r; });
        EXPECT_TRUE(login.has_value());
        return login.value_or(PlayerResult{});
    }

    bool LoadingShown() const { return loading.Get() != nullptr && loading->ActiveSelf(); }

    bool Logged(LogLevel level, std::string_view text) const {
        for (const auto& [lineLevel, line] : logLines) {
            if (lineLevel == level && line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static constexpr double kFrame = 1.0 / 60.0;

    // First, so it is made before and gone after everything that reads it: each test starts
    // with empty caches, nobody signed in and no game instance.
    ClientState clientState;
    TempDirectory directory;
    LanguageManager texts;
    ShellContent content;
    /// What the service and the game instance run over: `content.database` unless told.
    GameDatabase* gameDatabase;
    std::unique_ptr<PreferencesStore> preferences;
    DeviceClock clock;
    std::unique_ptr<SQLiteGameService> service;
    std::unique_ptr<ClientActions> actions;
    World world;
    RecordingMessageDialog messageDialog;
    RecordingInputDialog inputDialog;
    RecordingRewardItemsDialog rewardDialog;
    Ref<GameObject> loading;
    std::vector<std::pair<LogLevel, std::string>> logLines;

private:
    Log::Sink previousSink_;
};

} // namespace qelmo::testing
