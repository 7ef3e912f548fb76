/*
 * Turns the command's options into a batch of simulated fights and prints their results. Options
 * land directly in SimOptions or, where their text needs checking, in SimArguments, from which
 * CheckOptions fills the SimSettings. The content is loaded next and the stage, team and helper
 * are looked up in it. PlaceEquipment has to write the worn positions before SimRunner is built,
 * because the runner keeps its own copy of the settings. The checking helpers return an empty
 * optional for success and otherwise a message, which RunSimCommand hands to Fail.
 */
#include "app/cli/SimCommand.hpp"

#include "app/CommandLine.hpp"
#include "app/cli/SimReplay.hpp"
#include "app/cli/SimRunner.hpp"
#include "app/cli/SimTeamList.hpp"
#include "battle/scene/BattleScene.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace qelmo::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage = "usage: qelmo-cli sim --content DIR --stage ID --team LIST "
                               "[--helper ID:LEVEL] [--seed N] [--runs K] [--log] "
                               "[--replays DIR]";
// The same settings go to SimRunner and later to ReplayOf, so a kept file describes the team
// exactly as it was fought. An empty content or stage counts as not given.
struct SimOptions {
    std::string content;
    std::string stage;
    /// Where each run is kept as a replay file, run-<i>.qreplay; none: nowhere.
    std::string replays;
    int runs = 1;
    SimSettings settings;
};

// Messages go to stderr so that stdout carries nothing but JSON lines. Returning the exit code
// lets a caller end with `return Fail(...)`.
int Fail(const std::string& message) {
    std::fprintf(stderr, "qelmo-cli: sim: %s\n", message.c_str());
    return 1;
}

// Takes digits only, so a sign or a blank is refused. On failure `value` keeps what it held.
bool ParseNumber(std::string_view text, long long minimum, long long& value) {
    // Eighteen digits make at most 10^18 - 1, which fits a long long, so the loop below cannot
    // overflow. Leading zeros count towards the limit.
    if (text.empty() || text.size() > 18) {
        return false;
    }
    long long parsed = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        // For "42" this gives 0 * 10 + 4 = 4, then 4 * 10 + 2 = 42.
        parsed = parsed * 10 + (c - '0');
    }
    if (parsed < minimum) {
        return false;
    }
    value = parsed;
    return true;
}

// Any whole number from 0 to 2^64 - 1, digits only, as the service console takes it.
bool ParseSeed(std::string_view text, std::uint64_t& seed) {
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    // from_chars reports a number beyond 64 bits instead of wrapping, and stops at the first
    // character that is no digit. Comparing `end` therefore refuses "12x", although `seed` already
    // holds 12 by then; the caller must not use it after a false.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc() && end == text.data() + text.size();
}

// The values are read as text and checked here, so each gets its own message.
struct SimArguments {
    // The team is required, so empty text can stand for a missing one. The others are optional
    // values, which keeps "not given, use the default" apart from a given text that is wrong.
    std::string team;
    std::optional<std::string> helper;
    std::optional<std::string> seed;
    std::optional<std::string> runs;
};

// Returns the first problem found. The settings may be partly filled at that point, so they are
// usable only after an empty result.
std::optional<std::string> CheckOptions(const SimArguments& arguments, SimOptions& options) {
    if (options.content.empty() || options.stage.empty() || arguments.team.empty()) {
        return std::string(kUsage);
    }
    if (auto problem = ParseSimTeam(arguments.team, options.settings.team)) {
        return problem;
    }
    if (arguments.helper) {
        SimTeamEntry entry;
        if (!ParseSimMember(*arguments.helper, entry.id, entry.level)) {
            return "bad helper '" + *arguments.helper + "' (ID:LEVEL)";
        }
        options.settings.helper = entry;
    }
    if (arguments.seed && !ParseSeed(*arguments.seed, options.settings.seed)) {
        return "bad seed '" + *arguments.seed + "'";
    }
    if (arguments.runs) {
        long long number = 0;
        // The upper bound keeps the number within an int for the cast below. ParseNumber's minimum
        // of 1 also keeps the summary's divisions by the run count away from zero.
        if (!ParseNumber(*arguments.runs, 1, number) || number > 100000000) {
            return "bad run count '" + *arguments.runs + "'";
        }
        options.runs = static_cast<int>(number);
    }
    // A character past the last slot would silently sit the fight out.
    if (options.settings.team.size() > static_cast<std::size_t>(kBattleSlotCount)) {
        return "the team lists " + std::to_string(options.settings.team.size()) +
               " slots; the formation has " + std::to_string(kBattleSlotCount);
    }
    return std::nullopt;
}

// The cast yields null for an item of another kind, so an equipment id is refused here too.
std::optional<std::string> CheckCharacter(const GameDatabase& database, const std::string& id) {
    if (!dynamic_cast<const CharacterItem*>(database.itemsById.Find(id))) {
        return "unknown character '" + id + "'";
    }
    return std::nullopt;
}

// Every piece must be registered equipment, and each is worn at the first of its positions
// that no earlier piece of the same character holds, as the equipment screen would allow.
std::optional<std::string> PlaceEquipment(const GameDatabase& database, SimTeamEntry& entry) {
    std::set<std::string> taken;
    for (SimEquipmentEntry& piece : entry.equipment) {
        const auto* equipment =
            dynamic_cast<const EquipmentItem*>(database.itemsById.Find(piece.id));
        if (!equipment) {
            return "unknown equipment '" + piece.id + "'";
        }
        for (const std::string& position : equipment->equippablePositions) {
            // insert reports false for a position already held, and the search moves on. If a
            // piece lists A and B and an earlier one took A, it is worn at B; the order of the
            // pieces thus decides who gets what.
            if (taken.insert(position).second) {
                piece.position = position;
                break;
            }
        }
        // Relies on the position being empty on entry: still empty now means that the loop found
        // no place.
        if (piece.position.empty()) {
            return "'" + piece.id + "' has no free position on " + entry.id;
        }
    }
    return std::nullopt;
}

std::optional<std::string> KeepReplay(const BattleReplay& replay,
                                      const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << replay.ToText();
    // Closing flushes the buffered text, so a write that fails only then, as on a full disk, is
    // still caught by the test below.
    out.close();
    if (!out) {
        return "the replay " + file.string() + " could not be written";
    }
    return std::nullopt;
}

} // namespace

int RunSimCommand(std::span<const std::string_view> arguments) {
    SimOptions options;
    SimArguments values;
    const auto app = MakeCommandLine("Fights a stage headless with automatic play; one JSON "
                                     "line per run, then a summary line.",
                                     "qelmo-cli sim");
    app->add_option("--content", options.content, "the content pack's directory");
    app->add_option("--stage", options.stage, "the stage to fight");
    app->add_option("--team", values.team,
                    "the team, one slot per entry separated by commas: ID[:LEVEL] (with "
                    "equipment, see docs/qelmo-cli.md) or - for an empty slot");
    app->add_option("--helper", values.helper, "a helper character, ID:LEVEL");
    app->add_option("--seed", values.seed, "the seed of the first run (0 to 2^64 - 1)");
    app->add_option("--runs", values.runs, "how many fights (default 1)");
    app->add_flag("--log", options.settings.log, "also print every event of each fight");
    app->add_option("--replays", options.replays,
                    "keep each run as a replay file DIR/run-<i>.qreplay");
    if (auto code = ParseCommandLine(*app, arguments, "qelmo-cli: sim: ")) {
        return *code;
    }
    if (auto problem = CheckOptions(values, options)) {
        return Fail(*problem);
    }
    // The stage pointer and the runner refer into the pack's database, so the pack has to live
    // until the last run is over.
    ContentPack pack = LoadContentPack(options.content);
    if (!pack.Ok()) {
        return Fail("content " + options.content + " has errors");
    }
    GameDatabase& database = *pack.database;
    const auto* stage = dynamic_cast<const Stage*>(database.stagesById.Find(options.stage));
    if (!stage) {
        return Fail("unknown stage '" + options.stage + "'");
    }
    // Taken by non-const reference because PlaceEquipment stores positions in the entry. An entry
    // without an id is an empty slot and stays in the list, so later entries keep their slot
    // numbers.
    for (SimTeamEntry& entry : options.settings.team) {
        if (!entry.id.empty()) {
            if (auto problem = CheckCharacter(database, entry.id)) {
                return Fail(*problem);
            }
            if (auto problem = PlaceEquipment(database, entry)) {
                return Fail(*problem);
            }
        }
    }
    if (options.settings.helper) {
        if (auto problem = CheckCharacter(database, options.settings.helper->id)) {
            return Fail(*problem);
        }
    }

    if (!options.replays.empty()) {
        // The error code only keeps create_directories from throwing. What counts is whether the
        // folder exists afterwards, so one that was already there is fine.
        std::error_code error;
        std::filesystem::create_directories(options.replays, error);
        if (!std::filesystem::is_directory(options.replays)) {
            return Fail("no folder " + options.replays + " for the replays");
        }
    }
    // The hash is needed only inside replay files, so the work is skipped when none are kept.
    const ContentPackHash packHash =
        options.replays.empty() ? ContentPackHash{} : ContentPackHash::Of(options.content);

    // mkdtemp replaces the X's in place, so the string must be writable and holds the real path
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return Fail("no temporary directory for the throw-away store");
    }
    const std::filesystem::path directory = pattern;
    int code = 0;
    {
        // The enclosing block destroys the runner, whose store lies in the directory, before that
        // directory is removed. The clock starts ahead of the runner, so wallSeconds includes
        // setup and sign-in.
        const auto started = std::chrono::steady_clock::now();
        SimRunner sim(options.settings, database, directory);
        std::optional<std::string> problem = sim.SignIn();
        std::string out;
        // A failed sign-in skips the loop altogether, and a failed run or replay write ends it.
        for (int run = 0; run < options.runs && !problem; ++run) {
            problem = sim.Run(run, *stage, out);
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
            if (!problem && !options.replays.empty()) {
                // The seed must match the one SimRunner::Run derives, the first seed plus the
                // index. With --seed 7 the third run has index 2, is fought with seed 9 and is
                // kept as run-2.qreplay.
                problem = KeepReplay(
                    ReplayOf(options.settings, options.stage,
                             options.settings.seed + static_cast<std::uint64_t>(run), packHash),
                    std::filesystem::path(options.replays) /
                        ("run-" + std::to_string(run) + ".qreplay"));
            }
        }
        if (problem) {
            code = Fail(*problem);
        } else {
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Three wins in four runs give a winRate of 0.75. The time is rounded to milliseconds:
            // 1.23456 becomes 1235 / 1000 = 1.235.
            const std::string summary = Json{
                {"runs", options.runs},
                {"wins", sim.Wins()},
                {"winRate", static_cast<double>(sim.Wins()) / options.runs},
                {"meanTurns", static_cast<double>(sim.TotalTurns()) / options.runs},
                {"wallSeconds", std::round(wall * 1000) /
                                    1000}}.dump();
            std::printf("%s\n", summary.c_str());
        }
    }
    // Failed runs come through here as well, which is why the block above sets `code` instead of
    // returning.
    std::filesystem::remove_all(directory);
    return code;
}

} // namespace qelmo::cli
