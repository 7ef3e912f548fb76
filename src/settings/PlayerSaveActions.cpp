/*
 * Carries out the player's save and account actions with the save transfer functions, the client
 * actions and the shared dialogs. Export works at once; import and deletion first ask in a dialog
 * and do their work in its callback, which captures this object, so the object has to outlive the
 * open dialog. A failed transfer changes nothing on the screen beyond an error message. A
 * successful import signs the client out first, and the action handed to its message then loads
 * the login scene.
 */
#include "settings/PlayerSaveActions.hpp"

#include "platform/Device.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "progress/GameModel.hpp"
#include "save/SaveTransfer.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "shell/IInputDialog.hpp"
#include "texts/GameText.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"

#include <ctime>
#include <filesystem>

namespace qelmo {

namespace {

namespace fs = std::filesystem;

// `titleKey` is looked up in the current language, while `content` has to arrive as finished text.
// Without a game instance both the message and `then` are dropped.
void Tell(const char* titleKey, const std::string& content, GameInstance::Action then = {}) {
    if (GameInstance* instance = GameInstance::Singleton()) {
        instance->ShowMessageDialog(LanguageManager::GetText(titleKey), content, std::move(then));
    }
}

// The fields run from year to second with leading zeros, so names sort by local time. The stamp is
// 8 digits, a dash and 6 digits: 15 characters, which fit the buffer with their terminator.
std::string NewSaveName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("qelmo-save-") + stamp + ".json";
}

} // namespace

std::string PlayerSaveActions::SaveFolder() const {
    // The qualifier is needed: inside the class a plain SaveFolder would find this member and hide
    // the free function.
    return qelmo::SaveFolder(service_);
}

void PlayerSaveActions::Export() {
    const fs::path folder = SaveFolder();
    std::error_code failed;
    // The error_code overloads report a failure without throwing. The code is not read here, so
    // what the player is told depends on the error ExportSave returns.
    fs::create_directories(folder, failed);
    // Replaces the folder's permissions, also when it already existed, so group and others lose
    // their access to the saves.
    fs::permissions(folder, fs::perms::owner_all, failed);
    const std::string path = (folder / NewSaveName()).string();
    if (const std::string error = ExportSave(service_, preferences_, database_, path);
        !error.empty()) {
        Tell(GameText::TITLE_ERROR_DIALOG,
             LanguageManager::Format(ScreenText::FORMAT_SAVE_NOT_EXPORTED, {error}));
        return;
    }
    Tell(GameText::TITLE_INFO_DIALOG,
         LanguageManager::Format(ScreenText::FORMAT_SAVE_EXPORTED, {path}));
}

void PlayerSaveActions::AskToImport() {
    GameInstance* instance = GameInstance::Singleton();
    if (instance == nullptr || instance->inputDialog == nullptr) {
        return;
    }
    instance->ShowInputDialog(
        LanguageManager::GetText(ScreenText::IMPORT_SAVE),
        LanguageManager::Format(ScreenText::FORMAT_IMPORT_SAVE_QUESTION, {SaveFolder()}),
        [this, instance] { Import(instance->inputDialog->InputContent()); }, [] {});
    // The answer may be a whole path rather than a file name, so the field has to accept long
    // text.
    instance->inputDialog->SetInputCharacterLimit(4096);
}

void PlayerSaveActions::Import(const std::string& typed) {
    // With a saves folder of /data/saves, the answer a.json becomes /data/saves/a.json and
    // /tmp/a.json stays as typed. An empty answer names the folder itself.
    const fs::path path =
        fs::path(typed).is_absolute() ? fs::path(typed) : fs::path(SaveFolder()) / typed;
    const SaveImport imported =
        ImportSave(service_, preferences_, database_, path.string(), device_.UniqueIdentifier());
    if (!imported.Ok()) {
        Tell(GameText::TITLE_ERROR_DIALOG,
             imported.newerVersion
                 ? LanguageManager::GetText(ScreenText::SAVE_TOO_NEW)
                 : LanguageManager::Format(ScreenText::FORMAT_SAVE_REFUSED, {imported.error}));
        return;
    }
    // The caches hold the player the store no longer has; the sign-in resumes the new one.
    ClientState::Current().SignOut();
    Tell(GameText::TITLE_INFO_DIALOG,
         LanguageManager::Format(ScreenText::FORMAT_SAVE_IMPORTED,
                                 {imported.profileName, imported.backupFolder}),
         [] {
             if (GameInstance* instance = GameInstance::Singleton()) {
                 instance->LoadLoginScene(false);
             }
         });
}

void PlayerSaveActions::AskToDeleteAccount() {
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    if (!player) {
        return;
    }
    GameInstance* instance = GameInstance::Singleton();
    if (instance == nullptr) {
        return;
    }
    instance->ShowMessageDialog(
        LanguageManager::GetText(ScreenText::DELETE_ACCOUNT),
        LanguageManager::Format(ScreenText::FORMAT_DELETE_ACCOUNT_QUESTION, {player->profileName}),
        [this] {
            // Progress is forgotten in the success callback, so a refused deletion leaves it on
            // the device. Cancelling runs the empty action below and changes nothing.
            actions_.DeleteAccount([this] { GameModel::ForgetProgress(preferences_, database_); });
        },
        [] {});
}

} // namespace qelmo
