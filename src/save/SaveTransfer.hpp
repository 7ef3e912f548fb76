// Carrying a player from one device to another: writing the signed-in player's save file,
// and importing one into this device's store. An import checks the whole file first; then it
// copies the store and the preferences as they were into a backups folder beside the store,
// replaces the store's content with the saved player (in one transaction) and signs the
// device in as that player with a new login token. A guest's sign-in is moved to this
// device's identifier, so signing in as a guest here finds the imported player again.
#pragma once

#include <string>

namespace qelmo {

class GameDatabase;
class PreferencesStore;
class SQLiteGameService;

struct SaveImport {
    std::string error;         ///< empty on success: then nothing below is
    std::string backupFolder;  ///< where the store and preferences as they were are kept
    std::string profileName;   ///< the imported player's name
    bool newerVersion = false; ///< refused as a save of a newer game
    bool Ok() const { return error.empty(); }
};

/// Writes the save of the player signed in on this device (the sign-in in the preferences)
/// to `path`; why it could not, or the empty text.
std::string ExportSave(SQLiteGameService& service, const PreferencesStore& preferences,
                       const GameDatabase& database, const std::string& path);

/// Imports the save at `path`. `deviceId` is this device's identifier (empty: guest
/// sign-ins keep the one they had). A refused file changes nothing.
SaveImport ImportSave(SQLiteGameService& service, PreferencesStore& preferences,
                      const GameDatabase& database, const std::string& path,
                      const std::string& deviceId);

/// The folder beside the store that the game's settings export to and import from.
std::string SaveFolder(const SQLiteGameService& service);

} // namespace qelmo
