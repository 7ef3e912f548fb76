/*
 * Moves a player between this device's store and a save file. Export reads the signed-in player's
 * rows, confirms the sign-in, blanks the token and writes the text. Import works in memory until
 * the file has passed every check, then makes the backup folder, copies the preferences, replaces
 * the store and only then changes the device's preferences. Each step must succeed before the next
 * begins, so a failure up to the store's replacement leaves the current player in place. One new
 * login token goes into both the player row and the device's sign-in, which have to match.
 */
#include "save/SaveTransfer.hpp"

#include "platform/Log.hpp"
#include "platform/OutsideFile.hpp"
#include "platform/PreferencesStore.hpp"
#include "save/SaveFile.hpp"
#include "service/Consts.hpp"
#include "service/GeneratedId.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <ctime>
#include <filesystem>

namespace qelmo {

namespace {

namespace fs = std::filesystem;

// Absolute, so the folders the player is told of can be found from anywhere.
fs::path StoreFolder(const SQLiteGameService& service) {
    // A bare file name has no parent folder, so "." stands in for it: from /home/app the result is
    // /home/app/. If no absolute path can be made, the folder is returned as the service gave it.
    const fs::path folder = fs::path(service.DbPath()).parent_path();
    std::error_code failed;
    const fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : folder, failed);
    return failed ? folder : absolute.lexically_normal();
}

// A new folder per import, named after the time, so no backup ever replaces another.
std::string NewBackupFolder(const SQLiteGameService& service) {
    // UTC keeps the names in time order across changes of time zone. The result is empty when no
    // folder could be made.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const fs::path backups = StoreFolder(service) / "backups";
    std::error_code failed;
    fs::create_directories(backups, failed);
    // create_directory returns true only for a folder it has just made, so an existing backup is
    // passed over. Imports within the same second get the stamp, then the stamp with "-1", and so
    // on up to "-99".
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder =
            backups / (attempt == 0 ? std::string(stamp) : stamp + ("-" + std::to_string(attempt)));
        if (fs::create_directory(folder, failed)) {
            // The copies hold login data, so only the owner gets access.
            fs::permissions(folder, fs::perms::owner_all, failed);
            return folder.string();
        }
    }
    return {};
}

StoreValue& Cell(TableRows& rows, StoreRow& row, const char* column) {
    return row[static_cast<std::size_t>(rows.table->ColumnIndex(column))];
}

// The imported player signs in with a new token, and a guest with this device.
void BindToThisDevice(PlayerSave& save, const SQLiteGameService& service,
                      const std::string& loginToken, const std::string& deviceId) {
    // Changes only the save in memory. An empty deviceId leaves guest sign-ins as they came. The
    // row ids need no change, since they are built from owner and type, not from the user name.
    for (TableRows& rows : save.tables) {
        const std::string_view table = rows.table->name;
        for (StoreRow& row : rows.rows) {
            if (table == "player") {
                Cell(rows, row, "loginToken") = loginToken;
            } else if (table == "playerAuth" && !deviceId.empty() &&
                       std::get<std::string>(Cell(rows, row, "type")) ==
                           BaseGameService::AUTH_GUEST) {
                Cell(rows, row, "username") = deviceId;
                Cell(rows, row, "password") = service.NewPasswordHash(deviceId);
            }
        }
    }
}

// The preferences as they were go with the store's copy; a device that has none has none.
bool KeepPreferences(const PreferencesStore& preferences, const std::string& folder) {
    const auto read = ReadOutsideFile(preferences.Path(), SaveFile::kMaxBytes);
    if (read.index() == 1) {
        // A failed read is acceptable only when nothing exists at that path. A file that is there
        // but cannot be read returns false and stops the import. symlink_status does not follow
        // links, so a link to a missing file counts as present.
        return !fs::exists(fs::symlink_status(preferences.Path()));
    }
    return !WriteOutsideFile((fs::path(folder) / "preferences.json").string(), std::get<0>(read))
                .has_value();
}

} // namespace

std::string SaveFolder(const SQLiteGameService& service) {
    return (StoreFolder(service) / "saves").string();
}

std::string ExportSave(SQLiteGameService& service, const PreferencesStore& preferences,
                       const GameDatabase& database, const std::string& path) {
    const std::string playerId = preferences.GetString(Consts::KeyPlayerId);
    const std::string loginToken = preferences.GetString(Consts::KeyLoginToken);
    PlayerSave save;
    try {
        save.tables = service.ReadPlayerRows(playerId);
    } catch (const StoreError& failure) {
        Log::Error(std::string("Save export: the store could not be read: ") + failure.what());
        return "the player store could not be read";
    }
    const TableRows& players = save.tables.front();
    const int tokenColumn = players.table->ColumnIndex("loginToken");
    // The token in the preferences must equal the one in the store, so a leftover player id alone
    // is not a sign-in. The row count is tested before rows[0] is touched.
    if (playerId.empty() || players.rows.size() != 1 ||
        std::get<std::string>(players.rows[0][static_cast<std::size_t>(tokenColumn)]) !=
            loginToken) {
        return "no player is signed in on this device";
    }
    // Keeps PlayerSave's rule that the token is empty; the comparison above needed the real one.
    save.tables.front().rows[0][static_cast<std::size_t>(tokenColumn)] = std::string();
    for (const std::string& key : SaveFile::PlayerPreferenceKeys(database)) {
        // Unset keys are left out, so the save does not turn a default into a stored value.
        if (preferences.HasKey(key)) {
            save.preferences.emplace(key, preferences.GetInt(key));
        }
    }
    if (auto failed = WriteOutsideFile(path, SaveFile::Write(save))) {
        return "the save could not be written: " + *failed;
    }
    return {};
}

SaveImport ImportSave(SQLiteGameService& service, PreferencesStore& preferences,
                      const GameDatabase& database, const std::string& path,
                      const std::string& deviceId) {
    SaveImport outcome;
    // Index 1 is the failure in both this result and the one from SaveFile::Read.
    auto text = ReadOutsideFile(path, SaveFile::kMaxBytes);
    if (text.index() == 1) {
        outcome.error = std::get<1>(text);
        return outcome;
    }
    auto read = SaveFile::Read(std::get<0>(text), database);
    if (read.index() == 1) {
        outcome.error = path + ": " + std::get<1>(read).what;
        outcome.newerVersion = std::get<1>(read).newerVersion;
        return outcome;
    }
    PlayerSave save = std::get<0>(std::move(read));
    // Made once and used twice: in the player row here and in SetPrefsLogin after the store is
    // replaced.
    const std::string loginToken = NewGeneratedId();
    BindToThisDevice(save, service, loginToken, deviceId);

    // Both backups come before the first change. backupFolder stays filled in when a later step
    // fails, so callers should go by Ok().
    outcome.backupFolder = NewBackupFolder(service);
    if (outcome.backupFolder.empty() || !KeepPreferences(preferences, outcome.backupFolder)) {
        outcome.error = "no backup of the current save could be made beside " + service.DbPath();
        return outcome;
    }
    try {
        // The second argument is where the store's copy goes, next to the copied preferences.
        service.ReplaceStore(save.tables,
                             (fs::path(outcome.backupFolder) / "qelmoDb.sqlite3").string());
    } catch (const StoreError& failure) {
        Log::Error(std::string("Save import: the store was left as it was: ") + failure.what());
        outcome.error = failure.Failure() == StoreFailure::DiskFull
                            ? "the disk is full; the current save is unchanged"
                            : "the player store could not be written; the current save is "
                              "unchanged";
        return outcome;
    }

    // The store holds the imported player now: the device follows it.
    const std::string& playerId = save.PlayerId();
    service.SetPrefsLogin(playerId, loginToken);
    // Clears the previous player's values first. Otherwise a stage rated on this device but absent
    // from the save would keep its stars for the imported player.
    for (const std::string& key : SaveFile::PlayerPreferenceKeys(database)) {
        preferences.DeleteKey(key);
    }
    for (const auto& [key, value] : save.preferences) {
        preferences.SetInt(key, value);
    }
    // Only logged, not returned as an error, because the store already holds the imported player
    // and the import counts as done.
    if (!preferences.Save()) {
        Log::Warning("Save import: the device's preferences could not be saved; the player "
                     "signs in again at the next start");
    }
    const TableRows& players = save.tables.front();
    outcome.profileName = std::get<std::string>(
        players.rows[0][static_cast<std::size_t>(players.table->ColumnIndex("profileName"))]);
    return outcome;
}

} // namespace qelmo
