/*
 * Opens the player store and preferences in the game's data directory and hands both to ExportSave
 * or ImportSave. The steps build on one another: the content pack supplies the game database, the
 * device supplies the folder, and the service needs database, preferences and clock before a
 * transfer can start. A problem at any of these steps ends the command before the transfer.
 */
#include "app/cli/SaveCommand.hpp"

#include "app/CommandLine.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "platform/Device.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/BasePlayerData.hpp"
#include "player/ClientState.hpp"
#include "save/SaveTransfer.hpp"
#include "service/SQLiteGameService.hpp"

#include <cstdio>
#include <optional>
#include <string>

namespace qelmo::cli {

namespace {

constexpr const char* kFailurePrefix = "qelmo-cli save: ";

} // namespace

int RunSaveCommand(std::span<const std::string_view> arguments) {
    std::string action;
    std::string file;
    std::string content;
    std::string data;
    const auto app = MakeCommandLine(
        "Writes the signed-in player's save to FILE (export), or replaces the player store of "
        "the data directory with the save in FILE (import; the store and preferences as they "
        "were are kept in <data>/backups/).",
        "qelmo-cli save");
    // Other words are refused during the parse, so whatever is not "export" further down is an
    // import.
    app->add_option("action", action, "export or import")
        ->required()
        ->check(CLI::IsMember({"export", "import"}));
    app->add_option("file", file, "the save file")->required();
    app->add_option("--content", content, "the content pack's directory")->required();
    app->add_option("--data", data,
                    "the game's data directory (default: $XDG_DATA_HOME/qelmo, else "
                    "~/.local/share/qelmo)");
    if (auto code = ParseCommandLine(*app, arguments, kFailurePrefix)) {
        return *code;
    }
    const ContentPack pack = LoadContentPack(content);
    if (!pack.Ok()) {
        return FailCommandLine(kFailurePrefix, "the content pack " + content + " has errors");
    }
    ClientState clientState;
    // A plain pointer is handed over here; the pack is declared earlier and so outlives the client
    // state and the service.
    BasePlayerData::SetGameDatabase(pack.database.get());
    DeviceClock clock;
    DeviceSettings deviceSettings = DeviceSettings::FromEnvironment();
    // This replaces whatever directory the environment settings held. Without --data the text is
    // empty, the case for which the help names the default places.
    deviceSettings.dataDirectory = data;
    Device device(clock, std::move(deviceSettings));
    const std::filesystem::path folder = device.PersistentDataPath();
    if (folder.empty()) {
        return FailCommandLine(kFailurePrefix, "no data directory");
    }
    PreferencesStore preferences((folder / "preferences.json").string());
    SQLiteGameServiceSettings settings;
    settings.dbPath = (folder / "qelmoDb.sqlite3").string();
    // The optional lets the constructor run inside the try block while the service itself lives on
    // after it.
    std::optional<SQLiteGameService> service;
    try {
        service.emplace(*pack.database, preferences, clock, settings);
    } catch (const std::exception& failure) {
        return FailCommandLine(kFailurePrefix,
                               std::string("cannot open the player store: ") + failure.what());
    }
    if (action == "export") {
        // Empty text means success; anything else is the reason for the failure.
        if (const std::string error = ExportSave(*service, preferences, *pack.database, file);
            !error.empty()) {
            return FailCommandLine(kFailurePrefix, error);
        }
        std::printf("exported the save to %s\n", file.c_str());
        return 0;
    }
    // An import also takes this device's identifier, which an export does not need.
    const SaveImport imported =
        ImportSave(*service, preferences, *pack.database, file, device.UniqueIdentifier());
    if (!imported.Ok()) {
        return FailCommandLine(kFailurePrefix, imported.error + "; nothing was changed");
    }
    std::printf("imported the save of \"%s\"; the save it replaced is kept in %s\n",
                imported.profileName.c_str(), imported.backupFolder.c_str());
    return 0;
}

} // namespace qelmo::cli
