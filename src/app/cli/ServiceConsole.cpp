/*
 * Answers JSON requests with JSON, one line each, by calling the game service and keeping the
 * client caches in step with its results. Answer checks a line and passes its op and args to
 * Dispatch, which looks up a handler that the constructor registered. Most handlers read their
 * arguments and go through CallService, which merges a success into the caches before building the
 * answer. Sign-ins also load the player's lists through OnSignedIn. RunServiceCommand sets up
 * content, caches, clock and store, in that order of need, and then loops over stdin until it
 * ends.
 */
#include "app/cli/ServiceConsole.hpp"

#include "app/CommandLine.hpp"

#include "content/ContentLoader.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "platform/SaturatedInt64.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerItem.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/ClientCacheMerge.hpp"
#include "shell/GameInstance.hpp"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>

namespace qelmo::cli {

namespace {

// Deeper requests than any real one are refused before parsing, so that no input can
// exhaust the stack.
constexpr int kMaxNesting = 32;

// Used for requests the console itself refuses; failures reported by the service carry the
// service's own error key and no message.
Json BadRequestAnswer(const std::string& message) {
    return Json{{"ok", false}, {"error", "BAD_REQUEST"}, {"message", message}};
}

Json Success(Json result) {
    return Json{{"ok", true}, {"result", std::move(result)}};
}

// Scans the raw text without recursion, so the check itself needs no more stack for deeper input.
// Brackets inside quoted text do not count. The line may still be malformed, as the parser decides
// that afterwards.
bool NestsTooDeep(std::string_view line) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : line) {
        if (inText) {
            // The character after a backslash is skipped, so in "a\"{" the escaped quote does not
            // end the text and the brace after it is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            // The limit itself is allowed: 32 open brackets pass and the 33rd is refused. The
            // request object takes one level and its args another.
            if (++depth > kMaxNesting) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            // Surplus closing brackets can take the depth below zero. Such a line is not refused
            // here but fails in the parser.
            --depth;
        }
    }
    return false;
}

/// Calls one service operation and turns what its callbacks received into the answer;
/// `merge` puts a successful result into the client caches.
template <class Result, class Call, class Merge> Json CallService(Call call, Merge merge) {
    // The callbacks write to these locals by reference, so the service has to run them before the
    // call returns. Result is named by the caller because it cannot be deduced; Call and Merge
    // are.
    std::optional<Result> success;
    std::optional<std::string> error;
    call([&](const Result& result) { success = result; },
         [&](const std::string& key) { error = key; });
    // A success wins if both callbacks ran. The merge comes first, yet the answer is built from
    // the result itself and not from the caches.
    if (success) {
        merge(*success);
        return Success(ResultJson(*success));
    }
    // When neither callback ran, the answer is still an error, with the UNKNOW key in place of the
    // missing one.
    return Json{{"ok", false}, {"error", error.value_or(GameServiceErrorCode::UNKNOW)}};
}

// For operations whose result is only reported. It is generic, so one object serves different
// result types.
constexpr auto kNoMerge = [](const auto&) {};

// The limits are held as 64-bit values and passed as argument bounds, so a number can be compared
// with them before it is narrowed to 32 bits.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

} // namespace

// The handlers registered here capture this, so the console must stay where it was built for as
// long as they are used. The service and clock are held by reference and must outlive it.
ServiceConsole::ServiceConsole(SQLiteGameService& service, DeviceClock& clock)
    : service_(service), clock_(clock) {
    AddSignInOperations();
    AddServiceOperations();
    AddConsoleOperations();
}

// Bad input becomes a BAD_REQUEST answer, so the caller can go on with the next line. The compact
// dump escapes newlines inside texts, which keeps an answer on a single line.
std::string ServiceConsole::Answer(std::string_view line) {
    Json answer;
    // This has to come before the parse, since the limit is there to spare the parser.
    if (NestsTooDeep(line)) {
        answer = BadRequestAnswer("the request nests too deep");
    } else {
        // The last argument turns parse exceptions off; malformed text then comes back as a
        // discarded value, which is tested next.
        const Json request = Json::parse(line, nullptr, false);
        if (request.is_discarded()) {
            // An empty line ends up here too, so it gets an answer like any other line.
            answer = BadRequestAnswer("the line is not valid JSON");
        } else if (!request.is_object() || !request.contains("op") || !request["op"].is_string()) {
            // The order of the tests matters: the value must be an object before its keys are
            // looked up, and indexing a const object requires the key to exist.
            answer = BadRequestAnswer("a request is an object with a text \"op\"");
        } else if (request.contains("args") && !request["args"].is_object() &&
                   !request["args"].is_null()) {
            answer = BadRequestAnswer("\"args\" must be an object");
        } else {
            // A missing args and an args of null both reach the handler as an empty object, so
            // handlers can look up keys without testing the type.
            const Json args = request.value("args", Json::object());
            try {
                answer = Dispatch(request["op"].get<std::string>(),
                                  args.is_null() ? Json::object() : args);
            } catch (const BadRequest& refused) {
                // Dispatch throws this for an unknown op, and handlers throw it for arguments they
                // refuse.
                answer = BadRequestAnswer(refused.what());
            }
        }
    }
    // Stored texts are not checked for UTF-8; a broken byte must not stop the console.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The op must match a registered name exactly, including upper and lower case.
Json ServiceConsole::Dispatch(const std::string& op, const Json& args) {
    const auto handler = handlers_.find(op);
    if (handler == handlers_.end()) {
        throw BadRequest("unknown op '" + op + "'");
    }
    return handler->second(args);
}

// Runs as the merge step of the sign-in operations, so the lists are requested before the sign-in
// answer is returned.
void ServiceConsole::OnSignedIn(const PlayerResult& result) {
    // A result without a player changes nothing: the current player stays as it was and no list is
    // loaded.
    if (!result.player) {
        return;
    }
    // The player is copied because CallService still needs the result for the answer.
    Player::SetCurrentPlayer(std::make_shared<Player>(*result.player));
    // The sign-in operation has already stored the sign-in on the device.
    const auto failed = [](const std::string& error) {
        Log::Warning("Loading the player's records failed: " + error);
    };
    // These use the same merges as the list operations of the same names. A list that fails is
    // only logged: the others are still requested, and the sign-in is still answered as a success.
    service_.GetAuthList(GameInstance::OnGameServiceAuthListResult, failed);
    service_.GetCurrencyList(GameInstance::OnGameServiceCurrencyListResult, failed);
    service_.GetFormationList(GameInstance::OnGameServiceFormationListResult, failed);
    service_.GetItemList(GameInstance::OnGameServiceItemListResult, failed);
    service_.GetStaminaList(GameInstance::OnGameServiceStaminaListResult, failed);
    service_.GetUnlockItemList(GameInstance::OnGameServiceUnlockItemListResult, failed);
    service_.GetClearStageList(GameInstance::OnGameServiceClearStageListResult, failed);
    service_.GetAvailableLootBoxList(GameInstance::OnGameServiceAvailableLootBoxListResult, failed);
}

void ServiceConsole::AddSignInOperations() {
    // Handlers outlive this function, so they capture this small callable by value; a reference to
    // it would dangle.
    const auto signIn = [this](const PlayerResult& result) { OnSignedIn(result); };
    // Registering merges nothing, so the console's current player stays as it was.
    // RegisterOrLogin, in contrast, runs the sign-in merge.
    handlers_["Register"] = [this](const Json& args) {
        const std::string username = TextArgument(args, "username");
        const std::string password = TextArgument(args, "password");
        return CallService<PlayerResult>(
            [&](auto ok, auto fail) { service_.Register(username, password, ok, fail); }, kNoMerge);
    };
    handlers_["Login"] = [this, signIn](const Json& args) {
        const std::string username = TextArgument(args, "username");
        const std::string password = TextArgument(args, "password");
        return CallService<PlayerResult>(
            [&](auto ok, auto fail) { service_.Login(username, password, ok, fail); }, signIn);
    };
    handlers_["RegisterOrLogin"] = [this, signIn](const Json& args) {
        const std::string username = TextArgument(args, "username");
        const std::string password = TextArgument(args, "password");
        return CallService<PlayerResult>(
            [&](auto ok, auto fail) { service_.RegisterOrLogin(username, password, ok, fail); },
            signIn);
    };
    handlers_["GuestLogin"] = [this, signIn](const Json& args) {
        const std::string deviceId = TextArgument(args, "deviceId");
        return CallService<PlayerResult>(
            [&](auto ok, auto fail) { service_.GuestLogin(deviceId, ok, fail); }, signIn);
    };
    // Takes no user name or password: the request carries only the flag, which is passed on to the
    // service.
    handlers_["ValidateLoginToken"] = [this, signIn](const Json& args) {
        const bool refreshToken = BoolArgument(args, "refreshToken");
        return CallService<PlayerResult>(
            [&](auto ok, auto fail) { service_.ValidateLoginToken(refreshToken, ok, fail); },
            signIn);
    };
    // Merges through the profile name callback and not through OnSignedIn, so the player's lists
    // are not loaded again.
    handlers_["SetProfileName"] = [this](const Json& args) {
        const std::string profileName = TextArgument(args, "profileName");
        return CallService<PlayerResult>(
            [&](auto ok, auto fail) { service_.SetProfileName(profileName, ok, fail); },
            GameInstance::OnGameServiceSetProfileNameResult);
    };
    // Logout reports by its return value and has no callbacks, so the answer is built here without
    // CallService. Success carries an empty object as its result.
    handlers_["Logout"] = [this](const Json&) {
        if (!service_.Logout()) {
            return Json{{"ok", false}, {"error", GameServiceErrorCode::STORE_FAILED}};
        }
        return Success(Json::object());
    };
    handlers_["DeleteAccount"] = [this](const Json&) {
        return CallService<GameServiceResult>(
            [&](auto ok, auto fail) { service_.DeleteAccount(ok, fail); }, kNoMerge);
    };
}

// Item changes share one merge, OnGameServiceItemResult, whether they level, evolve, sell, equip
// or open boxes. A new operation needs a handler whose Result type matches the service's callback
// and a merge that accepts it.
void ServiceConsole::AddServiceOperations() {
    handlers_["LevelUpItem"] = [this](const Json& args) {
        const std::string itemId = TextArgument(args, "itemId");
        // The arguments are read before CallService starts, so a refused argument throws while the
        // service is still untouched.
        const ItemAmounts materials = ItemAmountsArgument(args, "materials");
        return CallService<ItemResult>(
            [&](auto ok, auto fail) { service_.LevelUpItem(itemId, materials, ok, fail); },
            GameInstance::OnGameServiceItemResult);
    };
    handlers_["EvolveItem"] = [this](const Json& args) {
        const std::string itemId = TextArgument(args, "itemId");
        const ItemAmounts materials = ItemAmountsArgument(args, "materials");
        return CallService<ItemResult>(
            [&](auto ok, auto fail) { service_.EvolveItem(itemId, materials, ok, fail); },
            GameInstance::OnGameServiceItemResult);
    };
    handlers_["SellItems"] = [this](const Json& args) {
        const ItemAmounts items = ItemAmountsArgument(args, "items");
        return CallService<ItemResult>(
            [&](auto ok, auto fail) { service_.SellItems(items, ok, fail); },
            GameInstance::OnGameServiceItemResult);
    };
    handlers_["EquipItem"] = [this](const Json& args) {
        const std::string characterId = TextArgument(args, "characterId");
        const std::string equipmentId = TextArgument(args, "equipmentId");
        const std::string equipPosition = TextArgument(args, "equipPosition");
        return CallService<ItemResult>(
            [&](auto ok, auto fail) {
                service_.EquipItem(characterId, equipmentId, equipPosition, ok, fail);
            },
            GameInstance::OnGameServiceItemResult);
    };
    handlers_["UnEquipItem"] = [this](const Json& args) {
        const std::string equipmentId = TextArgument(args, "equipmentId");
        return CallService<ItemResult>(
            [&](auto ok, auto fail) { service_.UnEquipItem(equipmentId, ok, fail); },
            GameInstance::OnGameServiceItemResult);
    };
    handlers_["OpenLootBox"] = [this](const Json& args) {
        const std::string lootBoxDataId = TextArgument(args, "lootBoxDataId");
        // The bounds are those of the type cast to. Negative indexes lie within them, so judging
        // the index is left to the service.
        const auto packIndex =
            static_cast<std::int32_t>(IntegerArgument(args, "packIndex", kInt32Min, kInt32Max));
        return CallService<ItemResult>(
            [&](auto ok, auto fail) { service_.OpenLootBox(lootBoxDataId, packIndex, ok, fail); },
            GameInstance::OnGameServiceItemResult);
    };
    handlers_["StartStage"] = [this](const Json& args) {
        const std::string stageDataId = TextArgument(args, "stageDataId");
        return CallService<StartStageResult>(
            [&](auto ok, auto fail) { service_.StartStage(stageDataId, ok, fail); },
            GameInstance::OnGameServiceStartStageResult);
    };
    handlers_["FinishStage"] = [this](const Json& args) {
        const std::string session = TextArgument(args, "session");
        // This value is unsigned and 16 bits wide, so its bounds are 0 to 65535, unlike the signed
        // 32-bit count of dead characters below.
        const auto battleResult = static_cast<std::uint16_t>(
            IntegerArgument(args, "battleResult", 0, std::numeric_limits<std::uint16_t>::max()));
        const auto deadCharacters = static_cast<std::int32_t>(
            IntegerArgument(args, "deadCharacters", kInt32Min, kInt32Max));
        return CallService<FinishStageResult>(
            [&](auto ok, auto fail) {
                service_.FinishStage(session, battleResult, deadCharacters, ok, fail);
            },
            GameInstance::OnGameServiceFinishStageResult);
    };
    // Needs no arguments; what comes back is a currency result, so the merge concerns currencies
    // and not items.
    handlers_["ReviveCharacters"] = [this](const Json&) {
        return CallService<CurrencyResult>(
            [&](auto ok, auto fail) { service_.ReviveCharacters(ok, fail); },
            [](const CurrencyResult& result) { MergeCurrencyResult(result); });
    };
    handlers_["SelectFormation"] = [this](const Json& args) {
        const std::string formationName = TextArgument(args, "formationName");
        return CallService<PlayerResult>(
            [&](auto ok, auto fail) { service_.SelectFormation(formationName, ok, fail); },
            MergeSelectFormationResult);
    };
    // Setting a position answers with a formation list, which goes through the same merge as
    // GetFormationList.
    handlers_["SetFormation"] = [this](const Json& args) {
        const std::string characterId = TextArgument(args, "characterId");
        const std::string formationName = TextArgument(args, "formationName");
        const auto position =
            static_cast<std::int32_t>(IntegerArgument(args, "position", kInt32Min, kInt32Max));
        return CallService<FormationListResult>(
            [&](auto ok, auto fail) {
                service_.SetFormation(characterId, formationName, position, ok, fail);
            },
            GameInstance::OnGameServiceFormationListResult);
    };

// The argument-free operations: a call and the merge of its result.
#define QELMO_LIST_OPERATION(Name, ResultType, Merge)                                              \
    handlers_[#Name] = [this](const Json&) {                                                       \
        return CallService<ResultType>([&](auto ok, auto fail) { service_.Name(ok, fail); },       \
                                       Merge);                                                     \
    }
    // The macro uses the name twice, as the op text and as the service method, so the two cannot
    // drift apart. GetAuthList here registers "GetAuthList" and calls service_.GetAuthList.
    QELMO_LIST_OPERATION(GetAuthList, AuthListResult, GameInstance::OnGameServiceAuthListResult);
    QELMO_LIST_OPERATION(GetItemList, ItemListResult, GameInstance::OnGameServiceItemListResult);
    QELMO_LIST_OPERATION(GetCurrencyList, CurrencyListResult,
                         GameInstance::OnGameServiceCurrencyListResult);
    QELMO_LIST_OPERATION(GetStaminaList, StaminaListResult,
                         GameInstance::OnGameServiceStaminaListResult);
    QELMO_LIST_OPERATION(GetFormationList, FormationListResult,
                         GameInstance::OnGameServiceFormationListResult);
    QELMO_LIST_OPERATION(GetUnlockItemList, UnlockItemListResult,
                         GameInstance::OnGameServiceUnlockItemListResult);
    QELMO_LIST_OPERATION(GetClearStageList, ClearStageListResult,
                         GameInstance::OnGameServiceClearStageListResult);
    QELMO_LIST_OPERATION(GetAvailableLootBoxList, AvailableLootBoxListResult,
                         GameInstance::OnGameServiceAvailableLootBoxListResult);
    // The pull list and the three friend lists are reported without being merged into the client
    // caches.
    QELMO_LIST_OPERATION(GetLootBoxPullList, LootBoxPullListResult, kNoMerge);
    QELMO_LIST_OPERATION(GetHelperList, FriendListResult, kNoMerge);
    QELMO_LIST_OPERATION(GetFriendList, FriendListResult, kNoMerge);
    QELMO_LIST_OPERATION(GetFriendRequestList, FriendListResult, kNoMerge);
#undef QELMO_LIST_OPERATION

// These four differ only in the method called. Each takes the other player's id and merges
// nothing, so an updated friend list has to be asked for separately.
#define QELMO_FRIEND_OPERATION(Name)                                                               \
    handlers_[#Name] = [this](const Json& args) {                                                  \
        const std::string targetPlayerId = TextArgument(args, "targetPlayerId");                   \
        return CallService<GameServiceResult>(                                                     \
            [&](auto ok, auto fail) { service_.Name(targetPlayerId, ok, fail); }, kNoMerge);       \
    }
    QELMO_FRIEND_OPERATION(FriendRequest);
    QELMO_FRIEND_OPERATION(FriendAccept);
    QELMO_FRIEND_OPERATION(FriendDecline);
    QELMO_FRIEND_OPERATION(FriendDelete);
#undef QELMO_FRIEND_OPERATION

    // The first call hands back nothing that is used here; the time is put together afterwards
    // from the device time and the service's offset.
    handlers_["GetServiceTime"] = [this](const Json&) {
        service_.GetServiceTime();
        ServiceTimeResult result;
        result.serviceTime =
            SaturatedAdd(service_.DeviceServiceTime(), service_.ServiceTimeOffset());
        return Success(ResultJson(result));
    };
}

// These operations steer or look into the console's own process. They bypass CallService, since no
// service callbacks are involved.
void ServiceConsole::AddConsoleOperations() {
    handlers_["SetClock"] = [this](const Json& args) {
        // Null is a meaningful value here, so a missing key is refused on its own; otherwise a
        // forgotten "ms" could pass for a request to unfreeze.
        if (!args.contains("ms")) {
            throw BadRequest("SetClock needs \"ms\": a whole number or null");
        }
        // The test is whether there is a number, not whether it is nonzero: 0 freezes the clock at
        // 0, while null lets it run again.
        if (const auto ms = NullableIntegerArgument(args, "ms")) {
            clock_.Freeze(*ms);
        } else {
            clock_.Unfreeze();
        }
        return Json{{"ok", true}};
    };
    handlers_["AdvanceClock"] = [this](const Json& args) {
        const auto ms = NullableIntegerArgument(args, "ms");
        // Unlike in SetClock, null has no meaning here and is refused. An "ms" of 0 is accepted.
        if (!ms) {
            throw BadRequest("AdvanceClock needs \"ms\": a whole number");
        }
        clock_.Advance(*ms);
        return Json{{"ok", true}};
    };
    handlers_["Seed"] = [this](const Json& args) {
        // The range of --seed: any whole number from 0 to 2^64 - 1.
        const auto seed = args.find("seed");
        // The parser marks a whole number without a minus sign as unsigned, so 7 passes while -1,
        // 7.0 and "7" are refused. 2^64 no longer fits, is read as a floating-point number and is
        // refused as well.
        if (seed == args.end() || !seed->is_number_unsigned()) {
            throw BadRequest("Seed needs \"seed\": a whole number of 0 or more");
        }
        // Read as unsigned because the upper half of the range does not fit a signed 64-bit
        // number.
        service_.Seed(seed->get<std::uint64_t>());
        return Json{{"ok", true}};
    };
    // Looks in the client cache and not in the store, so the item must have got there through an
    // earlier sign-in or merge. The lookup is static, hence no capture of this.
    handlers_["Inspect"] = [](const Json& args) {
        const std::string itemId = TextArgument(args, "itemId");
        const auto item = PlayerItem::FindData(itemId);
        if (!item) {
            throw BadRequest("no cached item '" + itemId + "'");
        }
        return Success(InspectJson(*item));
    };
    // Shows the client's current player, which OnSignedIn sets, so it answers with a refusal until
    // a sign-in has succeeded.
    handlers_["InspectPlayer"] = [](const Json&) {
        const auto player = Player::CurrentPlayer();
        if (!player) {
            throw BadRequest("nobody is signed in");
        }
        return Success(InspectPlayerJson(*player));
    };
}

namespace {

constexpr const char* kUsage =
    "usage: qelmo-cli service --content DIR --db FILE --prefs FILE [--seed N]";

// Writes to stderr so that stdout carries nothing but answers, and returns the exit code for the
// caller to pass on.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "qelmo-cli service: %s (%s)\n", message.c_str(), kUsage);
    return 1;
}

// Empty text stands for an option that was not given. The seed is optional instead, because 0 is a
// valid seed and must differ from none.
struct ServiceOptions {
    std::string content;
    std::string db;
    std::string prefs;
    std::optional<std::uint64_t> seed;
};

// Checked after the parse, so that each problem keeps its own message.
std::optional<std::string> CheckOptions(const ServiceOptions& options,
                                        const std::optional<std::string>& seedText,
                                        std::optional<std::uint64_t>& seed) {
    // Without --seed this block is skipped and the seed stays unset.
    if (seedText) {
        std::uint64_t value = 0;
        const auto [end, error] =
            std::from_chars(seedText->data(), seedText->data() + seedText->size(), value);
        // Both tests are needed: "12x" converts without an error but stops at the x, while "-1",
        // empty text and 18446744073709551616, which is 2^64, report an error.
        if (error != std::errc() || end != seedText->data() + seedText->size()) {
            return "--seed needs a whole number of 0 or more";
        }
        seed = value;
    }
    // An option given with empty text is treated like a missing one.
    if (options.content.empty() || options.db.empty() || options.prefs.empty()) {
        return std::string("--content, --db and --prefs are required");
    }
    return std::nullopt;
}

} // namespace

int RunServiceCommand(std::span<const std::string_view> arguments) {
    ServiceOptions options;
    // Kept as text so that CheckOptions does the conversion and words the error itself.
    std::optional<std::string> seedText;
    const auto app = MakeCommandLine("A JSON-lines console over the game service: one request "
                                     "per line on stdin, one answer per line on stdout.",
                                     "qelmo-cli service");
    app->add_option("--content", options.content, "the content pack's directory");
    app->add_option("--db", options.db, "the player store file (created when missing)");
    app->add_option("--prefs", options.prefs, "the preferences file (created when missing)");
    app->add_option("--seed", seedText, "seeds the service's random draws (0 to 2^64 - 1)");
    if (auto code = ParseCommandLine(*app, arguments, "qelmo-cli service: ")) {
        return *code;
    }
    // The seed is passed a second time as the place to write to; it is set only when the whole
    // text converted.
    if (const auto problem = CheckOptions(options, seedText, options.seed)) {
        return UsageError(*problem);
    }
    const ContentPack pack = LoadContentPack(options.content);
    if (!pack.Ok()) {
        return UsageError("the content pack " + options.content + " has errors");
    }
    // The console is a client of the service: its caches and signed-in player live here.
    ClientState clientState;
    // Only a pointer is handed over. The pack is declared before the caches, the service and the
    // console, so it is destroyed after them.
    BasePlayerData::SetGameDatabase(pack.database.get());
    PreferencesStore preferences(options.prefs);
    DeviceClock clock;
    SQLiteGameServiceSettings settings;
    settings.dbPath = options.db;
    // Declared outside the try block so that the service outlives it; an exception from opening
    // the store becomes a message and exit code 1.
    std::optional<SQLiteGameService> service;
    try {
        service.emplace(*pack.database, preferences, clock, settings);
    } catch (const std::exception& failure) {
        return UsageError(std::string("cannot open the player store: ") + failure.what());
    }
    // Seeding comes before the first request is read, so it covers the draws of the whole session.
    // Without a seed the service is left as it was built.
    if (options.seed) {
        service->Seed(*options.seed);
    }
    ServiceConsole console(*service, clock);
    std::string line;
    // The loop ends with the input, and a last line without a newline is still answered. A
    // carriage return left at a line's end is whitespace to JSON.
    while (std::getline(std::cin, line)) {
        const std::string answer = console.Answer(line);
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        std::fputc('\n', stdout);
        // Output to a pipe is buffered in blocks, so without this flush a client waiting for its
        // answer before sending the next request would wait forever.
        std::fflush(stdout);
    }
    // Refused or failed requests do not change the exit code; they are reported in their answers.
    return 0;
}

} // namespace qelmo::cli
