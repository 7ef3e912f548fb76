// One device's data directory for the save tests: the player store and the preferences over
// the game's own content, a service with a frozen clock, and a player who has played (won a
// stage, opened a loot box, kept stars and settings on the device).
#pragma once

#include "TempDirectory.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/BasePlayerData.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "service/Consts.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qelmo::testing {

inline const GameDatabase& GameContent() {
    static const ContentPack pack =
        LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "content/default");
    return *pack.database;
}

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Every row of every table of a store file, read over a connection of its own and found
/// through SQLite's own list of tables: table name to rows, each row as text.
inline std::map<std::string, std::vector<std::string>> EveryRow(const std::string& dbPath) {
    SqliteDatabase reader(dbPath);
    std::map<std::string, std::vector<std::string>> rows;
    auto tables =
        reader.ExecuteReader("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    while (tables.Read()) {
        const std::string table = tables.GetString(0);
        auto read = reader.ExecuteReader("SELECT * FROM " + table + " ORDER BY rowid");
        auto& kept = rows[table];
        while (read.Read()) {
            std::string row;
            for (int column = 0; column < read.FieldCount(); ++column) {
                row += read.GetString(column) + "|";
            }
            kept.push_back(row);
        }
    }
    return rows;
}

class DataDirectory {
public:
    DataDirectory() {
        BasePlayerData::SetGameDatabase(&GameContent());
        clock.Freeze(kStartTime);
        SQLiteGameServiceSettings settings;
        settings.dbPath = DbPath();
        settings.passwordHashCost = PasswordHashCost::Minimum();
        service = std::make_unique<SQLiteGameService>(GameContent(), preferences, clock, settings);
        service->Seed(7);
    }

    std::string DbPath() const { return directory.File("qelmoDb.sqlite3"); }
    std::string PrefsPath() const { return directory.File("preferences.json"); }
    std::filesystem::path Backups() const { return directory.Path() / "backups"; }

    /// Signs in as the device's guest, as the game does after the sign-in panel.
    Player SignInGuest(const std::string& deviceId) {
        std::optional<Player> player;
        service->GuestLogin(deviceId, [&](const PlayerResult& result) {
            player = *result.player;
            Player::SetCurrentPlayer(std::make_shared<Player>(*result.player));
        });
        EXPECT_TRUE(player.has_value());
        return player.value_or(Player{});
    }

    /// The signed-in player wins the first stage and opens a loot box; the device keeps the
    /// stage's stars and the player's battle settings.
    void Play() {
        std::string session;
        service->StartStage("STAGE_1",
                            [&](const StartStageResult& result) { session = result.session; });
        ASSERT_FALSE(session.empty());
        bool finished = false;
        service->FinishStage(session, SQLiteGameService::BATTLE_RESULT_WIN, 0,
                             [&](const FinishStageResult&) { finished = true; });
        ASSERT_TRUE(finished);
        bool opened = false;
        service->OpenLootBox("LOOTBOX_SUPPLY", 0, [&](const ItemResult&) { opened = true; });
        ASSERT_TRUE(opened);
        preferences.SetInt(Consts::KeyRatingPrefix + std::string("1"), 3);
        preferences.SetInt(Consts::KeyIsAutoPlay, 1);
        ASSERT_TRUE(preferences.Save());
    }

    static constexpr std::int64_t kStartTime = 63933580800000;

    TempDirectory directory;
    PreferencesStore preferences{PrefsPath()};
    DeviceClock clock;
    std::unique_ptr<SQLiteGameService> service;
};

} // namespace qelmo::testing
