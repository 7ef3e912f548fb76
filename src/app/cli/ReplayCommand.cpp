/*
 * Runs the fight of a replay file from start to end in a temporary store and writes its event
 * lines to stdout. The file is read, the content pack loaded and the two checked against each
 * other before anything is created on disk. SimRunner then signs in and fights the stage, and the
 * directory is deleted whether or not that went well.
 */
#include "app/cli/ReplayCommand.hpp"

#include "app/CommandLine.hpp"
#include "app/cli/SimReplay.hpp"
#include "app/cli/SimRunner.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace qelmo::cli {

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "qelmo-cli: replay: %s\n", message.c_str());
    return 1;
}

// The event lines of a run's output: all but its closing summary line.
std::string EventLines(const std::string& out) {
    // The search starts before the final newline: for "a\nb\n" it begins at index 2, finds the
    // newline at 1 and keeps "a\n". A single line has no earlier newline and gives empty text.
    const std::size_t last = out.size() < 2 ? std::string::npos : out.rfind('\n', out.size() - 2);
    return last == std::string::npos ? std::string() : out.substr(0, last + 1);
}

} // namespace

int RunReplayCommand(std::span<const std::string_view> arguments) {
    std::string file;
    std::string content = "content/default";
    const auto app = MakeCommandLine(
        "Fights a kept fight again headless and prints its --log lines.", "qelmo-cli replay");
    app->add_option("file", file, "the replay file")->required();
    app->add_option("--content", content, "the content pack's directory (default content/default)");
    if (auto code = ParseCommandLine(*app, arguments, "qelmo-cli: replay: ")) {
        return *code;
    }
    auto read = ReadReplayFile(file);
    if (auto* problem = std::get_if<std::string>(&read)) {
        return Fail(*problem);
    }
    const BattleReplay& replay = std::get<BattleReplay>(read);
    ContentPack pack = LoadContentPack(content);
    if (!pack.Ok()) {
        return Fail("content " + content + " has errors");
    }
    if (auto problem = CheckReplay(replay, ContentPackHash::Of(content), *pack.database)) {
        return Fail(file + ": " + *problem);
    }
    const auto& stage = *dynamic_cast<const Stage*>(pack.database->stagesById.Find(replay.stage));

    // mkdtemp writes the real name over the X's in place, so the pattern must be a writable string
    // and is read again afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-replay-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return Fail("no temporary directory for the throw-away store");
    }
    const std::filesystem::path directory = pattern;
    int code = 0;
    {
        // The inner scope ends the runner's life before its directory is removed.
        SimRunner sim(SimSettingsOf(replay), *pack.database, directory);
        std::string out;
        std::optional<std::string> problem = sim.SignIn();
        if (!problem) {
            problem = sim.Run(0, stage, out);
        }
        if (problem) {
            code = Fail(file + ": " + *problem);
        } else {
            const std::string lines = EventLines(out);
            std::fwrite(lines.data(), 1, lines.size(), stdout);
            // Output is buffered, so a failed write may show only at the flush.
            if (std::fflush(stdout) != 0) {
                code = Fail("the log could not be written in full");
            }
        }
    }
    std::filesystem::remove_all(directory);
    return code;
}

} // namespace qelmo::cli
