// Sign-in, registration, login tokens, profile names and the player's record lists.
#include "ServiceFixture.hpp"

#include "service/GameServiceErrorCode.hpp"

namespace qelmo {
namespace {

using testing::ServiceFixture;

// Wraps the callback style of the service: each method returns the result its success callback
// delivered, or an empty optional if the call failed, in which case trace.error tells why. This
// works because the callbacks run before the service call returns. The sign-in wrappers do not set
// the current player themselves, so a test that goes on to act for a player calls MakeCurrent.
class AccountsTest : public ServiceFixture {
protected:
    std::optional<PlayerResult> Register(const std::string& username, const std::string& password) {
        std::optional<PlayerResult> result;
        service->Register(username, password, Keep(result), OnError());
        return result;
    }
    std::optional<PlayerResult> Login(const std::string& username, const std::string& password) {
        std::optional<PlayerResult> result;
        service->Login(username, password, Keep(result), OnError());
        return result;
    }
    std::optional<PlayerResult> RegisterOrLogin(const std::string& username,
                                                const std::string& password) {
        std::optional<PlayerResult> result;
        service->RegisterOrLogin(username, password, Keep(result), OnError());
        return result;
    }
    std::optional<PlayerResult> Guest(const std::string& deviceId) {
        std::optional<PlayerResult> result;
        service->GuestLogin(deviceId, Keep(result), OnError());
        return result;
    }
    // Stores a fresh copy, so the caller's Player keeps its values whatever happens to the current
    // one. Tests also use this to bring back an outdated token.
    void MakeCurrent(const Player& player) {
        Player::SetCurrentPlayer(std::make_shared<Player>(player));
    }
    std::optional<PlayerResult> SetProfileName(const std::string& name) {
        std::optional<PlayerResult> result;
        service->SetProfileName(name, Keep(result), OnError());
        return result;
    }
    // Serves as a simple call that needs a valid token: an empty optional means that the token was
    // refused.
    std::optional<ItemListResult> ItemList() {
        std::optional<ItemListResult> result;
        service->GetItemList(Keep(result), OnError());
        return result;
    }
};

// Runs each way of signing in with each of its inputs left empty.
TEST_F(AccountsTest, EmptyCredentialsAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        // The lambdas drop the returned optional; the loop judges each call by the trace alone.
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"register, empty name", [&] { Register("", "pw"); }},
        {"register, empty password", [&] { Register("ann", ""); }},
        {"login, empty name", [&] { Login("", "pw"); }},
        {"login, empty password", [&] { Login("ann", ""); }},
        {"register or login, empty name", [&] { RegisterOrLogin("", "pw"); }},
        {"register or login, empty password", [&] { RegisterOrLogin("ann", ""); }},
        {"guest, empty device", [&] { Guest(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_EQ(trace.error, GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD);
        // The whole list is compared, so each call must report its finish before its error and
        // report nothing else. It also means the trace starts anew with every call.
        EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "finish", "error"}));
    }
    // Checked once after all seven calls: a row written by any of them would still be there.
    EXPECT_EQ(CountRows("player"), 0);
    EXPECT_EQ(CountRows("playerAuth"), 0);
}

// Checks the returned player first and then the stored rows, so that what the caller gets and what
// the store keeps are proven to agree.
TEST_F(AccountsTest, RegisterCreatesAnAccountWhoseHashIsSaltedArgon2) {
    const auto result = Register("ann", "secret-pw");
    ASSERT_TRUE(result) << trace.error;
    const Player& player = *result->player;
    EXPECT_EQ(player.id.size(), 36u);
    EXPECT_EQ(player.loginToken.size(), 36u);
    EXPECT_NE(player.id, player.loginToken);
    EXPECT_EQ(player.profileName, "");
    EXPECT_EQ(player.exp, 0);
    EXPECT_EQ(player.selectedFormation, "STAGE_FORMATION_A");

    // Reads over a separate connection, which sees only what the service has committed.
    SqliteDatabase reader(DbPath());
    auto auth = reader.ExecuteReader("SELECT * FROM playerAuth");
    ASSERT_TRUE(auth.Read());
    // Columns are read by position from SELECT *: 0 is the id, made of the player id and the kind
    // of sign-in, 3 the user name and 4 the hash. A column inserted before these would shift them.
    EXPECT_EQ(auth.GetString(0), player.id + "_NORMAL");
    EXPECT_EQ(auth.GetString(3), "ann");
    // An encoded Argon2 hash begins with the name of its variant, so the prefix shows which
    // algorithm made it. The next check rules out that the clear password is part of the stored
    // text.
    EXPECT_TRUE(auth.GetString(4).starts_with("$argon2id$"));
    EXPECT_EQ(auth.GetString(4).find("secret-pw"), std::string::npos);
    // Id and token are matched in one row, so a count of 1 proves that the token handed to the
    // caller is the one stored for this player.
    EXPECT_EQ(reader.ExecuteScalar("SELECT COUNT(*) FROM player WHERE id=@id AND loginToken=@t",
                                   {{"@id", player.id}, {"@t", player.loginToken}}),
              1);
}

TEST_F(AccountsTest, ATakenUserNameIsRefusedAndCreatesNothing) {
    ASSERT_TRUE(Register("ann", "pw"));
    const auto players = CountRows("player");
    // Items are counted as well as players, so a refusal that came only after an account's items
    // were written would show up.
    const auto items = CountRows("playerItem");
    EXPECT_FALSE(Register("ann", "other"));
    EXPECT_EQ(trace.error, GameServiceErrorCode::EXISTED_USERNAME);
    EXPECT_EQ(CountRows("player"), players);
    EXPECT_EQ(CountRows("playerItem"), items);
    // The user name is compared exactly: another case is another name.
    EXPECT_TRUE(Register("Ann", "pw"));
}

// Both failures must give the same error, so the answer does not reveal whether a name exists. The
// second pair differs from the registered one only in the case of the password.
TEST_F(AccountsTest, LoginFailsAlikeForUnknownNamesAndWrongPasswords) {
    ASSERT_TRUE(Register("ann", "pw"));
    for (const auto& [username, password] :
         std::vector<std::pair<std::string, std::string>>{{"bob", "pw"}, {"ann", "PW"}}) {
        EXPECT_FALSE(Login(username, password));
        EXPECT_EQ(trace.error, GameServiceErrorCode::INVALID_USERNAME_OR_PASSWORD);
    }
    // A guest account's device id is not a NORMAL user name.
    ASSERT_TRUE(Guest("device-9"));
    // The device id is in the store by now, but under a guest sign-in, so a lookup by name alone
    // would find it. The kind of sign-in has to be part of the search.
    EXPECT_FALSE(Login("device-9", "device-9"));
    EXPECT_EQ(trace.error, GameServiceErrorCode::INVALID_USERNAME_OR_PASSWORD);
}

// Follows three tokens of one account: the one from the registration, the one from the first login
// and the one from the second. Only the last may still work.
TEST_F(AccountsTest, EachLoginRotatesTheTokenAndTheOldOneStopsWorking) {
    const auto registered = Register("ann", "pw");
    ASSERT_TRUE(registered);
    const auto first = Login("ann", "pw");
    ASSERT_TRUE(first) << trace.error;
    EXPECT_EQ(first->player->id, registered->player->id);
    EXPECT_NE(first->player->loginToken, registered->player->loginToken);
    const auto second = Login("ann", "pw");
    ASSERT_TRUE(second);
    EXPECT_NE(second->player->loginToken, first->player->loginToken);

    // Puts the token of the first login back, which the second login has replaced. A reading call
    // and a writing call are both tried with it.
    MakeCurrent(*first->player);
    EXPECT_FALSE(ItemList());
    EXPECT_EQ(trace.error, GameServiceErrorCode::INVALID_LOGIN_TOKEN);
    EXPECT_FALSE(SetProfileName("Ann"));
    EXPECT_EQ(trace.error, GameServiceErrorCode::INVALID_LOGIN_TOKEN);
    // The same player with the newest token succeeds, so the refusals above were due to the token
    // and not to the account.
    MakeCurrent(*second->player);
    EXPECT_TRUE(ItemList()) << trace.error;
}

// Makes three calls with one name: the first creates the account, the second finds it, and the
// third is refused for its password.
TEST_F(AccountsTest, RegisterOrLoginRegistersOnceThenLogsIn) {
    const auto registered = RegisterOrLogin("ann", "pw");
    ASSERT_TRUE(registered) << trace.error;
    const auto loggedIn = RegisterOrLogin("ann", "pw");
    ASSERT_TRUE(loggedIn) << trace.error;
    EXPECT_EQ(loggedIn->player->id, registered->player->id);
    EXPECT_NE(loggedIn->player->loginToken, registered->player->loginToken);
    // A wrong password for an existing name never registers a second account.
    EXPECT_FALSE(RegisterOrLogin("ann", "wrong"));
    EXPECT_EQ(trace.error, GameServiceErrorCode::INVALID_USERNAME_OR_PASSWORD);
    // Covers all three calls: neither the repeat nor the wrong password may add a player.
    EXPECT_EQ(CountRows("player"), 1);
}

TEST_F(AccountsTest, GuestsFindTheirOwnAccountAgainByDevice) {
    const auto first = Guest("device-1");
    ASSERT_TRUE(first) << trace.error;
    const auto again = Guest("device-1");
    ASSERT_TRUE(again) << trace.error;
    EXPECT_EQ(again->player->id, first->player->id);
    EXPECT_NE(again->player->loginToken, first->player->loginToken);
    const auto other = Guest("device-2");
    ASSERT_TRUE(other);
    EXPECT_NE(other->player->id, first->player->id);
    // Two devices make two accounts, although three guest sign-ins have been made. This is counted
    // before the registration below adds another player.
    EXPECT_EQ(CountRows("player"), 2);
    // The same text as a NORMAL user name is a different account.
    const auto normal = Register("device-1", "device-1");
    ASSERT_TRUE(normal);
    EXPECT_NE(normal->player->id, first->player->id);
}

TEST_F(AccountsTest, ValidateLoginTokenUsesTheStoredSignInAndRefreshesOnlyWhenAsked) {
    const auto guest = Guest("device-1");
    ASSERT_TRUE(guest);
    // ValidateLoginToken takes no id or token; it uses the sign-in stored on the device, so one is
    // put there first.
    service->SetPrefsLogin(guest->player->id, guest->player->loginToken);

    std::optional<PlayerResult> kept;
    // With false the stored token is only checked, and the player comes back with the same token.
    service->ValidateLoginToken(false, Keep(kept), OnError());
    ASSERT_TRUE(kept) << trace.error;
    EXPECT_EQ(kept->player->loginToken, guest->player->loginToken);

    std::optional<PlayerResult> refreshed;
    service->ValidateLoginToken(true, Keep(refreshed), OnError());
    ASSERT_TRUE(refreshed) << trace.error;
    EXPECT_NE(refreshed->player->loginToken, guest->player->loginToken);
    // The refresh stored the new token on the device before it answered.
    EXPECT_EQ(service->GetPrefsLoginToken(), refreshed->player->loginToken);
    std::optional<PlayerResult> again;
    // Validates once more without storing anything by hand, which works only if the refresh
    // replaced the token both in the store and on the device.
    service->ValidateLoginToken(false, Keep(again), OnError());
    ASSERT_TRUE(again) << trace.error;
    EXPECT_EQ(again->player->loginToken, refreshed->player->loginToken);

    // The replaced token no longer signs in.
    ASSERT_TRUE(service->SetPrefsLogin(guest->player->id, guest->player->loginToken));
    // The stored sign-in now pairs the right player id with the token from before the refresh, so
    // the token alone decides the refusal.
    std::optional<PlayerResult> stale;
    service->ValidateLoginToken(false, Keep(stale), OnError());
    EXPECT_FALSE(stale);
    EXPECT_EQ(trace.error, GameServiceErrorCode::INVALID_LOGIN_TOKEN);
}

TEST_F(AccountsTest, ProfileNamesMustBeNonBlankAndUnused) {
    // Both accounts start with an empty profile name, so an empty name can be shared by several
    // players although a chosen one cannot.
    const Player ann = *Register("ann", "pw")->player;
    const Player bob = *Register("bob", "pw")->player;
    MakeCurrent(ann);
    struct Case {
        std::string name;
        const char* error; // null: accepted
    };
    // The order matters, since each accepted name stays for the next case: "Ann" is accepted, the
    // second "Ann" then clashes with it, and "ann" replaces it. After the loop the player is
    // called "ann".
    const std::vector<Case> cases = {
        {"", GameServiceErrorCode::EMPTY_PROFILE_NAME},
        {"   ", GameServiceErrorCode::EMPTY_PROFILE_NAME},
        {"\t\n", GameServiceErrorCode::EMPTY_PROFILE_NAME},
        {"\xE3\x80\x80\xC2\xA0", GameServiceErrorCode::EMPTY_PROFILE_NAME}, // Unicode spaces
        {"Ann", nullptr},
        {"Ann", GameServiceErrorCode::EXISTED_PROFILE_NAME}, // the player's own name counts
        {"ann", nullptr},                                    // case-sensitive
    };
    for (const Case& c : cases) {
        // The quotes make blank names visible in the trace.
        SCOPED_TRACE("'" + c.name + "'");
        const auto result = SetProfileName(c.name);
        if (c.error == nullptr) {
            ASSERT_TRUE(result) << trace.error;
            EXPECT_EQ(result->player->profileName, c.name);
        } else {
            EXPECT_FALSE(result);
            EXPECT_EQ(trace.error, c.error);
        }
    }
    MakeCurrent(bob);
    // Another player is refused the name too, and the count below shows that just one row holds
    // it.
    EXPECT_FALSE(SetProfileName("ann"));
    EXPECT_EQ(trace.error, GameServiceErrorCode::EXISTED_PROFILE_NAME);
    SqliteDatabase reader(DbPath());
    EXPECT_EQ(reader.ExecuteScalar("SELECT COUNT(*) FROM player WHERE profileName='ann'"), 1);
}

// Sends every typed name through both SetProfileName and Register, since the two share the rules
// on trimming, length and characters but report their own errors.
TEST_F(AccountsTest, NamesAreTrimmedFitTwentyFourCharactersAndHoldNoControlCharacters) {
    const Player ann = *Register("ann", "pw")->player;
    MakeCurrent(ann);
    const std::string twentyFour(24, 'x');
    // Twenty-four of these take 48 bytes and must still fit, so the limit counts characters and
    // not bytes.
    const std::string accented = "\xC3\xA9"; // one character in two bytes
    struct Case {
        const char* name;
        std::string typed;
        // Left empty where an accepted name is kept exactly as typed, and for names that are
        // refused.
        std::string stored;       // what an accepted name is kept as
        const char* profileError; // null: accepted as a profile name
        const char* usernameError;
    };
    const std::vector<Case> cases = {
        {"spaces at both ends are trimmed", "  Kai \xC2\xA0", "Kai", nullptr, nullptr},
        {"twenty-four characters fit", twentyFour, twentyFour, nullptr, nullptr},
        {"twenty-four two-byte characters fit",
         [&] {
             // Built by a lambda that is called on the spot, because std::string can repeat a
             // single char but not a two-byte sequence.
             std::string name;
             for (int i = 0; i < 24; ++i)
                 name += accented;
             return name;
         }(),
         "", nullptr, nullptr},
        {"twenty-five characters do not", twentyFour + "y", "",
         GameServiceErrorCode::PROFILE_NAME_TOO_LONG, GameServiceErrorCode::USERNAME_TOO_LONG},
        {"a megabyte does not", std::string(1 << 20, 'm'), "",
         GameServiceErrorCode::PROFILE_NAME_TOO_LONG, GameServiceErrorCode::USERNAME_TOO_LONG},
        {"a control character inside", "Ka\x07i", "", GameServiceErrorCode::INVALID_PROFILE_NAME,
         GameServiceErrorCode::INVALID_USERNAME},
        {"a line break inside", "Ka\ni", "", GameServiceErrorCode::INVALID_PROFILE_NAME,
         GameServiceErrorCode::INVALID_USERNAME},
        {"a C1 control inside", "Ka\xC2\x85i", "", GameServiceErrorCode::INVALID_PROFILE_NAME,
         GameServiceErrorCode::INVALID_USERNAME},
        {"invalid UTF-8", "Ka\xFFi", "", GameServiceErrorCode::INVALID_PROFILE_NAME,
         GameServiceErrorCode::INVALID_USERNAME},
        {"an overlong form", "Ka\xC0\xAFi", "", GameServiceErrorCode::INVALID_PROFILE_NAME,
         GameServiceErrorCode::INVALID_USERNAME},
        {"only white space", " \t ", "", GameServiceErrorCode::EMPTY_PROFILE_NAME,
         GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For "  Kai" with its trailing spaces this gives "Kai"; for twenty-four x it gives the
        // same text as typed.
        const std::string stored = c.stored.empty() ? c.typed : c.stored;
        const auto named = SetProfileName(c.typed);
        // Runs after SetProfileName, so trace.error belongs to the registration when it is
        // compared below.
        const auto registered = Register(c.typed, "pw");
        if (c.profileError == nullptr) {
            ASSERT_TRUE(named) << trace.error;
            EXPECT_EQ(named->player->profileName, stored);
        } else {
            EXPECT_FALSE(named);
        }
        if (c.usernameError == nullptr) {
            ASSERT_TRUE(registered);
            // The account is found by the name as typed and as kept.
            EXPECT_TRUE(Login(stored, "pw"));
            // Passes only if Login trims a name the same way Register does; otherwise the padded
            // form would find no account.
            EXPECT_TRUE(Login(c.typed, "pw"));
            // Registering the trimmed form has to clash with the account just made from the typed
            // form.
            EXPECT_FALSE(Register(stored, "pw")) << "registered twice under one name";
            EXPECT_EQ(trace.error, GameServiceErrorCode::EXISTED_USERNAME);
        } else {
            EXPECT_FALSE(registered);
            EXPECT_EQ(trace.error, c.usernameError);
        }
    }
    // Refused names reach neither table.
    SqliteDatabase reader(DbPath());
    // SQLite's LENGTH counts characters for text, so the name of twenty-four two-byte characters
    // gives 24 and not 48. A stored name of twenty-five characters would raise the maximum to 25.
    EXPECT_EQ(reader.ExecuteScalar("SELECT MAX(LENGTH(profileName)) FROM player"), 24);
    EXPECT_EQ(reader.ExecuteScalar("SELECT MAX(LENGTH(username)) FROM playerAuth"), 24);
}

// Asks for each list as the first of two players and checks it against what a new account owns.
TEST_F(AccountsTest, RecordListsNeedTheTokenAndReturnTheStoredRows) {
    const Player player = SignInGuest("device-1");
    SignInGuest("device-2"); // another player's rows must not show up
    // The second sign-in made the other player current, so the first has to be put back before the
    // lists are asked for.
    MakeCurrent(player);

    std::optional<AuthListResult> auths;
    service->GetAuthList(Keep(auths), OnError());
    ASSERT_TRUE(auths);
    ASSERT_EQ(auths->list.size(), 1u);
    EXPECT_EQ(auths->list[0].type, "GUEST");
    EXPECT_EQ(auths->list[0].username, "device-1");
    EXPECT_EQ(auths->list[0].password, ""); // the hash never leaves the service

    std::optional<ItemListResult> items;
    service->GetItemList(Keep(items), OnError());
    ASSERT_TRUE(items);
    // The expected number is read from the store, so it does not depend on how many items a new
    // account starts with.
    EXPECT_EQ(static_cast<std::int64_t>(items->list.size()), CountRowsOf("playerItem", player.id));
    for (const PlayerItem& item : items->list) {
        EXPECT_EQ(item.playerId, player.id);
    }

    std::optional<CurrencyListResult> currencies;
    service->GetCurrencyList(Keep(currencies), OnError());
    ASSERT_TRUE(currencies);
    // This count and those of the formations and unlocks below are fixed numbers, so they must be
    // adjusted when a new account is given more or fewer of them.
    EXPECT_EQ(currencies->list.size(), 2u);
    std::optional<FormationListResult> formations;
    service->GetFormationList(Keep(formations), OnError());
    ASSERT_TRUE(formations);
    EXPECT_EQ(formations->list.size(), 3u);
    std::optional<UnlockItemListResult> unlocks;
    service->GetUnlockItemList(Keep(unlocks), OnError());
    ASSERT_TRUE(unlocks);
    EXPECT_EQ(unlocks->list.size(), 5u);
    std::optional<ClearStageListResult> clears;
    service->GetClearStageList(Keep(clears), OnError());
    ASSERT_TRUE(clears);
    // No stage has been finished, and an empty list still counts as a success, not as an error.
    EXPECT_TRUE(clears->list.empty());
    std::optional<StaminaListResult> staminas;
    service->GetStaminaList(Keep(staminas), OnError());
    ASSERT_TRUE(staminas);
}

TEST_F(AccountsTest, RecordListsWithAWrongTokenFailWithNoRecords) {
    SignInGuest("device-1");
    // Changes only the current player in memory. The store keeps the real token, so the two no
    // longer match.
    Player::CurrentPlayer()->loginToken = "forged";
    std::vector<std::string> errors;
    // Collects every error in its own list instead of the trace, so that the number of errors can
    // be checked as well as their text.
    auto onError = [&](const std::string& error) { errors.push_back(error); };
    // The generic parameter lets one lambda stand in for the success callback of all seven calls,
    // whose result types differ.
    auto unexpected = [](const auto&) { ADD_FAILURE() << "a forged token was accepted"; };
    service->GetAuthList(unexpected, onError);
    service->GetItemList(unexpected, onError);
    service->GetCurrencyList(unexpected, onError);
    service->GetStaminaList(unexpected, onError);
    service->GetFormationList(unexpected, onError);
    service->GetUnlockItemList(unexpected, onError);
    service->GetClearStageList(unexpected, onError);
    // Exactly seven entries are expected, so a call that reports nothing, or reports twice, fails
    // the comparison.
    EXPECT_EQ(errors, std::vector<std::string>(7, GameServiceErrorCode::INVALID_LOGIN_TOKEN));
}

// Produces a registration, a successful login and a failed one, then searches every captured log
// line for what those calls handled.
TEST_F(AccountsTest, NoLogLineHoldsAPasswordHashOrToken) {
    const auto registered = Register("ann", "hunter2-secret");
    ASSERT_TRUE(registered);
    const auto loggedIn = Login("ann", "hunter2-secret");
    ASSERT_TRUE(loggedIn);
    // The wrong password also contains "secret", so the single search below covers the passwords
    // of all three calls.
    Login("ann", "wrong-secret");
    SqliteDatabase reader(DbPath());
    // Only one account exists, so the first row holds the hash that the logins were checked
    // against.
    auto auth = reader.ExecuteReader("SELECT password FROM playerAuth");
    ASSERT_TRUE(auth.Read());
    const std::string hash = auth.GetString(0);
    for (const auto& [level, line] : logLines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find(hash), std::string::npos) << line;
        EXPECT_EQ(line.find(registered->player->loginToken), std::string::npos) << line;
        EXPECT_EQ(line.find(loggedIn->player->loginToken), std::string::npos) << line;
    }
    // Makes sure that lines were captured at all; with an empty log the loop above would pass
    // without checking anything.
    EXPECT_TRUE(LogContains("Call Service: Login"));
}

} // namespace
} // namespace qelmo
