/*
 * Loads a content pack from a directory and either prints a one-line tally of its definitions or
 * writes them all out as JSON lines. RunContentCommand parses the words and picks the branch; each
 * branch loads the pack itself and looks into the database only once the pack has passed its own
 * test. Results go to stdout, while failures go through one helper that writes to stderr and gives
 * exit code 1.
 */
#include "app/cli/ContentCommand.hpp"

#include "app/CommandLine.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/BaseItem.hpp"
#include "definitions/BaseStage.hpp"
#include "definitions/LootBox.hpp"

#include <cstdio>
#include <exception>
#include <string>

namespace qelmo::cli {

namespace {

// Only a count of exactly one takes the first form, so 0 reads "0 errors" and 1 reads "1 error".
// Both forms are passed in because a plural such as "currencies" cannot be made by adding an s.
std::string Count(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Returns the exit code as well as printing, so that a caller can end with `return Fail(...)`. The
// text is an argument and not the format, so a percent sign in a path prints as it stands.
int Fail(const std::string& line) {
    std::fprintf(stderr, "qelmo-cli: %s\n", OneLine(line).c_str());
    return 1;
}

// The loader has already logged every message (to stderr); this adds the verdict.
int Check(const std::string& directory) {
    const ContentPack pack = LoadContentPack(directory);
    // Must come before the database pointer is followed. Warnings alone can still lead to the "ok"
    // line, which is why that line counts them too.
    if (!pack.Ok()) {
        return Fail("content check: " + directory + ": " +
                    Count(pack.errors.size(), "error", "errors") + ", " +
                    Count(pack.warnings.size(), "warning", "warnings"));
    }
    const GameDatabase& database = *pack.database;
    // The temporary strings behind these pointers live until the whole printf call has ended.
    std::printf("%s: ok: %s, %s, %s, %s, %s, %s; %s\n", directory.c_str(),
                Count(database.itemsById.size(), "item", "items").c_str(),
                Count(database.stagesById.size(), "stage", "stages").c_str(),
                Count(database.lootBoxesById.size(), "loot box", "loot boxes").c_str(),
                Count(database.currenciesById.size(), "currency", "currencies").c_str(),
                Count(database.staminasById.size(), "stamina", "staminas").c_str(),
                Count(database.formationsById.size(), "formation", "formations").c_str(),
                Count(pack.warnings.size(), "warning", "warnings").c_str());
    return 0;
}

int Export(const std::string& directory) {
    const ContentPack pack = LoadContentPack(directory);
    if (!pack.Ok()) {
        return Fail("content export: " + directory + ": " +
                    Count(pack.errors.size(), "error", "errors"));
    }
    const GameDatabase& database = *pack.database;
    // Everything is gathered here before the first write, so an exception from a ToJson call
    // leaves stdout empty instead of holding half an export.
    std::string out;
    const auto line = [&out](const std::string& json) {
        out += json;
        out += '\n';
    };
    for (const auto& [id, item] : database.itemsById) {
        line(item->ToJson());
    }
    for (const auto& [id, stage] : database.stagesById) {
        line(stage->ToJson());
    }
    for (const auto& [id, box] : database.lootBoxesById) {
        line(box->ToJson());
    }
    for (const auto& [id, currency] : database.currenciesById) {
        line(currency->ToJson());
    }
    for (const auto& [id, stamina] : database.staminasById) {
        line(stamina->ToJson());
    }
    for (const auto& [id, formation] : database.formationsById) {
        line(formation->ToJson());
    }
    // A full disk or a closed pipe must not pass for a complete export.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        return Fail("content export: " + directory + ": cannot write the export to stdout");
    }
    return 0;
}

} // namespace

int RunContentCommand(std::span<const std::string_view> arguments) {
    const auto app = MakeCommandLine("Loads a content pack: checks it, or exports its definitions.",
                                     "qelmo-cli content");
    // Both subcommands fill this one variable, so the code after the parse reads the directory the
    // same way for either.
    std::string directory;
    CLI::App* check =
        app->add_subcommand("check", "load the pack and report its errors and warnings");
    CLI::App* exportAll =
        app->add_subcommand("export", "print every registered definition as one JSON line");
    for (CLI::App* command : {check, exportAll}) {
        command->add_option("DIR", directory, "the content pack's directory")->required();
    }
    // Runs ahead of the parser so that a mistyped word such as "chek" is named in the message.
    // Words starting with a dash are left to the parser, which keeps --help working.
    if (!arguments.empty() && !arguments.front().starts_with("-") && arguments.front() != "check" &&
        arguments.front() != "export") {
        return Fail("unknown content command '" + std::string(arguments.front()) +
                    "' (try content --help)");
    }
    // The test is for the presence of a code and not its value, so an exit code of 0 also ends the
    // command here.
    if (auto code = ParseCommandLine(*app, arguments, "qelmo-cli: content: ")) {
        return *code;
    }
    if (!check->parsed() && !exportAll->parsed()) {
        return Fail("content: a command is needed: check DIR or export DIR");
    }
    const std::string command = check->parsed() ? "check" : "export";
    // The loader reports what is wrong with a pack itself; what still escapes (a pack too
    // large for memory, a failing file system) must end in a message, not an abort.
    try {
        return check->parsed() ? Check(directory) : Export(directory);
    } catch (const std::exception& error) {
        return Fail("content " + command + ": " + directory + ": " + error.what());
    }
}

} // namespace qelmo::cli
