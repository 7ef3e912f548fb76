/*
 * Turns the kept replay files into rows for the list and acts on a row by its index. List must run
 * first: it fills files_ alongside the rows it returns, and Play and Export look their index up
 * there, so an index belongs to the latest List. Play starts a second process on the file, while
 * Export copies it into the exports folder. Both answer with a text for the player, whether they
 * worked or not.
 */
#include "app/game/ReplayShelf.hpp"

#include "app/cli/SimReplay.hpp"
#include "app/game/ReplayFolder.hpp"
#include "definitions/BaseItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"

#include <cerrno>
#include <sys/stat.h>
#ifndef __EMSCRIPTEN__
#include <spawn.h>

extern char** environ;
#endif

namespace qelmo {

namespace {

// An item that is unknown or has no title is shown by its id, so a row still names each member.
std::string TitleOf(const GameDatabase& database, const std::string& id) {
    const BaseItem* item = database.itemsById.Find(id);
    return item && !item->title.empty() ? item->title : id;
}

} // namespace

ReplayShelf::ReplayShelf(const ReplayFolder& folder, const GameDatabase& database,
                         ReplayShelfSettings settings)
    : folder_(folder), database_(database), settings_(std::move(settings)) {}

std::vector<KeptFight> ReplayShelf::List() const {
    // Both lists are rebuilt together, and a file that cannot be read enters neither, so fights[i]
    // and files_[i] stay the same fight.
    files_.clear();
    std::vector<KeptFight> fights;
    for (const std::filesystem::path& file : folder_.List()) {
        auto read = cli::ReadReplayFile(file);
        const auto* replay = std::get_if<BattleReplay>(&read);
        if (replay == nullptr) {
            continue; // a file spoilt outside the game is not offered
        }
        KeptFight fight;
        const BaseStage* stage = database_.stagesById.Find(replay->stage);
        fight.stage = stage ? stage->stageNumber + " " + stage->title : replay->stage;
        for (const BattleReplay::Member& member : replay->team) {
            // The separator is left out before the first name: members A, B and C with helper D
            // read "A, B, C + D".
            fight.team += (fight.team.empty() ? "" : ", ") + TitleOf(database_, member.id);
        }
        if (replay->helper) {
            fight.team += " + " + TitleOf(database_, replay->helper->id);
        }
        fights.push_back(std::move(fight));
        files_.push_back(file);
    }
    return fights;
}

std::string ReplayShelf::Play(std::size_t index) {
    if (!settings_.canPlay || index >= files_.size()) {
        return LanguageManager::TextOrEnglish(ScreenText::REPLAY_NOT_OPENED);
    }
#ifdef __EMSCRIPTEN__
    // A page cannot start a program; CanPlay is false there.
    return LanguageManager::TextOrEnglish(ScreenText::REPLAY_NOT_OPENED);
#else
    // The program itself, started again on the kept file: the arguments go as they are, no
    // shell reads them.
    const std::string content = settings_.content.string();
    const std::string file = files_[index].string();
    // posix_spawn wants pointers to non-const char, hence the casts. The two strings are locals
    // that live until the call returns, and the null pointer marks the end of the list.
    std::vector<char*> arguments = {
        const_cast<char*>("qelmo"),         const_cast<char*>("--content"),
        const_cast<char*>(content.c_str()), const_cast<char*>("--replay"),
        const_cast<char*>(file.c_str()),    nullptr};
    pid_t child = 0;
    // /proc/self/exe leads to the running executable, so neither the working directory nor the
    // search path matters. The call does not wait for the new program to finish; a result of 0
    // means it was started, not that the replay loaded.
    if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0) {
        return LanguageManager::TextOrEnglish(ScreenText::REPLAY_NOT_OPENED);
    }
    return LanguageManager::TextOrEnglish(ScreenText::REPLAY_OPENED);
#endif
}

std::string ReplayShelf::Export(std::size_t index) {
    const auto notExported = [](const std::string& reason) {
        return LanguageManager::Format(ScreenText::FORMAT_REPLAY_NOT_EXPORTED, {reason});
    };
    if (index >= files_.size()) {
        return notExported("no such fight");
    }
    struct stat status {};
    // This check has to come before mkdir, which reports EEXIST for a link too, and EEXIST is
    // accepted below.
    if (::lstat(settings_.exports.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        return notExported(settings_.exports.string() + " is a link");
    }
    if (::mkdir(settings_.exports.c_str(), 0700) != 0 && errno != EEXIST) {
        return notExported("cannot make " + settings_.exports.string());
    }
    if (auto problem = folder_.Export(files_[index], settings_.exports)) {
        return notExported(*problem);
    }
    // The folder was given as the destination, so the copy keeps its file name; the same path is
    // put together here for the message.
    return LanguageManager::Format(ScreenText::FORMAT_REPLAY_EXPORTED,
                                   {(settings_.exports / files_[index].filename()).string()});
}

} // namespace qelmo
