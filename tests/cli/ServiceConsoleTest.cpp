// The service console driven line by line in-process over the default content pack and a
// real store file, and once as an outside program: a second run resumes the sign-in.
#include "app/cli/ServiceConsole.hpp"
#include "TempDirectory.hpp"
#include "content/ContentLoader.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "shell/GameInstance.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <unistd.h>

namespace qelmo::cli {
namespace {

namespace fs = std::filesystem;

// Sends request lines to a `ServiceConsole` and compares each answer with three other places: the
// client caches reached through static accessors, the preferences and the rows of the store file.
// The fixture builds the chain from content pack through client state, preferences, clock and
// service to console, and takes it down from the console end. Most tests sign in as a guest first,
// because the item, stage and currency requests work on the signed-in player. The last tests start
// the command-line program through a shell and read its output, its log and its exit status.
constexpr std::int64_t kStartTime = 63933580800000; // 2026-12-23 00:00

// The test framework makes a new fixture for each test, so every test begins with its own
// directory, an empty store and nobody signed in, and tests can run in any order.
class ServiceConsoleTest : public ::testing::Test {
protected:
    // The steps depend on each other: the silent sink goes in before anything can log, the pack
    // must be loaded before `ClearCaches` passes on its database, and `Open` builds the service on
    // that same database.
    ServiceConsoleTest() {
        previousSink_ = Log::SetSink([](LogLevel, std::string_view) {});
        pack_ = LoadContentPack(fs::path(QELMO_SOURCE_DIR) / "tests" / "packs" / "starter");
        EXPECT_TRUE(pack_.Ok());
        ClearCaches();
        Open("store.sqlite3");
    }
    void ClearCaches() {
        // The old state is destroyed before the new one is built. A plain assignment would
        // construct the second while the first still existed.
        clientState_.reset();
        clientState_ = std::make_unique<ClientState>();
        // Repeated for each new state, so cached records resolve their definitions against this
        // fixture's pack.
        BasePlayerData::SetGameDatabase(pack_.database.get());
    }

    ~ServiceConsoleTest() override {
        // The console goes before the service it was built on, and both go before the client
        // state. The preferences, clock, pack and directory are released after this body, as
        // members, and so outlive all three.
        console_.reset();
        service_.reset();
        clientState_.reset();
        Log::SetSink(previousSink_);
    }

    // Puts a new service and console on the named store, as a restart of the device would: the
    // preferences are read again from the same file and the clock returns to the start time. The
    // client caches are left alone, so a test that wants those empty too calls `ClearCaches`.
    void Open(const std::string& storeName) {
        console_.reset();
        service_.reset();
        // Assigning here destroys the previous preferences, which is why the console and service
        // built on them are dropped first.
        preferences_ =
            std::make_unique<PreferencesStore>((directory_.Path() / "prefs.json").string());
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory_.Path() / storeName).string();
        settings.passwordHashCost = PasswordHashCost::Minimum();
        clock_.Freeze(kStartTime);
        service_ =
            std::make_unique<SQLiteGameService>(*pack_.database, *preferences_, clock_, settings);
        console_ = std::make_unique<ServiceConsole>(*service_, clock_);
    }

    // Checks the one-line rule on each answer the in-process tests see. An answer that is not JSON
    // makes `parse` throw, which fails the test.
    Json Ask(const std::string& line) {
        const std::string answer = console_->Answer(line);
        EXPECT_EQ(answer.find('\n'), std::string::npos);
        return Json::parse(answer);
    }
    // A braced argument such as {{"deviceId", "device-1"}} turns into a JSON object, because each
    // element is a pair that starts with a string. No arguments must be written as
    // `Json::object()`.
    Json Ask(const char* op, const Json& args) {
        return Ask(Json{{"op", op}, {"args", args}}.dump());
    }
    /// The id of the signed-in player's cached item of that definition.
    std::string CachedItemId(const std::string& dataId) {
        // Takes the first match in the cache's own order, so the result is definite only for a
        // definition the player holds once.
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == dataId) {
                return id;
            }
        }
        // The failure is recorded but does not stop the test, which goes on with an id that
        // matches no item.
        ADD_FAILURE() << "no cached " << dataId;
        return {};
    }
    // Reads through its own connection, so it sees what was committed and not what the service
    // merely holds in memory. It looks at store.sqlite3 whatever name was last given to `Open`.
    // The table name is joined into the text because SQL cannot bind one as a parameter.
    std::int64_t CountRows(const char* table) {
        SqliteDatabase reader((directory_.Path() / "store.sqlite3").string());
        return reader.ExecuteScalar(std::string("SELECT COUNT(*) FROM ") + table);
    }

    // The console's client state; `ClearCaches` replaces it, as a fresh start of the client.
    std::unique_ptr<ClientState> clientState_;
    // Declared before the pack, preferences, service and console, and therefore destroyed after
    // them, so files opened in the directory are closed first.
    qelmo::testing::TempDirectory directory_;
    ContentPack pack_;
    DeviceClock clock_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<SQLiteGameService> service_;
    std::unique_ptr<ServiceConsole> console_;
    Log::Sink previousSink_;
};

TEST_F(ServiceConsoleTest, LinesItCannotTakeAreRefusedWithoutCallingAnything) {
    // Broken JSON comes first, then JSON of the wrong shape, then arguments of the wrong kind or
    // just out of range. For example, 4294967296 is 2^32 and too large for a 32-bit index, and
    // 18446744073709551616 is 2^64, one more than a 64-bit seed can hold. The 100,000 nested
    // brackets test that depth alone cannot bring the console down.
    const std::vector<std::string> lines = {
        "",
        "not json",
        R"({"op": "GuestLogin", "args": {"deviceId": "d")",
        R"(["GuestLogin"])",
        R"({"args": {"deviceId": "d"}})",
        R"({"op": 7})",
        R"({"op": "NoSuchOp"})",
        R"({"op": "GuestLogin", "args": "d"})",
        R"({"op": "GuestLogin", "args": {"deviceId": 5}})",
        R"({"op": "Register", "args": {"username": "u", "password": null, "x": 1, "username": []}})",
        R"({"op": "ValidateLoginToken", "args": {"refreshToken": "yes"}})",
        R"({"op": "OpenLootBox", "args": {"lootBoxDataId": "L", "packIndex": 1.5}})",
        R"({"op": "OpenLootBox", "args": {"lootBoxDataId": "L", "packIndex": 4294967296}})",
        R"({"op": "FinishStage", "args": {"session": "s", "battleResult": -1}})",
        R"({"op": "FinishStage", "args": {"session": "s", "battleResult": 65536}})",
        R"({"op": "SellItems", "args": {"items": ["a"]}})",
        R"({"op": "SellItems", "args": {"items": {"a": "2"}}})",
        R"({"op": "SetClock", "args": {}})",
        R"({"op": "SetClock", "args": {"ms": "soon"}})",
        R"({"op": "Seed", "args": {"seed": -3}})",
        R"({"op": "Seed", "args": {"seed": 18446744073709551616}})",
        R"({"op": "Seed", "args": {"seed": "7"}})",
        R"({"op": "Inspect", "args": {"itemId": "none"}})",
        R"({"op": "InspectPlayer"})",
        std::string(100000, '[') + std::string(100000, ']'),
        "{\"op\": \"GuestLogin\", \"args\": {\"deviceId\": \"\xff\xfe\"}}",
    };
    for (const std::string& line : lines) {
        // Trims the label, since the bracket line alone is 200,000 characters long.
        SCOPED_TRACE(line.substr(0, 80));
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_EQ(answer["error"], "BAD_REQUEST");
        EXPECT_TRUE(answer["message"].is_string());
    }
    // Several of the lines name sign-in operations, so empty tables show that refusal came before
    // any account was written.
    EXPECT_EQ(CountRows("player"), 0);
    EXPECT_EQ(CountRows("playerAuth"), 0);
}

TEST_F(ServiceConsoleTest, RuleFailuresAnswerWithTheErrorKey) {
    // A missing argument is not a malformed request: it reaches the rule and fails there. The
    // comparison covers the whole answer, so a rule failure carries just the key and no `message`,
    // unlike the refusals above.
    EXPECT_EQ(Ask("GuestLogin", Json::object()),
              (Json{{"ok", false}, {"error", "ERROR_EMPTY_USERNAME_OR_PASSWORD"}}));
    EXPECT_EQ(Ask("GetItemList", Json::object()),
              (Json{{"ok", false}, {"error", "ERROR_INVALID_LOGIN_TOKEN"}}));
}

TEST_F(ServiceConsoleTest, SignInLoadsTheEightListsIntoTheCaches) {
    const Json answer = Ask("GuestLogin", {{"deviceId", "device-1"}});
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    const Json& player = answer["result"]["player"];
    const std::vector<std::string> keys = {"id",
                                           "profileName",
                                           "loginToken",
                                           "exp",
                                           "selectedFormation",
                                           "mainCharacter",
                                           "mainCharacterExp"};
    // The members are collected in the order they are written, so the comparison below fixes their
    // order as well as their names.
    std::vector<std::string> seen;
    for (const auto& [key, value] : player.items()) {
        seen.push_back(key);
    }
    EXPECT_EQ(seen, keys);

    // Stops the test here when nobody is signed in, because the next lines dereference the player.
    ASSERT_NE(Player::CurrentPlayer(), nullptr);
    EXPECT_EQ(Player::CurrentPlayer()->id, player["id"]);
    EXPECT_EQ(preferences_->GetString("PLAYER_ID"), player["id"]);
    EXPECT_EQ(preferences_->GetString("LOGIN_TOKEN"), player["loginToken"]);
    const Json items = Ask("GetItemList", Json::object());
    // The list request and the cache are filled on separate paths, so equal sizes show that the
    // sign-in loaded the same items a later request reports.
    EXPECT_EQ(PlayerItem::DataMap().size(), items["result"]["list"].size());
    EXPECT_FALSE(PlayerItem::DataMap().empty());
    EXPECT_EQ(PlayerCurrency::DataMap().size(), 2u);
    EXPECT_FALSE(PlayerFormation::DataMap().empty());
    EXPECT_FALSE(PlayerUnlockItem::DataMap().empty());
    EXPECT_EQ(PlayerAuth::DataMap().size(), 1u);
    EXPECT_EQ(PlayerAuth::DataMap().begin()->second->password, "");
    ASSERT_NE(PlayerStamina::StageStamina(), nullptr);
    // A new guest starts with 20 stamina. Later tests count on it: one start of STAGE_1 leaves 15.
    EXPECT_EQ(PlayerStamina::StageStamina()->amount, 20);
    EXPECT_EQ(GameInstance::AvailableLootBoxes(),
              (std::vector<std::string>{"LOOTBOX_GOLD", "LOOTBOX_GEM"}));

    // A composite id comes first in a record.
    const Json currencies = Ask("GetCurrencyList", Json::object());
    // The id is derived from two other members, the player's id and the definition's id joined by
    // an underscore, and is still written before them.
    EXPECT_EQ(currencies["result"]["list"][0].begin().key(), "id");
    EXPECT_EQ(currencies["result"]["list"][0]["id"],
              player["id"].get<std::string>() + "_" +
                  currencies["result"]["list"][0]["dataId"].get<std::string>());
}

TEST_F(ServiceConsoleTest, RegisterAloneDoesNotSignIn) {
    // Registering creates the account and answers ok, but leaves the caches and the stored sign-in
    // untouched. The Login below, with the same credentials, is what fills them.
    const Json answer = Ask("Register", {{"username", "ann"}, {"password", "pw"}});
    ASSERT_EQ(answer["ok"], true);
    EXPECT_EQ(Player::CurrentPlayer(), nullptr);
    EXPECT_EQ(preferences_->GetString("PLAYER_ID"), "");
    EXPECT_EQ(Ask("Login", {{"username", "ann"}, {"password", "pw"}})["ok"], true);
    EXPECT_NE(Player::CurrentPlayer(), nullptr);
}

TEST_F(ServiceConsoleTest, LaterResultsAreMergedIntoTheCaches) {
    ASSERT_EQ(Ask("GuestLogin", {{"deviceId", "device-1"}})["ok"], true);
    ASSERT_EQ(Ask("SetProfileName", {{"profileName", "Kai"}})["ok"], true);
    EXPECT_EQ(Player::CurrentPlayer()->profileName, "Kai");

    const Json started = Ask("StartStage", {{"stageDataId", "STAGE_1"}});
    // The cache is compared only when the stage could be started.
    // `EveryResultIsMergedIntoTheCachesAsTheGameMergesIt` requires success for this request and
    // for the loot box below.
    if (started["ok"] == true) {
        const auto cached = PlayerStamina::StageStamina();
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->amount, started["result"]["stamina"]["amount"]);
    }
    const Json opened = Ask("OpenLootBox", {{"lootBoxDataId", "LOOTBOX_GOLD"}, {"packIndex", 0}});
    if (opened["ok"] == true) {
        // This box is paid in soft currency, so the first updated currency must be the record the
        // cache gives as `SoftCurrency`.
        EXPECT_EQ(PlayerCurrency::SoftCurrency()->amount,
                  opened["result"]["updateCurrencies"][0]["amount"]);
        for (const Json& item : opened["result"]["updateItems"]) {
            EXPECT_EQ(PlayerItem::FindData(item["id"])->amount, item["amount"]);
        }
    }

    // Signing out empties the caches and also ends the stored sign-in, which is why the validation
    // that follows has no valid token to resume with.
    ASSERT_EQ(Ask("Logout", Json::object())["ok"], true);
    EXPECT_EQ(Player::CurrentPlayer(), nullptr);
    EXPECT_TRUE(PlayerItem::DataMap().empty());
    EXPECT_EQ(Ask("ValidateLoginToken", Json::object())["error"], "ERROR_INVALID_LOGIN_TOKEN");
}

// Gives the names in the order the object holds them, so callers comparing with a list check the
// order of the answer too.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Every record an answer reports must be the one the client caches hold afterwards: the
// last occurrence of an item wins, deleted items are gone.
void ExpectCachesHoldTheAnswer(const Json& result) {
    // Keyed by id and filled from the created items first, then the updated ones, so a later
    // record replaces an earlier one. An item created with amount 1 and then updated to 3 in the
    // same answer is expected in the cache with 3.
    std::map<std::string, Json> items;
    for (const char* list : {"createItems", "updateItems"}) {
        // Operations report different sets of lists, and the empty default lets one helper serve
        // them all: a list the answer does not have is simply not checked.
        for (const Json& item : result.value(list, Json::array())) {
            items[item["id"].get<std::string>()] = item;
        }
    }
    for (const auto& [id, item] : items) {
        const auto cached = PlayerItem::FindData(id);
        // A fatal assertion leaves only this helper, so the caller still goes on to its own check.
        // It also requires the helper to return void.
        ASSERT_NE(cached, nullptr) << id;
        // Compares the whole record and not just the amount, so a member the merge forgot to copy
        // is noticed.
        EXPECT_EQ(ToJson(*cached), item);
    }
    for (const Json& id : result.value("deleteItemIds", Json::array())) {
        EXPECT_EQ(PlayerItem::FindData(id.get<std::string>()), nullptr) << id;
    }
    for (const Json& currency : result.value("updateCurrencies", Json::array())) {
        const auto cached = PlayerCurrency::FindData(currency["id"].get<std::string>());
        ASSERT_NE(cached, nullptr) << currency;
        EXPECT_EQ(ToJson(*cached), currency);
    }
    // Two forms of absence are let through: operations that have no such member at all, and those
    // that answer null because nothing changed, as a lost stage does. The stamina and the cleared
    // stage below follow the same rule.
    if (result.contains("player") && !result["player"].is_null()) {
        ASSERT_NE(Player::CurrentPlayer(), nullptr);
        EXPECT_EQ(ToJson(*Player::CurrentPlayer()), result["player"]);
    }
    if (result.contains("stamina") && !result["stamina"].is_null()) {
        const auto cached = PlayerStamina::FindData(result["stamina"]["id"].get<std::string>());
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(ToJson(*cached), result["stamina"]);
    }
    if (result.contains("clearStage") && !result["clearStage"].is_null()) {
        const auto cached =
            PlayerClearStage::FindData(result["clearStage"]["id"].get<std::string>());
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(ToJson(*cached), result["clearStage"]);
    }
}

TEST_F(ServiceConsoleTest, EveryResultIsMergedIntoTheCachesAsTheGameMergesIt) {
    ASSERT_EQ(Ask("GuestLogin", {{"deviceId", "device-1"}})["ok"], true);
    // The ids are generated per store, so they are looked up once after the sign-in. The steps
    // capture them by reference and use them throughout.
    const std::string knight = CachedItemId("CHAR_KNIGHT");
    const std::string archer = CachedItemId("CHAR_ARCHER");
    const std::string sword = CachedItemId("EQUIP_SWORD");
    const std::string ore = CachedItemId("MAT_ORE");
    std::string session;
    // The arguments are a function and not a value because some are known only while the steps
    // run: `session` is filled by the check of StartStage and read when FinishStage builds its
    // request.
    struct Step {
        const char* op;
        std::function<Json()> args;
        std::function<void(const Json& result)> check;
    };
    // The order matters, since each step starts from what the previous ones left behind. The sword
    // is equipped before it is taken off, the ore is spent before the rest is sold, and the stage
    // is started before it is finished.
    const std::vector<Step> steps = {
        {"EquipItem",
         [&] {
             return Json{
                 {"characterId", knight}, {"equipmentId", sword}, {"equipPosition", "WEAPON"}};
         },
         [&](const Json&) {
             // The wearer is worked out from the cached records, so this fails if the answer was
             // merged into the sword but not where the link is kept.
             EXPECT_EQ(PlayerItem::FindData(sword)->EquippedByItem()->id, knight);
         }},
        {"UnEquipItem",
         [&] {
             return Json{{"equipmentId", sword}};
         },
         [&](const Json&) { EXPECT_EQ(PlayerItem::FindData(sword)->EquippedByItem(), nullptr); }},
        {"LevelUpItem",
         [&] {
             return Json{{"itemId", knight}, {"materials", {{ore, 2}}}};
         },
         [&](const Json& result) {
             EXPECT_FALSE(result["updateCurrencies"].empty());
             // Two ore are spent here and three remain, so the guest began with five. The next
             // step sells exactly those three.
             EXPECT_EQ(PlayerItem::FindData(ore)->amount, 3);
         }},
        {"SellItems",
         [&] {
             // Selling the whole remaining stack must remove the record from the cache. An entry
             // left behind with amount 0 would fail the check.
             return Json{{"items", {{ore, 3}}}};
         },
         [&](const Json&) { EXPECT_EQ(PlayerItem::FindData(ore), nullptr); }},
        {"ReviveCharacters", [] { return Json::object(); },
         [&](const Json&) { EXPECT_EQ(PlayerCurrency::HardCurrency()->amount, 45); }},
        {"SelectFormation",
         [] {
             return Json{{"formationName", "STAGE_FORMATION_B"}};
         },
         [&](const Json&) {
             EXPECT_EQ(Player::CurrentPlayer()->selectedFormation, "STAGE_FORMATION_B");
         }},
        {"SetFormation",
         [&] {
             return Json{
                 {"characterId", archer}, {"formationName", "STAGE_FORMATION_B"}, {"position", 2}};
         },
         [&](const Json& result) {
             for (const Json& slot : result["list"]) {
                 EXPECT_EQ(ToJson(*PlayerFormation::FindData(slot["id"].get<std::string>())), slot);
             }
             // Finds the slot by formation and position, the way a caller without its id would,
             // after the loop has compared each slot of the answer by id.
             const auto slot = PlayerFormation::TryGetData("STAGE_FORMATION_B", 2);
             ASSERT_NE(slot, nullptr);
             EXPECT_EQ(slot->itemId, archer);
         }},
        {"StartStage",
         [] {
             return Json{{"stageDataId", "STAGE_1"}};
         },
         [&](const Json& result) {
             // Keeps the session for the next step, which would otherwise send an empty one and be
             // refused.
             session = result["session"].get<std::string>();
             // Starting the stage costs 5 of the 20 stamina a guest begins with, and the clock is
             // frozen, so nothing recovers in between.
             EXPECT_EQ(PlayerStamina::StageStamina()->amount, 15);
         }},
        {"FinishStage",
         [&] {
             return Json{{"session", session}, {"battleResult", 2}, {"deadCharacters", 0}};
         },
         [&](const Json& result) {
             // The total equals the reward because this is the player's first win and no earlier
             // step gave experience.
             EXPECT_EQ(Player::CurrentPlayer()->exp, result["rewardPlayerExp"]);
             EXPECT_TRUE(PlayerClearStage::IsUnlock(*pack_.database->stagesById.Find("STAGE_1")));
         }},
        {"OpenLootBox",
         [] {
             return Json{{"lootBoxDataId", "LOOTBOX_GOLD"}, {"packIndex", 0}};
         },
         [&](const Json& result) {
             // One draw gives one item, which is either a new record or an addition to a stack
             // already held, so only the sum of the two lists is fixed.
             EXPECT_EQ(result["createItems"].size() + result["updateItems"].size(), 1u);
         }},
        {"SetProfileName",
         [] {
             return Json{{"profileName", "Kai"}};
         },
         [&](const Json&) { EXPECT_EQ(Player::CurrentPlayer()->profileName, "Kai"); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.op);
        const Json answer = Ask(step.op, step.args());
        // Ends the test at the first refused step, because the steps after it build on its
        // outcome.
        ASSERT_EQ(answer["ok"], true) << answer.dump();
        ExpectCachesHoldTheAnswer(answer["result"]);
        step.check(answer["result"]);
    }
}

TEST_F(ServiceConsoleTest, AbsentRecordsAreNullAndEveryListIsPresent) {
    ASSERT_EQ(Ask("GuestLogin", {{"deviceId", "device-1"}})["ok"], true);
    const Json started = Ask("StartStage", {{"stageDataId", "STAGE_1"}});
    ASSERT_EQ(started["ok"], true);
    // Result 1 is a lost fight, and `deadCharacters` is left out on purpose of the short form: a
    // count that is not given does not make the request malformed.
    const Json lost =
        Ask("FinishStage", {{"session", started["result"]["session"]}, {"battleResult", 1}});
    // A loss grants nothing, yet the answer has the same members as a win: absent records are null
    // and lists are empty. A client can read each member without first asking whether it exists.
    EXPECT_EQ(lost, (Json{{"ok", true},
                          {"result",
                           {{"player", nullptr},
                            {"rating", 0},
                            {"rewardPlayerExp", 0},
                            {"rewardCharacterExp", 0},
                            {"rewardSoftCurrency", 0},
                            {"rewardItems", Json::array()},
                            {"updateCurrencies", Json::array()},
                            {"createItems", Json::array()},
                            {"updateItems", Json::array()},
                            {"deleteItemIds", Json::array()},
                            {"clearStage", nullptr}}}}));
    // Selling nothing is accepted and not an error. `updateCurrencies` is checked for presence
    // alone, while the other three lists must also be empty.
    const Json soldNothing = Ask("SellItems", Json::object());
    ASSERT_EQ(soldNothing["ok"], true);
    EXPECT_EQ(Keys(soldNothing["result"]),
              (std::vector<std::string>{"updateCurrencies", "createItems", "updateItems",
                                        "deleteItemIds"}));
    for (const char* list : {"createItems", "updateItems", "deleteItemIds"}) {
        EXPECT_EQ(soldNothing["result"][list], Json::array()) << list;
    }
    // The fight above was lost, so it must not have left a cleared stage behind.
    EXPECT_EQ(Ask("GetClearStageList", Json::object()),
              (Json{{"ok", true}, {"result", {{"list", Json::array()}}}}));
}

TEST_F(ServiceConsoleTest, EachOperationReachesItsRuleWithItsArguments) {
    // Prepares what the cases below collide with: the taken username, the taken profile name and a
    // signed-in guest. Setting the profile name the guest already has is refused as existing too.
    ASSERT_EQ(Ask("Register", {{"username", "ann"}, {"password", "pw"}})["ok"], true);
    ASSERT_EQ(Ask("GuestLogin", {{"deviceId", "device-1"}})["ok"], true);
    ASSERT_EQ(Ask("SetProfileName", {{"profileName", "Kai"}})["ok"], true);
    // Real ids make the refusal come from the argument under test. Equipping the knight as if it
    // were equipment, for instance, gets past the lookup of the item and fails on what kind of
    // item it is.
    const std::string knight = CachedItemId("CHAR_KNIGHT");
    const std::string sword = CachedItemId("EQUIP_SWORD");
    // Each request names its arguments as the client does; a misread argument would reach
    // the rule as empty and fail with another key.
    const std::vector<std::tuple<const char*, Json, const char*>> cases = {
        {"Register", {{"username", "ann"}, {"password", "other"}}, "ERROR_EXISTED_USERNAME"},
        {"Register", {{"username", "bob"}}, "ERROR_EMPTY_USERNAME_OR_PASSWORD"},
        {"Login",
         {{"username", "ann"}, {"password", "wrong"}},
         "ERROR_INVALID_USERNAME_OR_PASSWORD"},
        {"RegisterOrLogin",
         {{"username", "ann"}, {"password", "wrong"}},
         "ERROR_INVALID_USERNAME_OR_PASSWORD"},
        {"GuestLogin", {{"username", "device-1"}}, "ERROR_EMPTY_USERNAME_OR_PASSWORD"},
        {"SetProfileName", {{"profileName", "Kai"}}, "ERROR_EXISTED_PROFILE_NAME"},
        {"SetProfileName", {{"profileName", " \t "}}, "ERROR_EMPTY_PROFILE_NAME"},
        {"LevelUpItem", {{"itemId", "no-such-item"}}, "ERROR_INVALID_PLAYER_ITEM_DATA"},
        {"EvolveItem", {{"itemId", knight}}, "ERROR_CANNOT_EVOLVE"},
        {"EquipItem",
         {{"characterId", knight}, {"equipmentId", sword}, {"equipPosition", "HAT"}},
         "ERROR_INVALID_EQUIP_POSITION"},
        {"EquipItem",
         {{"characterId", knight}, {"equipmentId", knight}, {"equipPosition", "WEAPON"}},
         "ERROR_INVALID_ITEM_DATA"},
        {"UnEquipItem", {{"equipmentId", "no-such-item"}}, "ERROR_INVALID_PLAYER_ITEM_DATA"},
        {"StartStage", {{"stageDataId", "NO_STAGE"}}, "ERROR_INVALID_STAGE_DATA"},
        {"FinishStage",
         {{"session", "no-session"}, {"battleResult", 2}},
         "ERROR_INVALID_BATTLE_SESSION"},
        {"SelectFormation", {{"formationName", "NO_FORMATION"}}, "ERROR_INVALID_FORMATION_DATA"},
        {"SetFormation",
         {{"characterId", sword}, {"formationName", "STAGE_FORMATION_A"}},
         "ERROR_INVALID_ITEM_DATA"},
        {"OpenLootBox", {{"lootBoxDataId", "NO_BOX"}}, "ERROR_INVALID_LOOT_BOX_DATA"},
        {"OpenLootBox",
         {{"lootBoxDataId", "LOOTBOX_GEM"}, {"packIndex", 0}},
         "ERROR_NOT_ENOUGH_HARD_CURRENCY"},
    };
    // The cases share one sign-in, and none is expected to succeed, so one case does not prepare
    // the ground for the next. Comparing the complete answer also rules out a BAD_REQUEST with its
    // message.
    for (const auto& [op, args, error] : cases) {
        SCOPED_TRACE(std::string(op) + " " + args.dump());
        EXPECT_EQ(Ask(op, args), (Json{{"ok", false}, {"error", error}}));
    }
}

TEST_F(ServiceConsoleTest, AStoreFailureAnswersUnknownAndSignsNobodyIn) {
    ASSERT_EQ(Ask("GuestLogin", {{"deviceId", "device-1"}})["ok"], true);
    // A copy of the player as JSON, taken before the store starts failing, to compare with after
    // each refused request.
    const Json signedIn = ToJson(*Player::CurrentPlayer());
    {
        // From now on the store refuses to write players, as a full disk would.
        SqliteDatabase writer((directory_.Path() / "store.sqlite3").string());
        // A trigger is part of the database file, so it also stops the service's own connection
        // and stays after this one closes. Updates and inserts each need one: signing in an
        // existing guest updates its player row, while a new device inserts one.
        writer.ExecuteNonQuery("CREATE TRIGGER failing BEFORE UPDATE ON player BEGIN "
                               "SELECT RAISE(ABORT, 'database or disk is full'); END");
        writer.ExecuteNonQuery("CREATE TRIGGER failingNew BEFORE INSERT ON player BEGIN "
                               "SELECT RAISE(ABORT, 'database or disk is full'); END");
    }
    const Json unknown = {{"ok", false}, {"error", "ERROR_UNKNOW"}};
    // Covers both ways into the player table: a device the store has not seen, and three requests
    // that write to the player already there.
    for (const auto& [op, args] :
         std::vector<std::pair<const char*, Json>>{{"GuestLogin", {{"deviceId", "device-2"}}},
                                                   {"GuestLogin", {{"deviceId", "device-1"}}},
                                                   {"ValidateLoginToken", {{"refreshToken", true}}},
                                                   {"SetProfileName", {{"profileName", "Kai"}}}}) {
        SCOPED_TRACE(std::string(op) + " " + args.dump());
        EXPECT_EQ(Ask(op, args), unknown);
        // The signed-in player, its stored sign-in and the store stay as they were.
        EXPECT_EQ(ToJson(*Player::CurrentPlayer()), signedIn);
        EXPECT_EQ(preferences_->GetString("LOGIN_TOKEN"), signedIn["loginToken"]);
        EXPECT_EQ(CountRows("player"), 1);
        // The count stays at one after the new device's attempt, so a failed sign-in must not
        // leave credentials without a player behind.
        EXPECT_EQ(CountRows("playerAuth"), 1);
    }
    // Only writes to the player table fail, so reading the items still works with the token issued
    // before. The failed attempts have not invalidated it.
    EXPECT_EQ(Ask("GetItemList", Json::object())["ok"], true);
}

TEST_F(ServiceConsoleTest, ASignInOrSignOutThatCannotBeSavedOnTheDeviceAnswersAnError) {
    const Json signedIn = Ask("GuestLogin", {{"deviceId", "device-1"}});
    ASSERT_EQ(signedIn["ok"], true);
    // A directory where the save writes its temporary file makes every save fail.
    fs::create_directory(directory_.Path() / "prefs.json.tmp");
    // A key of its own separates a failing device file from a failing store, which answers
    // `ERROR_UNKNOW` in the test above.
    const Json notSaved = {{"ok", false}, {"error", "ERROR_STORE_FAILED"}};
    EXPECT_EQ(Ask("GuestLogin", {{"deviceId", "device-2"}}), notSaved);
    EXPECT_EQ(Ask("ValidateLoginToken", {{"refreshToken", true}}), notSaved);
    EXPECT_EQ(Ask("Logout", Json::object()), notSaved);
    // The second device's account must not remain in the store when its sign-in could not be
    // saved, or the guest would own a player the device knows nothing about.
    EXPECT_EQ(CountRows("player"), 1);
    // Saving has to work again before the resume below, because a refreshed token is written to
    // the preferences.
    fs::remove(directory_.Path() / "prefs.json.tmp");

    // The device still resumes the first guest.
    Open("store.sqlite3");
    const Json resumed = Ask("ValidateLoginToken", {{"refreshToken", true}});
    ASSERT_EQ(resumed["ok"], true);
    EXPECT_EQ(resumed["result"]["player"]["id"], signedIn["result"]["player"]["id"]);
}

TEST_F(ServiceConsoleTest, ClockRequestsFreezeMoveAndReleaseTheDeviceClock) {
    // Clock requests answer with `ok` alone and no `result`, and they need no sign-in. Neither
    // does GetServiceTime, which makes the clock visible here.
    EXPECT_EQ(Ask("SetClock", {{"ms", 1000}}), (Json{{"ok", true}}));
    EXPECT_EQ(Ask("GetServiceTime", Json::object())["result"]["serviceTime"], 1000);
    // Fourteen minutes are 840,000 ms, added to the 1,000 ms set before, so the service must
    // report 841,000.
    EXPECT_EQ(Ask("AdvanceClock", {{"ms", 14 * 60 * 1000}}), (Json{{"ok", true}}));
    EXPECT_EQ(Ask("GetServiceTime", Json::object())["result"]["serviceTime"], 1000 + 840000);
    // Null is a valid value here and hands the clock back to real time, while leaving `ms` out is
    // refused as a bad request.
    EXPECT_EQ(Ask("SetClock", {{"ms", nullptr}}), (Json{{"ok", true}}));
    EXPECT_FALSE(clock_.IsFrozen());
}

TEST_F(ServiceConsoleTest, ClockMovesBeyondTheScaleStopAtItsEnds) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    ASSERT_EQ(Ask("GuestLogin", {{"deviceId", "device-1"}})["ok"], true);
    struct Case {
        std::int64_t setTo;
        std::int64_t advance;
        std::int64_t expected;
    };
    // Sums that leave the 64-bit range stop at its end: the maximum plus 1 stays the maximum. Sums
    // that fit must be exact even from the extremes: the minimum plus the maximum is -1, and 0
    // plus the minimum is the minimum.
    for (const Case& c : std::vector<Case>{{kMax, kMax, kMax},
                                           {kMin, kMin, kMin},
                                           {kMin, kMax, -1},
                                           {kMax, 1, kMax},
                                           {0, kMin, kMin}}) {
        SCOPED_TRACE(::testing::Message() << c.setTo << " + " << c.advance);
        EXPECT_EQ(Ask("SetClock", {{"ms", c.setTo}}), (Json{{"ok", true}}));
        EXPECT_EQ(Ask("AdvanceClock", {{"ms", c.advance}}), (Json{{"ok", true}}));
        EXPECT_EQ(Ask("GetServiceTime", Json::object())["result"]["serviceTime"], c.expected);
        // Stamina recovery and the token refresh run at that instant.
        EXPECT_EQ(Ask("ValidateLoginToken", {{"refreshToken", true}})["ok"], true);
        // Whether the stage can be started depends on the stamina left at that instant, so either
        // outcome is accepted. The check is that the request is answered at all with the clock at
        // an extreme.
        EXPECT_EQ(Ask("StartStage", {{"stageDataId", "STAGE_1"}}).contains("ok"), true);
    }
}

TEST_F(ServiceConsoleTest, InspectShowsTheComputedMembersOfACachedItem) {
    ASSERT_EQ(Ask("GuestLogin", {{"deviceId", "device-1"}})["ok"], true);
    ASSERT_FALSE(PlayerItem::DataMap().empty());
    // Goes through each item the guest owns, so characters, equipment and materials all pass
    // through the same answer shape.
    for (const auto& [id, item] : PlayerItem::DataMap()) {
        SCOPED_TRACE(item->dataId);
        const Json answer = Ask("Inspect", {{"itemId", id}});
        ASSERT_EQ(answer["ok"], true);
        const Json& result = answer["result"];
        // The stored members come first and the computed ones follow. The list is exact, so a
        // member added to the answer has to be added here as well.
        EXPECT_EQ(Keys(result), (std::vector<std::string>{"id",
                                                          "playerId",
                                                          "dataId",
                                                          "amount",
                                                          "exp",
                                                          "equipItemId",
                                                          "equipPosition",
                                                          "Level",
                                                          "MaxLevel",
                                                          "CollectExp",
                                                          "NextExp",
                                                          "IsReachMaxLevel",
                                                          "SellPrice",
                                                          "LevelUpPrice",
                                                          "RewardExp",
                                                          "EvolvePrice",
                                                          "CanLevelUp",
                                                          "CanEvolve",
                                                          "CanSell",
                                                          "CanBeMaterial",
                                                          "CanBeEquipped",
                                                          "Attributes",
                                                          "EquipmentBonus",
                                                          "EquippedItems",
                                                          "EquippedByItem",
                                                          "EvolveMaterials"}));
        EXPECT_EQ(result["id"], id);
        // The expected values come from the cached item itself, so the test holds for any content.
        // It checks that the answer passes them on, not that the formulas are right.
        EXPECT_EQ(result["Level"], item->Level());
        EXPECT_EQ(result["SellPrice"], item->SellPrice());
        EXPECT_EQ(result["CanSell"], item->CanSell());
        // An item without attributes is answered with null and not with a block of zeros, so a
        // reader can tell the two apart. The equipment bonus below is present for each item.
        EXPECT_EQ(result["Attributes"].is_null(), !item->Attributes().has_value());
        EXPECT_TRUE(result["EquipmentBonus"].contains("blockDamageRate"));
        EXPECT_TRUE(result["EquippedItems"].is_object());
        EXPECT_TRUE(result["EvolveMaterials"].is_object());
        // A seated character is in use.
        if (PlayerFormation::ContainsDataWithItemId(id)) {
            // A character placed in a formation must not be offered for sale, or selling it would
            // leave the slot pointing at an item that is gone.
            EXPECT_EQ(result["CanSell"], false);
        }
    }
    const Json player = Ask("InspectPlayer", Json::object());
    ASSERT_EQ(player["ok"], true);
    EXPECT_EQ(Keys(player["result"]),
              (std::vector<std::string>{"Level", "MaxLevel", "CollectExp", "NextExp",
                                        "SoftCurrency", "HardCurrency", "StageStamina"}));
    EXPECT_EQ(player["result"]["Level"], 1);
    EXPECT_EQ(player["result"]["SoftCurrency"]["dataId"], pack_.database->softCurrency.id);
}

TEST(ConsoleJsonTest, StatsAreAnsweredAsTheDecimalsTheyWereAuthoredAs) {
    // Widening a float to double exposes its rounding: 0.05f becomes 0.05000000074505806 and 1.1f
    // becomes 1.100000023841858. The conversion must give the short decimal back, so that values
    // can be compared with the content files as text.
    CalculationAttributes block;
    block.hp = 400.0f;
    block.critChance = 0.05f;
    block.blockDamageRate = 1.1f;
    block.acc = 1e-7f;
    const Json json = ToJson(block);
    EXPECT_EQ(json["hp"].dump(), "400.0");
    EXPECT_EQ(json["critChance"].dump(), "0.05");
    EXPECT_EQ(json["blockDamageRate"].dump(), "1.1");
    EXPECT_EQ(json["acc"].dump(), "1e-07");
    // Ties the number of written members to the number of fields, so a stat added to the block but
    // not to the JSON fails here.
    EXPECT_EQ(json.size(), CalculationAttributes::kFieldCount);
}

TEST_F(ServiceConsoleTest, TheSameSeedAndRequestsGiveTheSameAnswers) {
    // Gold and drops of three won stages, then one loot box: ids differ between stores,
    // the drawn values must not.
    auto run = [&](const std::string& store) {
        // A new store file gives a new guest with the same starting goods, and the frozen clock
        // returns to the same instant. The caches are cleared as well, so nothing of the previous
        // run is left in them.
        Open(store);
        ClearCaches();
        Ask("GuestLogin", {{"deviceId", "device-1"}});
        // Seeding follows the sign-in, so whatever was drawn before this line has no influence on
        // what is compared.
        EXPECT_EQ(Ask("Seed", {{"seed", 42}}), (Json{{"ok", true}}));
        std::vector<std::string> drawn;
        // Records each item as definition and amount, for example "MAT_ORE:2", and leaves out the
        // id, which differs between stores. A refusal is recorded by its key, so two runs that
        // fail differently do not compare equal.
        auto keepItems = [&](const Json& answer) {
            if (answer["ok"] != true) {
                drawn.push_back(answer["error"].get<std::string>());
                return;
            }
            for (const char* list : {"createItems", "updateItems"}) {
                for (const Json& item : answer["result"][list]) {
                    drawn.push_back(item["dataId"].get<std::string>() + ":" +
                                    std::to_string(item["amount"].get<int>()));
                }
            }
        };
        // Three starts cost 15 of the 20 stamina, so no start is refused although the frozen clock
        // lets nothing recover.
        for (int i = 0; i < 3; ++i) {
            const Json started = Ask("StartStage", {{"stageDataId", "STAGE_1"}});
            EXPECT_EQ(started["ok"], true) << started.dump();
            const Json finished =
                Ask("FinishStage", {{"session", started["result"].value("session", "")},
                                    {"battleResult", 2},
                                    {"deadCharacters", 0}});
            if (finished["ok"] == true) {
                drawn.push_back(
                    std::to_string(finished["result"]["rewardSoftCurrency"].get<int>()));
            }
            keepItems(finished);
        }
        keepItems(Ask("OpenLootBox", {{"lootBoxDataId", "LOOTBOX_GOLD"}, {"packIndex", 0}}));
        return drawn;
    };
    const auto first = run("first.sqlite3");
    // Each of the three finished stages adds at least one entry and so does the box, which makes
    // four. Without this check two empty lists would pass as equal.
    EXPECT_GE(first.size(), 4u);
    EXPECT_EQ(first, run("second.sqlite3"));
}

// The console as a separate program, the way outside tools use it.
std::string ReadFile(const fs::path& path) {
    std::string text;
    // A file that cannot be opened gives an empty string and no failure, so a caller looking for
    // some text in it fails on that search.
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        char buffer[4096];
        // A read of zero bytes ends the loop, both at the end of the file and on an error.
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) {
            text.append(buffer, n);
        }
        std::fclose(file);
    }
    return text;
}

/// Runs qelmo-cli on the input; gives its standard output, and its standard error through
/// `log` when asked.
std::string RunCli(const std::string& arguments, const std::string& input,
                   std::string* log = nullptr) {
    // The process id keeps test programs that run at the same time apart. Calls within one process
    // share the names, which works because each call removes its files before the next begins.
    const std::string stem =
        (fs::temp_directory_path() / ("qelmo-cli-" + std::to_string(::getpid()))).string();
    const fs::path in = stem + ".in";
    const fs::path err = stem + ".err";
    {
        // The input is written and closed before the program starts, so the program sees all of it
        // and then the end of its input, which is what ends its session.
        std::FILE* file = std::fopen(in.c_str(), "w");
        std::fputs(input.c_str(), file);
        std::fclose(file);
    }
    // Standard input and standard error go through files and only standard output through the
    // pipe. That avoids the deadlock of two full pipes waiting for each other, and keeps log lines
    // out of the returned answers.
    const std::string command =
        std::string(QELMO_CLI_PATH) + " " + arguments + " < " + in.string() + " 2>" + err.string();
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads until the program closes its output. `pclose` then waits for it to exit, so the log
    // file is complete when it is read below.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    ::pclose(pipe);
    if (log != nullptr) {
        *log = ReadFile(err);
    }
    fs::remove(in);
    fs::remove(err);
    return output;
}

TEST_F(ServiceConsoleTest, ASecondProcessResumesTheSignInFromThePreferences) {
    const std::string arguments = "service --content " QELMO_SOURCE_DIR
                                  "/tests/packs/starter --db " +
                                  (directory_.Path() / "cli.sqlite3").string() + " --prefs " +
                                  (directory_.Path() / "cli.prefs").string();
    // The second request is refused, which shows that a bad line is answered and does not end the
    // session.
    const std::string first = RunCli(arguments, "{\"op\":\"GuestLogin\",\"args\":{\"deviceId\":"
                                                "\"qa\"}}\n{\"op\":\"bad\"}\n");
    const auto firstLines = first.find('\n');
    ASSERT_NE(firstLines, std::string::npos) << first;
    const Json signedIn = Json::parse(first.substr(0, firstLines));
    ASSERT_EQ(signedIn["ok"], true);
    // `parse` accepts the closing line break but not a second value, so this also shows that
    // exactly one answer follows the first.
    EXPECT_EQ(Json::parse(first.substr(firstLines + 1))["error"], "BAD_REQUEST");

    // The same store and preferences paths are all the two processes share. The first has exited
    // by now, so the sign-in can only come from those files.
    const std::string second =
        RunCli(arguments, "{\"op\":\"ValidateLoginToken\"}\n{\"op\":\"InspectPlayer\"}\n");
    const auto secondLines = second.find('\n');
    ASSERT_NE(secondLines, std::string::npos) << second;
    const Json resumed = Json::parse(second.substr(0, secondLines));
    ASSERT_EQ(resumed["ok"], true) << second;
    // The resumed sign-in filled the caches as a first sign-in does.
    const Json inspected = Json::parse(second.substr(secondLines + 1));
    ASSERT_EQ(inspected["ok"], true) << second;
    // The currency is read from the caches of the second process, and its owner shows that they
    // were filled for the resumed player.
    EXPECT_EQ(inspected["result"]["SoftCurrency"]["playerId"], signedIn["result"]["player"]["id"]);
    EXPECT_EQ(resumed["result"]["player"]["id"], signedIn["result"]["player"]["id"]);
    // The request did not ask for a refresh, so the token must be the one the first process was
    // given.
    EXPECT_EQ(resumed["result"]["player"]["loginToken"],
              signedIn["result"]["player"]["loginToken"]);
}

TEST_F(ServiceConsoleTest, TheSeedOptionSeedsLikeTheSeedRequest) {
    // The name gives each run its own store and preferences, so each one begins as a new guest and
    // the seed is the only thing that can make two runs alike.
    const auto drawn = [&](const std::string& name, const std::string& seedOption,
                           const std::string& seedRequest) {
        const std::string arguments =
            "service --content " QELMO_SOURCE_DIR "/tests/packs/starter --db " +
            (directory_.Path() / (name + ".sqlite3")).string() + " --prefs " +
            (directory_.Path() / (name + ".prefs")).string() + seedOption;
        // The option seeds before GuestLogin and the request seeds after it. A sign-in that drew
        // from the same sequence would shift one of the two and make the results differ.
        const std::string output =
            RunCli(arguments, R"({"op":"GuestLogin","args":{"deviceId":"qa"}})"
                              "\n" +
                                  seedRequest +
                                  R"({"op":"OpenLootBox","args":{"lootBoxDataId":"LOOTBOX_GOLD"}})"
                                  "\n");
        // Takes the last line of the output. Searching from size - 2 skips the closing line break:
        // in "a\nb\n" the search starts at index 2, finds the break at 1, and the line begins at
        // 2. With a single line nothing is found, and npos + 1 wraps to 0, the start of the
        // output.
        const Json opened = Json::parse(output.substr(output.rfind('\n', output.size() - 2) + 1));
        EXPECT_EQ(opened["ok"], true) << output;
        std::vector<std::string> items;
        for (const char* list : {"createItems", "updateItems"}) {
            for (const Json& item : opened["result"][list]) {
                items.push_back(item["dataId"].get<std::string>() + ":" +
                                std::to_string(item["amount"].get<int>()));
            }
        }
        return items;
    };
    // The largest seed must pass through both the option and the JSON request unchanged. A parser
    // limited to signed numbers would refuse or alter it.
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    // One draw each, so several seeds make a console that ignored the option fail.
    for (const std::uint64_t seed :
         {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, largest}) {
        SCOPED_TRACE(seed);
        const std::string number = std::to_string(seed);
        // The same seed is given once on the command line and once as a request, with different
        // names so that the second run does not find the first one's store.
        EXPECT_EQ(
            drawn("option-" + number, " --seed " + number, ""),
            drawn("request-" + number, "", R"({"op":"Seed","args":{"seed":)" + number + "}}\n"));
    }
}

TEST_F(ServiceConsoleTest, OnlyAnswersReachStdoutAndTheLogHoldsNoSecret) {
    const std::string store = (directory_.Path() / "log.sqlite3").string();
    const std::string arguments = "service --content " QELMO_SOURCE_DIR
                                  "/tests/packs/starter --db " +
                                  store + " --prefs " + (directory_.Path() / "log.prefs").string();
    const std::string password = "pass-6d1f0c";
    // Shared by the registration and the logins, so the password searched for in the log is really
    // the one that was sent.
    const std::string signIn = R"({"username":"ann","password":")" + password + R"("})";
    const std::vector<std::string> requests = {
        R"({"op":"Register","args":)" + signIn + "}",
        R"({"op":"Login","args":)" + signIn + "}",
        R"({"op":"GetAuthList"})",
        R"({"op":"ValidateLoginToken","args":{"refreshToken":true}})",
        R"({"op":"Login","args":{"username":"ann","password":"wrong-4b2e"}})",
        R"({"op":"nope"})",
    };
    std::string input;
    for (const std::string& request : requests) {
        input += request + "\n";
    }
    std::string log;
    const std::string output = RunCli(arguments, input, &log);

    // One JSON answer per request on stdout, nothing else; every token handed out is known.
    std::vector<std::string> secrets = {password, "wrong-4b2e", "$argon2"};
    std::size_t answers = 0;
    // Walks the output line by line, and the loop header counts the answers. Each line must end in
    // a line break and parse as JSON, so a stray log message on standard output fails here.
    for (std::size_t start = 0; start < output.size(); ++answers) {
        const std::size_t end = output.find('\n', start);
        ASSERT_NE(end, std::string::npos) << output;
        const Json answer = Json::parse(output.substr(start, end - start));
        // The answers to Register, Login and ValidateLoginToken carry a player with a token. The
        // list, the failed login and the unknown operation do not.
        if (answer.contains("result") && answer["result"].contains("player")) {
            secrets.push_back(answer["result"]["player"]["loginToken"].get<std::string>());
        }
        start = end + 1;
    }
    EXPECT_EQ(answers, requests.size());
    // Shows that the log was captured and does record the calls. Otherwise the search for secrets
    // below would succeed on an empty text.
    EXPECT_NE(log.find("Call Service: Login"), std::string::npos) << log;

    // A failing store logs its SQLite message, still without secrets.
    {
        SqliteDatabase writer(store);
        // Logging in updates the player row, so the trigger makes the next process fail inside the
        // store, on the path where the database's own message is logged.
        writer.ExecuteNonQuery("CREATE TRIGGER failing BEFORE UPDATE ON player BEGIN "
                               "SELECT RAISE(ABORT, 'database or disk is full'); END");
    }
    std::string failureLog;
    const std::string failed =
        RunCli(arguments, R"({"op":"Login","args":)" + signIn + "}\n", &failureLog);
    EXPECT_EQ(Json::parse(failed)["error"], "ERROR_UNKNOW");
    EXPECT_NE(failureLog.find("database or disk is full"), std::string::npos) << failureLog;
    // The logs of both runs are joined, so the search below covers the failure path as well as the
    // ordinary one.
    log += failureLog;

    // Three fixed strings plus the tokens of three answers make six. The count guards the loop
    // below, since a token that was not collected would not be searched for.
    ASSERT_EQ(secrets.size(), 6u);
    for (const std::string& secret : secrets) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    }
}

TEST(ServiceCommandTest, UsageErrorsExitWithOneAndOneLineOnStderr) {
    // The cases cover options that are missing, a negative seed, an unknown option and an option
    // without its value. None of them may get as far as serving requests.
    for (const char* arguments :
         {"service", "service --content /nowhere", "service --db x --prefs y",
          "service --content . --db x --prefs y --seed -1", "service --what x",
          "service --content . --db x --prefs"}) {
        SCOPED_TRACE(arguments);
        // The order of the redirections matters: standard error is first pointed at the pipe, and
        // only then is standard output discarded. The other way round both would be lost. The
        // `echo` adds the exit status as a last line, and the empty input makes a program that
        // started anyway end at once.
        const std::string command = std::string(QELMO_CLI_PATH) + " " + arguments +
                                    " </dev/null 2>&1 >/dev/null; echo \"exit $?\"";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        std::string output;
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, n);
        }
        ::pclose(pipe);
        const auto firstBreak = output.find('\n');
        ASSERT_NE(firstBreak, std::string::npos);
        EXPECT_TRUE(output.starts_with("qelmo-cli service: ")) << output;
        // Everything after the first line break must be the status line, so a second line of error
        // output or another exit code fails the same comparison.
        EXPECT_EQ(output.substr(firstBreak + 1), "exit 1\n");
    }
}

} // namespace
} // namespace qelmo::cli
