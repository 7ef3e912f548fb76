// Seeded random request lines for the service console, over the starter pack and a real
// store: requests of every op with arguments of every kind and size, broken JSON and raw
// bytes. Every line gets exactly one answer line of JSON saying `ok` true or false, and the
// store stays sound. The same values fill preferences files, which must load without
// harm, keep only values in range, and read back whole and quietly once saved again.
// QELMO_FUZZ_INPUTS sets the number of lines and of files (2,000 and 500 by default).
#include "TempDirectory.hpp"
#include "app/cli/ServiceConsole.hpp"
#include "content/ContentLoader.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

namespace qelmo::cli {
namespace {

// Throws seeded random input at two parsers and checks what survives. `Generator` is the one
// source of input: `Line` builds request lines from the operation and argument names below,
// `PreferencesFile` builds whole files, and both draw their values from the same helpers. The
// first test feeds lines to one console over one store, so each request meets the state left by
// those before it, and then inspects the database through a second connection. The second test
// loads, saves and reloads one file per round. Both swap the log sink for the run and put the
// former one back at the end.
const std::vector<std::string> kOps = {
    "Register",
    "Login",
    "RegisterOrLogin",
    "GuestLogin",
    "ValidateLoginToken",
    "SetProfileName",
    "LevelUpItem",
    "EvolveItem",
    "SellItems",
    "StartStage",
    "FinishStage",
    "ReviveCharacters",
    "SelectFormation",
    "EquipItem",
    "UnEquipItem",
    "OpenLootBox",
    "GetAuthList",
    "GetItemList",
    "GetCurrencyList",
    "GetStaminaList",
    "GetFormationList",
    "SetFormation",
    "GetUnlockItemList",
    "GetClearStageList",
    "GetAvailableLootBoxList",
    "GetHelperList",
    "GetFriendList",
    "GetFriendRequestList",
    "FriendRequest",
    "FriendAccept",
    "FriendDecline",
    "FriendDelete",
    "GetServiceTime",
    "Logout",
    "SetClock",
    "AdvanceClock",
    "Seed",
    "Inspect",
    "InspectPlayer",
    "NoSuchOp",
};

// Argument names that `Request` picks from. `WellTyped` decides the kind of value by these exact
// strings, and a name it does not list gets a string from `Known`, so a new numeric or map
// argument needs a branch there too.
const std::vector<std::string> kKeys = {
    "username",      "password",       "deviceId",
    "refreshToken",  "profileName",    "itemId",
    "materials",     "items",          "stageDataId",
    "session",       "battleResult",   "deadCharacters",
    "formationName", "characterId",    "equipmentId",
    "equipPosition", "lootBoxDataId",  "packIndex",
    "position",      "targetPlayerId", "ms",
    "seed",
};

// The order of draws is part of the input: adding, removing or moving a call to `Below` changes
// everything generated after it for the same seed.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    /// One value of any kind, as a preferences member or a request argument may hold.
    Json Member() { return Value(0); }

    /// A preferences file: the three kinds with members of any value, sometimes a kind
    /// that is not an object, sometimes cut short or raw bytes.
    std::string PreferencesFile() {
        // Each kind has one chance in eight of holding an arbitrary value in place of an object.
        // Otherwise it gets 0 to 5 members, and a repeated key overwrites the earlier one.
        Json file = Json::object();
        for (const char* kind : {"ints", "floats", "texts"}) {
            if (Below(8) == 0) {
                file[kind] = Member();
                continue;
            }
            Json members = Json::object();
            for (std::size_t i = Below(6); i > 0; --i) {
                members[Below(2) == 0 ? Known() : Bytes()] = Member();
            }
            file[kind] = members;
        }
        // Strings from `Bytes` are rarely valid UTF-8, and a plain `dump` throws on those. The
        // replace handler writes U+FFFD for the bad bytes, so the text is still JSON. Truly raw
        // bytes reach the loader only through case 1 below.
        const std::string text = file.dump(-1, ' ', false, Json::error_handler_t::replace);
        switch (Below(10)) {
        case 0:
            // The cut falls anywhere from 0 to the full length, so the result can be empty or the
            // untouched file.
            return text.substr(0, Below(text.size() + 1));
        case 1:
            return Bytes();
        default:
            return text;
        }
    }

    // Eight in ten lines are whole requests, one is a request cut short and one is raw bytes.
    // `dump` without indentation escapes line breaks inside strings and `Bytes` replaces them, so
    // the result is one line whichever way it was made.
    std::string Line() {
        switch (Below(10)) {
        case 0:
            return Bytes();
        case 1: {
            std::string line = Request().dump(-1, ' ', false, Json::error_handler_t::replace);
            return line.substr(0, Below(line.size() + 1)); // cut short
        }
        default:
            return Request().dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }

private:
    // Gives 0 to bound - 1, and 0 for an empty range without using up a draw. The plain remainder
    // keeps the sequence equal across standard libraries, because the engine's output is fixed by
    // the standard while the algorithm of the library's distributions is not.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

    // Starts with 0 to 4 arguments of any kind under random names. In half the requests each known
    // name is then set, with a chance of two in three, to a value of its proper kind, replacing a
    // random one already there. One request in twenty finally loses the argument object to an
    // arbitrary value.
    Json Request() {
        Json args = Json::object();
        const std::size_t count = Below(5);
        for (std::size_t i = 0; i < count; ++i) {
            args[kKeys[Below(kKeys.size())]] = Value(0);
        }
        // Half the requests have every argument of the right kind, so they reach the rules.
        if (Below(2) == 0) {
            for (const std::string& key : kKeys) {
                if (Below(3) != 0) {
                    args[key] = WellTyped(key);
                }
            }
        }
        Json request = {{"op", kOps[Below(kOps.size())]}, {"args", args}};
        if (Below(20) == 0) {
            request["args"] = Value(0);
        }
        return request;
    }

    // Cases 9 to 11 nest, and they can be drawn only at depths 0 to 2. At depth 3 the range
    // shrinks to the scalar cases 0 to 8, which bounds the recursion to three containers inside
    // each other.
    Json Value(int depth) {
        switch (Below(depth < 3 ? 12 : 9)) {
        case 0:
            return nullptr;
        case 1:
            return Below(2) == 0;
        case 2:
            return Extreme();
        case 3:
            // The cast comes before the subtraction so the result can go below zero: draws of 0 to
            // 19 give -5 to 14. Subtracting from the unsigned draw would wrap around.
            return static_cast<std::int64_t>(Below(20)) - 5;
        case 4:
            // Spreads a 64-bit draw over about -9e9 to 9.4e9, mostly with a fraction, so both
            // whole-number checks and 32-bit ranges are hit from either side.
            return static_cast<double>(random_()) / 1e9 - 9e9;
        case 5:
            return Known();
        case 6:
            return std::string(Below(3) == 0 ? 5000 : Below(10), 'x');
        case 7:
            return Bytes();
        case 8:
            return "STAGE_1";
        case 9: {
            Json list = Json::array();
            for (std::size_t i = Below(4); i > 0; --i) {
                list.push_back(Value(depth + 1));
            }
            return list;
        }
        default: {
            Json object = Json::object();
            for (std::size_t i = Below(4); i > 0; --i) {
                object[Below(2) == 0 ? Known() : std::to_string(Below(100))] = Value(depth + 1);
            }
            return object;
        }
        }
    }

    // The right kind does not mean an acceptable value: strings come from one shared list, so an
    // item id may be a device name, and a third of the numbers are extremes. Such requests get
    // past the type checks and fail, or succeed, in the rules behind them.
    Json WellTyped(const std::string& key) {
        if (key == "refreshToken") {
            return Below(2) == 0;
        }
        if (key == "materials" || key == "items") {
            // The double braces make an object with one member, such as {"ann": 3}, because a list
            // of pairs that start with a string is read as an object.
            return Json{{Known(), static_cast<std::int64_t>(Below(5))}};
        }
        if (key == "packIndex" || key == "position" || key == "battleResult" ||
            key == "deadCharacters" || key == "ms" || key == "seed") {
            return Below(3) == 0 ? Extreme() : Json(static_cast<std::int64_t>(Below(4)));
        }
        return Known();
    }

    // Sits on the edges of the 32-bit and 64-bit signed ranges. The value one past the 32-bit
    // maximum is widened before the addition, which would overflow in 32 bits. The unsigned 64-bit
    // maximum does not fit the signed array and so has its own branch.
    Json Extreme() {
        const std::int64_t values[] = {std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max(),
                                       std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max(),
                                       std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1,
                                       -1,
                                       0};
        if (Below(8) == 0) {
            return std::numeric_limits<std::uint64_t>::max();
        }
        return values[Below(std::size(values))];
    }

    // Device names, content ids and quoted SQL fragments share one short list, so repeated draws
    // hit the same accounts and records again and text with SQL syntax lands in every string
    // argument.
    std::string Known() {
        const char* names[] = {
            "device-1",          "device-2", "ann",    "LOOTBOX_GOLD", "LOOTBOX_GEM",
            "STAGE_FORMATION_A", "STAGE_2",  "WEAPON", "' OR 1=1 --",  "\"; DROP TABLE player; --"};
        return names[Below(std::size(names))];
    }

    std::string Bytes() {
        std::string bytes(Below(64), '\0');
        for (char& c : bytes) {
            // Any of the 256 byte values may appear, NUL included. A line break would turn one
            // input into two, so it becomes a space.
            c = static_cast<char>(Below(256));
            if (c == '\n') {
                c = ' ';
            }
        }
        return bytes;
    }

    std::mt19937_64 random_;
};

TEST(ServiceConsoleFuzzTest, EveryLineGetsOneJsonAnswerAndTheStoreStaysSound) {
    const char* configured = std::getenv("QELMO_FUZZ_INPUTS");
    // Unset, zero, negative or non-numeric settings fall back to the default, since `atoi` gives 0
    // for text without a number.
    const int inputs =
        configured != nullptr && std::atoi(configured) > 0 ? std::atoi(configured) : 2000;
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    testing::TempDirectory directory;
    ContentPack pack =
        LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests" / "packs" / "starter");
    ASSERT_TRUE(pack.Ok());
    ClientState clientState;
    BasePlayerData::SetGameDatabase(pack.database.get());
    DeviceClock clock;
    // Starts from a fixed instant so that a run can be repeated. Generated SetClock and
    // AdvanceClock requests may still move the clock during the run.
    clock.Freeze(63933580800000);
    PreferencesStore preferences(directory.File("prefs.json"));
    SQLiteGameServiceSettings settings;
    settings.dbPath = directory.File("store.sqlite3");
    settings.passwordHashCost = PasswordHashCost::Minimum();
    SQLiteGameService service(*pack.database, preferences, clock, settings);
    ServiceConsole console(service, clock);

    // The seed is fixed, so input number i is the same line however many inputs are configured. A
    // failure reported at input 1500 can be reached again with any count above that.
    Generator generator(20261225);
    int failed = 0;
    int accepted = 0;
    for (int i = 0; i < inputs; ++i) {
        const std::string line = generator.Line();
        const std::string answer = console.Answer(line);
        // With exceptions off a bad answer comes back as a discarded value, not as a throw. The
        // checks below rely on their order: the type is known before `contains` is asked, and the
        // member exists before `operator[]` reads it from a const object.
        const Json parsed = Json::parse(answer, nullptr, false);
        if (answer.find('\n') != std::string::npos || parsed.is_discarded() ||
            !parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean()) {
            ADD_FAILURE() << "input " << i << ": " << line << "\n  answer: " << answer;
            // Reporting ends with the eleventh bad answer, so one broken rule does not fill the
            // output with thousands of lines. The store checks after the loop still run.
            if (++failed > 10) {
                break;
            }
        } else {
            accepted += parsed["ok"].get<bool>();
        }
    }
    std::printf("%d inputs, %d answered ok\n", inputs, accepted);
    SqliteDatabase store(settings.dbPath);
    auto integrity = store.ExecuteReader("PRAGMA integrity_check");
    ASSERT_TRUE(integrity.Read());
    EXPECT_EQ(integrity.GetString(0), "ok");
    // No sequence of purchases, level-ups and sales may leave a currency overdrawn, whatever
    // amounts were asked for.
    EXPECT_EQ(store.ExecuteScalar("SELECT COUNT(*) FROM playerCurrency WHERE amount < 0"), 0);
    Log::SetSink(previous);
}

TEST(ServiceConsoleFuzzTest, EveryPreferencesFileLoadsInRangeAndReadsBackWholeOnceSaved) {
    // Every file is saved with a sync, so a quarter of the lines' number is the default.
    const char* configured = std::getenv("QELMO_FUZZ_INPUTS");
    const int inputs =
        configured != nullptr && std::atoi(configured) > 0 ? std::atoi(configured) : 500;
    std::vector<std::string> warnings;
    const Log::Sink previous =
        Log::SetSink([&warnings](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    testing::TempDirectory directory;
    const std::string path = directory.File("prefs.json");
    Generator generator(20270104);
    int kept = 0;
    for (int i = 0; i < inputs; ++i) {
        const std::string text = generator.PreferencesFile();
        // The temporary stream is closed at the end of this statement, so the text is complete on
        // disk before the store below opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        PreferencesStore loaded(path);
        ASSERT_TRUE(loaded.Save()) << "input " << i << ": " << text;
        // Loading the damaged text may warn. Clearing here leaves just the messages of the second
        // load, which reads what `Save` wrote and has nothing to complain about.
        warnings.clear();
        const PreferencesStore again(path);
        EXPECT_TRUE(warnings.empty()) << "input " << i << ": " << text << "\n  " << warnings[0];
        // Every value kept is in range and the same after the save.
        const Json parsed = Json::parse(text, nullptr, false);
        // Text that was cut short or replaced by raw bytes usually does not parse, so there are no
        // members to compare. For those rounds the successful save and the quiet reload are the
        // whole check.
        if (!parsed.is_object()) {
            continue;
        }
        for (const auto& [kind, members] : parsed.items()) {
            if (!members.is_object()) {
                continue;
            }
            for (const auto& [key, value] : members.items()) {
                // The loader may drop a member it cannot hold, so absence is accepted here. What
                // it did keep must pass the checks below.
                if (!loaded.HasKey(key)) {
                    continue;
                }
                ++kept;
                EXPECT_TRUE(again.HasKey(key)) << "input " << i << ": " << key;
                EXPECT_TRUE(std::isfinite(loaded.GetFloat(key))) << "input " << i;
                // Both sides get the same default, so a key without a value of that kind compares
                // equal. An integer lost by the save would show as -7, which the generator does
                // not produce as an integer.
                EXPECT_EQ(again.GetInt(key, -7), loaded.GetInt(key, -7)) << "input " << i;
                EXPECT_EQ(again.GetString(key, "?"), loaded.GetString(key, "?")) << "input " << i;
            }
        }
    }
    std::printf("%d preferences files, %d values kept\n", inputs, kept);
    Log::SetSink(previous);
}

} // namespace
} // namespace qelmo::cli
