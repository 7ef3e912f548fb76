// A SQLite game service on a fresh store file in a temporary directory, over a small game
// database built in code, with a frozen device clock, captured log lines and a helper that
// calls an operation and records what came back (and in which order).
#pragma once

#include "player/ClientState.hpp"

#include "TempDirectory.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/Player.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelmo::testing {

/// A small content set: gold starting at 500, gems at 0, three formations, a stackable
/// material (stack 5), three characters and a sword.
class TestContent {
public:
    TestContent() {
        tier = &database.arena.Create<ItemTier>();
        tier->id = "TIER_COMMON";
        tier->maxLevel = 10;
        tier->expTable = Int32Attribute(100, 1000, 1.0f);
        tier->sellPriceTable = Int32Attribute(10, 100, 1.0f);

        material = &database.arena.Create<Item>();
        material->id = "MATERIAL";
        material->maxStack = 5;
        for (const char* id : {"HERO_A", "HERO_B", "HERO_C"}) {
            CharacterItem& character = database.arena.Create<CharacterItem>();
            character.id = id;
            character.itemTier = tier;
            characters.push_back(&character);
        }
        sword = &database.arena.Create<EquipmentItem>();
        sword->id = "SWORD";
        sword->itemTier = tier;
        sword->equippablePositions = {"WEAPON"};

        database.softCurrency = Currency{"GOLD", {}, 500};
        database.hardCurrency = Currency{"GEM", {}, 0};
        database.items = {material, sword, characters[0], characters[1], characters[2]};
        database.startItems = {ItemAmount{sword, 1}, ItemAmount{material, 3},
                               ItemAmount{material, 4}};
        database.startCharacters = {characters[0], characters[1], characters[2]};
        database.Setup();
    }

    GameDatabase database;
    ItemTier* tier = nullptr;
    Item* material = nullptr;
    std::vector<CharacterItem*> characters;
    EquipmentItem* sword = nullptr;
};

/// The service with the store helpers that the rules share opened up for tests.
class ExposedService : public SQLiteGameService {
public:
    using SQLiteGameService::AddItems;
    using SQLiteGameService::GetCurrency;
    using SQLiteGameService::GetStamina;
    using SQLiteGameService::HelperSetFormation;
    using SQLiteGameService::HelperUnlockItem;
    using SQLiteGameService::InsertPlayerItem;
    using SQLiteGameService::SQLiteGameService;
    using SQLiteGameService::WriteGrant;
};

/// What one call delivered, in order: "start", "finish", "success", "error".
struct CallTrace {
    std::vector<std::string> events;
    std::string error;
};

class ServiceFixture : public ::testing::Test {
protected:
    // Start the clock on 2026-12-23 so that stored times look like a device's.
    static constexpr std::int64_t kStartTime = 63933580800000;

    ServiceFixture() {
        clock.Freeze(kStartTime);
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            logLines.push_back({level, std::string(line)});
        });
        OpenService();
    }
    ~ServiceFixture() override {
        service.reset();
        Log::SetSink(previousSink_);
    }

    /// (Re)opens the service on the same store file, as a second start of the game does.
    void OpenService() {
        service.reset();
        SQLiteGameServiceSettings settings;
        settings.dbPath = DbPath();
        settings.passwordHashCost = PasswordHashCost::Minimum();
        service = std::make_unique<ExposedService>(content.database, preferences, clock, settings);
        service->onServiceStart.Add([this] { trace.events.push_back("start"); });
        service->onServiceFinish.Add([this] { trace.events.push_back("finish"); });
    }

    std::string DbPath() const { return directory.File("qelmoDb.sqlite3"); }

    /// Success and error callbacks that record into `trace`, keeping the result.
    template <class Result> auto Keep(std::optional<Result>& result) {
        trace = {};
        result.reset();
        return [this, &result](const Result& answer) {
            trace.events.push_back("success");
            result = answer;
        };
    }
    auto OnError() {
        return [this](const std::string& error) {
            trace.events.push_back("error");
            trace.error = error;
        };
    }

    /// Signs in as a guest of the device and makes the player current, as the client does.
    Player SignInGuest(const std::string& deviceId) {
        std::optional<PlayerResult> result;
        service->GuestLogin(deviceId, Keep(result), OnError());
        EXPECT_TRUE(result.has_value()) << trace.error;
        Player::SetCurrentPlayer(std::make_shared<Player>(*result->player));
        service->SetPrefsLogin(result->player->id, result->player->loginToken);
        return *result->player;
    }

    /// A second connection to the store file, for reading what the service wrote.
    std::int64_t CountRows(const std::string& table) {
        SqliteDatabase reader(DbPath());
        return reader.ExecuteScalar("SELECT COUNT(*) FROM " + table);
    }
    std::int64_t CountRowsOf(const std::string& table, const std::string& playerId) {
        SqliteDatabase reader(DbPath());
        return reader.ExecuteScalar("SELECT COUNT(*) FROM " + table + " WHERE playerId=@p",
                                    {{"@p", playerId}});
    }

    bool LogContains(std::string_view text) const {
        for (const auto& [level, line] : logLines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A fresh client state for each test: empty caches, nobody signed in.
    ClientState clientState;
    TempDirectory directory;
    TestContent content;
    PreferencesStore preferences{directory.File("prefs.json")};
    DeviceClock clock;
    std::unique_ptr<ExposedService> service;
    CallTrace trace;
    std::vector<std::pair<LogLevel, std::string>> logLines;

private:
    Log::Sink previousSink_;
};

} // namespace qelmo::testing
