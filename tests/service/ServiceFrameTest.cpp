// The service frame shared by every operation: its log line, the start and finish
// notifications, exactly one callback, the stored sign-in, sign-out and the clock offset.
#include "ServiceFixture.hpp"

#include "player/PlayerAuth.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"
#include "service/Consts.hpp"
#include "service/GameServiceErrorCode.hpp"

namespace qelmo {
namespace {

using testing::ServiceFixture;

// Tests here read the fixture's trace, where the handlers added by OpenService put "start" and
// "finish", and the callbacks from Keep and OnError put "success" and "error".
class ServiceFrameTest : public ServiceFixture {};

TEST_F(ServiceFrameTest, EveryOperationWritesItsLogLineAndEndsWithOneCallback) {
    // Signing in gives the operations that need a token one to send. Whether a call then succeeds
    // doesn't matter to this test.
    SignInGuest("device-1");
    struct Case {
        const char* logText;
        // Results differ in type from one operation to the next, so each case takes two plain void
        // callbacks and wraps them with ok and err to fit its own method.
        std::function<void(SQLiteGameService&, std::function<void()>, std::function<void()>)> call;
    };
    // Each call gets callbacks that only count; which one fires depends on the rule.
    auto ok = [](std::function<void()> f) { return [f](const auto&) { f(); }; };
    // Errors arrive as text for each operation in the table, so this wrapper can name its
    // parameter type where ok has to stay generic.
    auto err = [](std::function<void()> f) { return [f](const std::string&) { f(); }; };
    // The text is the operation's logged name, which is not always the method's: GetHelperList
    // logs "GetRandomPlayerList" and FriendRequest logs "SendFriendRequest". The cases run in
    // order on one store, so a later call sees what earlier ones wrote.
    const std::vector<Case> cases = {
        {"Register", [&](auto& s, auto y, auto n) { s.Register("u", "p", ok(y), err(n)); }},
        {"Login", [&](auto& s, auto y, auto n) { s.Login("u", "p", ok(y), err(n)); }},
        {"RegisterOrLogin",
         [&](auto& s, auto y, auto n) { s.RegisterOrLogin("u", "p", ok(y), err(n)); }},
        {"GuestLogin", [&](auto& s, auto y, auto n) { s.GuestLogin("d", ok(y), err(n)); }},
        {"ValidateLoginToken",
         [&](auto& s, auto y, auto n) { s.ValidateLoginToken(false, ok(y), err(n)); }},
        {"SetProfileName", [&](auto& s, auto y, auto n) { s.SetProfileName("", ok(y), err(n)); }},
        {"LevelUpItem", [&](auto& s, auto y, auto n) { s.LevelUpItem("i", {}, ok(y), err(n)); }},
        {"EvolveItem", [&](auto& s, auto y, auto n) { s.EvolveItem("i", {}, ok(y), err(n)); }},
        {"SellItems", [&](auto& s, auto y, auto n) { s.SellItems({}, ok(y), err(n)); }},
        {"StartStage", [&](auto& s, auto y, auto n) { s.StartStage("S", ok(y), err(n)); }},
        {"FinishStage", [&](auto& s, auto y, auto n) { s.FinishStage("x", 2, 0, ok(y), err(n)); }},
        {"ReviveCharacters", [&](auto& s, auto y, auto n) { s.ReviveCharacters(ok(y), err(n)); }},
        {"SelectFormation",
         [&](auto& s, auto y, auto n) { s.SelectFormation("F", ok(y), err(n)); }},
        {"EquipItem", [&](auto& s, auto y, auto n) { s.EquipItem("c", "e", "P", ok(y), err(n)); }},
        {"UnEquipItem", [&](auto& s, auto y, auto n) { s.UnEquipItem("e", ok(y), err(n)); }},
        {"OpenLootBox", [&](auto& s, auto y, auto n) { s.OpenLootBox("L", 0, ok(y), err(n)); }},
        {"GetAuthList", [&](auto& s, auto y, auto n) { s.GetAuthList(ok(y), err(n)); }},
        {"GetItemList", [&](auto& s, auto y, auto n) { s.GetItemList(ok(y), err(n)); }},
        {"GetCurrencyList", [&](auto& s, auto y, auto n) { s.GetCurrencyList(ok(y), err(n)); }},
        {"GetStaminaList", [&](auto& s, auto y, auto n) { s.GetStaminaList(ok(y), err(n)); }},
        {"GetFormationList", [&](auto& s, auto y, auto n) { s.GetFormationList(ok(y), err(n)); }},
        {"SetFormation",
         [&](auto& s, auto y, auto n) { s.SetFormation("", "F", 0, ok(y), err(n)); }},
        {"GetUnlockItemList", [&](auto& s, auto y, auto n) { s.GetUnlockItemList(ok(y), err(n)); }},
        {"GetClearStageList", [&](auto& s, auto y, auto n) { s.GetClearStageList(ok(y), err(n)); }},
        {"GetAvailableLootBoxList",
         [&](auto& s, auto y, auto n) { s.GetAvailableLootBoxList(ok(y), err(n)); }},
        {"GetRandomPlayerList", [&](auto& s, auto y, auto n) { s.GetHelperList(ok(y), err(n)); }},
        {"GetFriendList", [&](auto& s, auto y, auto n) { s.GetFriendList(ok(y), err(n)); }},
        {"GetFriendRequestList",
         [&](auto& s, auto y, auto n) { s.GetFriendRequestList(ok(y), err(n)); }},
        {"SendFriendRequest",
         [&](auto& s, auto y, auto n) { s.FriendRequest("t", ok(y), err(n)); }},
        {"SendFriendAccept", [&](auto& s, auto y, auto n) { s.FriendAccept("t", ok(y), err(n)); }},
        {"SendFriendDecline",
         [&](auto& s, auto y, auto n) { s.FriendDecline("t", ok(y), err(n)); }},
        {"SendFriendDelete", [&](auto& s, auto y, auto n) { s.FriendDelete("t", ok(y), err(n)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logText);
        // Both records are emptied for each case, so that the first log line and the events belong
        // to this call and not to the sign-in or the case before.
        logLines.clear();
        trace = {};
        int callbacks = 0;
        // Success and error raise the same counter, so a total of 1 means that one of them ran
        // once: not both, not neither, and not one of them twice. The count is read right after
        // the call, which also requires the callback to run before the operation returns.
        c.call(
            *service, [&] { ++callbacks; }, [&] { ++callbacks; });
        // Calling front() on an empty list is undefined, so the test has to stop here if nothing
        // was logged.
        ASSERT_FALSE(logLines.empty());
        // Only the first line is fixed; an operation may log more after it.
        EXPECT_EQ(logLines.front().second, std::string("Call Service: ") + c.logText);
        // These callbacks don't write to the trace, so only the notifications show. An operation
        // that ran another one inside its own frame would give a second pair and fail here.
        EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "finish"}));
        EXPECT_EQ(callbacks, 1);
    }
}

TEST_F(ServiceFrameTest, FinishComesBeforeTheCallbackAndMissingCallbacksAreFine) {
    std::optional<PlayerResult> result;
    // Keep empties the trace while the arguments are being built, before GuestLogin starts, so
    // nothing recorded by the call is lost.
    service->GuestLogin("device-1", Keep(result), OnError());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "finish", "success"}));

    trace = {};
    service->GuestLogin("device-1"); // no callbacks at all
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "finish"}));
    trace = {};
    // Null callbacks passed explicitly must work like omitted ones. The empty device id takes the
    // call through a different input than the one above, and the notifications must still come as
    // a pair.
    service->GuestLogin("", nullptr, nullptr);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(ServiceFrameTest, TokenOperationsSendTheCurrentPlayersToken) {
    const Player player = SignInGuest("device-1");
    std::optional<ItemListResult> items;
    service->GetItemList(Keep(items), OnError());
    EXPECT_TRUE(items) << trace.error;
    // SignInGuest also stored the token in the preferences, and that copy stays. The failure below
    // therefore shows that the token is taken from the current player and not from the stored
    // sign-in.
    Player::SetCurrentPlayer(nullptr);
    // Keep resets items first, so the list from the successful call can't be mistaken for an
    // answer to this one.
    service->GetItemList(Keep(items), OnError());
    EXPECT_FALSE(items);
    EXPECT_EQ(trace.error, GameServiceErrorCode::INVALID_LOGIN_TOKEN);
}

TEST_F(ServiceFrameTest, StoringTheSignInKeepsPlaySettingsOnlyForTheSamePlayer) {
    // This makes p1 the stored player, so the next call differs from it only in the token.
    service->SetPrefsLogin("p1", "t1");
    preferences.SetInt(Consts::KeyIsAutoPlay, 1);
    preferences.SetInt(Consts::KeyIsSpeedMultiply, 1);
    // The player id decides, not the token: p1 with a new token keeps both settings, while the
    // change to p2 below removes them.
    service->SetPrefsLogin("p1", "t2");
    EXPECT_TRUE(preferences.HasKey(Consts::KeyIsAutoPlay));
    EXPECT_TRUE(preferences.HasKey(Consts::KeyIsSpeedMultiply));
    EXPECT_EQ(service->GetPrefsLoginToken(), "t2");
    service->SetPrefsLogin("p2", "t3");
    EXPECT_FALSE(preferences.HasKey(Consts::KeyIsAutoPlay));
    EXPECT_FALSE(preferences.HasKey(Consts::KeyIsSpeedMultiply));
    // Saved at once: a fresh read of the file sees the sign-in.
    PreferencesStore reread(directory.File("prefs.json"));
    // The literal keys are deliberate here: they pin the names under which the sign-in is saved,
    // which existing preference files depend on.
    EXPECT_EQ(reread.GetString("PLAYER_ID"), "p2");
    EXPECT_EQ(reread.GetString("LOGIN_TOKEN"), "t3");
}

TEST_F(ServiceFrameTest, LogoutSignsTheClientOutButLeavesTheStore) {
    const Player player = SignInGuest("device-1");
    // The item and the cleared stage go straight into the client's maps and never into the store,
    // which is enough to see which maps Logout empties.
    PlayerItem item;
    item.id = "i1";
    item.playerId = player.id;
    PlayerItem::SetData(item);
    PlayerClearStage clear;
    clear.playerId = player.id;
    clear.dataId = "S1";
    PlayerClearStage::SetData(clear);
    preferences.SetInt(Consts::KeyIsAutoPlay, 1);

    bool loggedOut = false;
    // The callback has to run before Logout returns, as the flag is checked on the next line.
    service->Logout([&] { loggedOut = true; });
    EXPECT_TRUE(loggedOut);
    EXPECT_EQ(Player::CurrentPlayer(), nullptr);
    EXPECT_TRUE(Player::DataMap().empty());
    EXPECT_TRUE(PlayerItem::DataMap().empty());
    EXPECT_EQ(PlayerClearStage::DataMap().size(), 1u); // keyed by player, so kept
    EXPECT_EQ(service->GetPrefsPlayerId(), "");
    EXPECT_EQ(service->GetPrefsLoginToken(), "");
    EXPECT_FALSE(preferences.HasKey(Consts::KeyIsAutoPlay));

    std::optional<PlayerResult> result;
    // Neither a current player nor a stored sign-in is left at this point, so the check has no
    // valid token to send and must report an error.
    service->ValidateLoginToken(false, Keep(result), OnError());
    EXPECT_EQ(trace.error, GameServiceErrorCode::INVALID_LOGIN_TOKEN);
    // The account and its token still work in the store.
    Player::SetCurrentPlayer(std::make_shared<Player>(player));
    std::optional<ItemListResult> items;
    // The player copied before the logout still carries its token. That it is accepted again shows
    // that signing out doesn't revoke the token in the store.
    service->GetItemList(Keep(items), OnError());
    EXPECT_TRUE(items);
}

TEST_F(ServiceFrameTest, ClockOffsetRefreshesOnTheFirstFrameThenEveryFiveSeconds) {
    EXPECT_EQ(service->ServiceTimeOffset(), 0);
    // The offsets set by hand are markers. The clock is frozen and the service time comes from the
    // same device, so a refresh always brings the offset back to 0, and a marker that survives
    // means no refresh took place.
    service->SetServiceTimeOffset(1234);
    service->Update(0.0f); // the counter starts at 0: refresh at once
    EXPECT_EQ(service->ServiceTimeOffset(), 0);
    // A refresh sets the counter back to the full interval of 5 seconds.
    EXPECT_FLOAT_EQ(service->UpdateTimeCounter(), 5.0f);
    service->SetServiceTimeOffset(99);
    // The counter goes from 5 to 1, so the marker 99 has to stay.
    service->Update(4.0f);
    EXPECT_EQ(service->ServiceTimeOffset(), 99);
    // The counter goes from 1 to exactly 0, which must already trigger the refresh; waiting for it
    // to drop below 0 would leave 99 in place.
    service->Update(1.0f);
    EXPECT_EQ(service->ServiceTimeOffset(), 0);
    // The refresh itself writes no log line and raises nothing.
    trace = {};
    logLines.clear();
    // Update fetches the time again and again during play, so going through the usual frame would
    // fill the log and raise start and finish every few seconds.
    service->GetServiceTime();
    EXPECT_TRUE(trace.events.empty());
    EXPECT_TRUE(logLines.empty());
    // With the clock frozen, the service time must be the device time to the exact tick.
    EXPECT_EQ(service->DeviceServiceTime(), kStartTime);
}

TEST(GameServiceErrorCodeTest, KeysAreTheExactTextsTheClientLooksUp) {
    // Each text is written out in full and not built from ERROR_PREFIX, so a change to a constant
    // shows up here. The spelling UNKNOW is part of the key and has to stay the same on both sides
    // of the lookup.
    const std::vector<std::pair<const char*, const char*>> keys = {
        {GameServiceErrorCode::ERROR_PREFIX, "ERROR_"},
        {GameServiceErrorCode::UNKNOW, "ERROR_UNKNOW"},
        {GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD, "ERROR_EMPTY_USERNAME_OR_PASSWORD"},
        {GameServiceErrorCode::EXISTED_USERNAME, "ERROR_EXISTED_USERNAME"},
        {GameServiceErrorCode::EMPTY_PROFILE_NAME, "ERROR_EMPTY_PROFILE_NAME"},
        {GameServiceErrorCode::EXISTED_PROFILE_NAME, "ERROR_EXISTED_PROFILE_NAME"},
        {GameServiceErrorCode::INVALID_USERNAME_OR_PASSWORD, "ERROR_INVALID_USERNAME_OR_PASSWORD"},
        {GameServiceErrorCode::INVALID_LOGIN_TOKEN, "ERROR_INVALID_LOGIN_TOKEN"},
        {GameServiceErrorCode::INVALID_PLAYER_DATA, "ERROR_INVALID_PLAYER_DATA"},
        {GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA, "ERROR_INVALID_PLAYER_ITEM_DATA"},
        {GameServiceErrorCode::INVALID_ITEM_DATA, "ERROR_INVALID_ITEM_DATA"},
        {GameServiceErrorCode::INVALID_FORMATION_DATA, "ERROR_INVALID_FORMATION_DATA"},
        {GameServiceErrorCode::INVALID_STAGE_DATA, "ERROR_INVALID_STAGE_DATA"},
        {GameServiceErrorCode::INVALID_LOOT_BOX_DATA, "ERROR_INVALID_LOOT_BOX_DATA"},
        {GameServiceErrorCode::INVALID_EQUIP_POSITION, "ERROR_INVALID_EQUIP_POSITION"},
        {GameServiceErrorCode::INVALID_BATTLE_SESSION, "ERROR_INVALID_BATTLE_SESSION"},
        {GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY, "ERROR_NOT_ENOUGH_SOFT_CURRENCY"},
        {GameServiceErrorCode::NOT_ENOUGH_HARD_CURRENCY, "ERROR_NOT_ENOUGH_HARD_CURRENCY"},
        {GameServiceErrorCode::NOT_ENOUGH_STAGE_STAMINA, "ERROR_NOT_ENOUGH_STAGE_STAMINA"},
        {GameServiceErrorCode::NOT_ENOUGH_ITEMS, "ERROR_NOT_ENOUGH_ITEMS"},
        {GameServiceErrorCode::CANNOT_EVOLVE, "ERROR_CANNOT_EVOLVE"},
        {GameServiceErrorCode::NOT_AVAILABLE, "ERROR_NOT_AVAILABLE"},
    };
    for (const auto& [constant, text] : keys) {
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char pointers would compare
        // addresses.
        EXPECT_STREQ(constant, text);
    }
}

} // namespace
} // namespace qelmo
