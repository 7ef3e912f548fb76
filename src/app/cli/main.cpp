// qelmo-cli: the command-line face of the game for content authors, QA, bots and tests.
// Each sub-command lives in its own file; this one only dispatches.
#include "app/cli/CampaignCommand.hpp"
#include "app/cli/ContentCommand.hpp"
#include "app/cli/ReplayCommand.hpp"
#include "app/cli/SaveCommand.hpp"
#include "app/cli/ServiceConsole.hpp"
#include "app/cli/SimCommand.hpp"

#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Printed to stderr with exit code 1 when no command is given, and to stdout with 0 when help is
// asked for. The text is kept by hand apart from the branches in main, so a new command needs an
// entry in both.
constexpr const char* kUsage =
    "usage: qelmo-cli <command> [arguments]\n"
    "commands:\n"
    "  content check DIR     load a content pack and report its errors and warnings\n"
    "  content export DIR    print every registered definition as one JSON line\n"
    "  service --content DIR --db FILE --prefs FILE [--seed N]\n"
    "                        JSON-lines console over the game service\n"
    "  sim --content DIR --stage ID --team LIST [--helper ID:LEVEL] [--seed N] [--runs K] "
    "[--log]\n"
    "                        fight a stage headless with automatic play\n"
    "  replay FILE [--content DIR]\n"
    "                        fight a kept fight again and print its log lines\n"
    "  campaign --content DIR [--seed N] [--policy greedy] [--sessions N] [--no-helpers]\n"
    "                        play a fresh account through the whole game\n"
    "  save export|import FILE --content DIR [--data DIR]\n"
    "                        write the signed-in player's save, or import one\n";

} // namespace

int main(int argc, char** argv) {
    // Skips the program name. The views point into argv, which lasts as long as main, so no text
    // is copied.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    const std::string_view command = arguments[0];
    // What follows the command name: `qelmo-cli content check DIR` passes on "check" and "DIR".
    // The span looks into `arguments`, which stays alive until the command returns, and it is
    // empty when the command stands alone.
    const std::span<const std::string_view> rest = std::span(arguments).subspan(1);
    if (command == "--help" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Names must match exactly, and the command's return value becomes the exit code of the
    // process.
    if (command == "content") {
        return qelmo::cli::RunContentCommand(rest);
    }
    if (command == "service") {
        return qelmo::cli::RunServiceCommand(rest);
    }
    if (command == "sim") {
        return qelmo::cli::RunSimCommand(rest);
    }
    if (command == "replay") {
        return qelmo::cli::RunReplayCommand(rest);
    }
    if (command == "save") {
        return qelmo::cli::RunSaveCommand(rest);
    }
    if (command == "campaign") {
        return qelmo::cli::RunCampaignCommand(rest);
    }
    // A string_view carries its length and promises no closing zero, so the length is passed as
    // the precision, which printf wants as an int.
    std::fprintf(stderr, "qelmo-cli: unknown command '%.*s' (try --help)\n",
                 static_cast<int>(command.size()), command.data());
    return 1;
}
