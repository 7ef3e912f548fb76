// What the settings offer for the player's save and account: exporting the save into the
// saves folder beside the player store, importing one from there (or from any path), and
// deleting the account after a confirmation. Each closes nothing itself; it talks to the
// player through the shared dialogs of the game instance and, after an import or a deletion,
// goes back to the sign-in, which resumes the imported player or asks for a new one.
#pragma once

#include <string>

namespace qelmo {

class ClientActions;
class Device;
class GameDatabase;
class PreferencesStore;
class SQLiteGameService;

class PlayerSaveActions {
public:
    /// Every part is owned by the program and outlives this.
    PlayerSaveActions(SQLiteGameService& service, PreferencesStore& preferences,
                      const GameDatabase& database, Device& device, ClientActions& actions)
        : service_(service), preferences_(preferences), database_(database), device_(device),
          actions_(actions) {}

    /// Writes the signed-in player's save as a new file of the saves folder and says where.
    void Export();
    /// Asks which save to import (a name in the saves folder, or a path), then imports it.
    void AskToImport();
    /// Imports the save at `path` (a bare name is looked for in the saves folder).
    void Import(const std::string& path);
    /// Asks for a confirmation, then deletes the signed-in player's account.
    void AskToDeleteAccount();

    /// The folder exports go to.
    std::string SaveFolder() const;

private:
    SQLiteGameService& service_;
    PreferencesStore& preferences_;
    const GameDatabase& database_;
    Device& device_;
    ClientActions& actions_;
};

} // namespace qelmo
