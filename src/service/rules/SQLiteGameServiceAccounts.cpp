// Accounts and login tokens: sign-in, registration, the token check, the profile name and
// the lists of the player's records.
#include "service/GameServiceErrorCode.hpp"
#include "service/GeneratedId.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/rules/PlayerNameRule.hpp"
#include "service/store/DbRecords.hpp"

namespace qelmo {

// The type is part of the match, so a guest account and a normal account may carry the same user
// name without getting in each other's way.
bool SQLiteGameService::IsPlayerWithUsernameFound(const std::string& type,
                                                  const std::string& username) {
    return Store().ExecuteScalar(
               "SELECT COUNT(*) FROM playerAuth WHERE type=@type AND username=@username",
               {{"@type", type}, {"@username", username}}) > 0;
}

// Sign-in looks up the account rows by type and name, then tests the password against each in
// rowid order. The first row that passes and whose player record exists wins. An unknown name, a
// wrong password and a missing player record all end in nullopt, so callers can't tell them apart.
std::optional<Player> SQLiteGameService::TryGetPlayer(const std::string& type,
                                                      const std::string& username,
                                                      const std::string& password) {
    auto auths =
        Store().ExecuteReader("SELECT * FROM playerAuth WHERE type=@type AND username=@username "
                              "ORDER BY rowid",
                              {{"@type", type}, {"@username", username}});
    while (auths.Read()) {
        const PlayerAuth auth = DbRecords::ToPlayerAuth(auths);
        // The table holds the output of HashPassword, not the password, so the check can't be part
        // of the SELECT and is made row by row here.
        if (!VerifyPassword(auth.password, password)) {
            continue;
        }
        auto players =
            Store().ExecuteReader("SELECT * FROM player WHERE id=@id", {{"@id", auth.playerId}});
        // An account row without its player record doesn't end the search; the loop goes on to the
        // next match.
        if (players.Read()) {
            return DbRecords::ToPlayer(players);
        }
    }
    return std::nullopt;
}

// The row holds a single token, so writing a new one replaces the token of an earlier sign-in. The
// passed player is changed as well, which is why callers do this before they copy or move it into
// a result.
Player& SQLiteGameService::UpdatePlayerLoginToken(Player& player) {
    player.loginToken = NewGeneratedId();
    Store().ExecuteNonQuery("UPDATE player SET loginToken=@loginToken WHERE id=@id",
                            {{"@loginToken", player.loginToken}, {"@id", player.id}});
    return player;
}

// One new id ties the account row and the player row together. This method checks nothing: callers
// must already have made sure that the type and name pair is free and that the name is acceptable.
Player SQLiteGameService::InsertNewPlayer(const std::string& type, const std::string& username,
                                          const std::string& password) {
    const std::string playerId = NewGeneratedId();
    PlayerAuth auth;
    auth.playerId = playerId;
    auth.type = type;
    auth.username = username;
    // For a guest the password is the device id, so that is hashed the same way as a typed
    // password.
    auth.password = HashPassword(password, passwordHashCost_);
    Store().ExecuteNonQuery("INSERT INTO playerAuth (id, playerId, type, username, password) "
                            "VALUES (@id, @playerId, @type, @username, @password)",
                            {{"@id", auth.Id()},
                             {"@playerId", auth.playerId},
                             {"@type", auth.type},
                             {"@username", auth.username},
                             {"@password", auth.password}});
    Player player;
    // The id must be set before the two calls below, since SetNewPlayerData files the currencies,
    // items and formation slots under it.
    player.id = playerId;
    // The UPDATE that ends this call matches no row yet, because the player is inserted only
    // further down. Its values reach the table through the fields it fills in `player`.
    SetNewPlayerData(player);
    // Stamina has to follow SetNewPlayerData, which deletes the player's stamina rows and would
    // wipe out whatever had been written before.
    UpdatePlayerStamina(player);
    // The player row comes last, after every other record of the new account.
    Store().ExecuteNonQuery("INSERT INTO player (id, profileName, loginToken, exp, "
                            "selectedFormation) VALUES (@id, @profileName, @loginToken, @exp, "
                            "@selectedFormation)",
                            {{"@id", player.id},
                             {"@profileName", player.profileName},
                             {"@loginToken", player.loginToken},
                             {"@exp", player.exp},
                             {"@selectedFormation", player.selectedFormation}});
    return player;
}

// The user name as an account holds it: as typed when an account has it so (names stored
// before names were trimmed), else trimmed.
std::string SQLiteGameService::StoredUsername(const std::string& typed) {
    // For a typed " Ann " the result is " Ann " if an account has exactly that name, and "Ann"
    // otherwise. The result is no proof that an account exists.
    return IsPlayerWithUsernameFound(AUTH_NORMAL, typed) ? typed : PlayerNameRule::Trimmed(typed);
}

// The checks run from cheap to costly: empty input, then the name rule, then the database lookup.
// Each failed check answers with its own error key and returns, so nothing is written for a
// refused name.
void SQLiteGameService::DoRegister(const std::string& username, const std::string& password,
                                   const ResultCallback<PlayerResult>& onFinish) {
    const std::string trimmed = PlayerNameRule::Trimmed(username);
    // Only the name is trimmed. A password made of spaces counts as given and is hashed as typed.
    if (trimmed.empty() || password.empty()) {
        onFinish(RuleFailure<PlayerResult>(GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD));
        return;
    }
    if (const char* error = PlayerNameRule::UsernameError(trimmed)) {
        onFinish(RuleFailure<PlayerResult>(error));
        return;
    }
    // The lookup uses the trimmed name, the same form that is stored below, so "Ann" and " Ann"
    // count as one name.
    if (IsPlayerWithUsernameFound(AUTH_NORMAL, trimmed)) {
        onFinish(RuleFailure<PlayerResult>(GameServiceErrorCode::EXISTED_USERNAME));
        return;
    }
    PlayerResult result;
    // The new player already has a login token from SetNewPlayerData, so registration also signs
    // in and needs no UpdatePlayerLoginToken call.
    result.player = InsertNewPlayer(AUTH_NORMAL, trimmed, password);
    onFinish(result);
}

// The full name rule isn't applied here, only the test for an empty name, so an account whose
// stored name is longer than the rule allows can still sign in.
void SQLiteGameService::DoLogin(const std::string& username, const std::string& password,
                                const ResultCallback<PlayerResult>& onFinish) {
    if (PlayerNameRule::Trimmed(username).empty() || password.empty()) {
        onFinish(RuleFailure<PlayerResult>(GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD));
        return;
    }
    // The name goes on as typed, not trimmed, because StoredUsername must first look for an
    // account that was stored with its spaces.
    auto player = TryGetPlayer(AUTH_NORMAL, StoredUsername(username), password);
    if (!player) {
        onFinish(RuleFailure<PlayerResult>(GameServiceErrorCode::INVALID_USERNAME_OR_PASSWORD));
        return;
    }
    // Only a passed password check may replace the token; otherwise a failed attempt would change
    // the token of whoever is signed in.
    UpdatePlayerLoginToken(*player);
    UpdatePlayerStamina(*player);
    PlayerResult result;
    result.player = std::move(player);
    onFinish(result);
}

// Whether the name exists decides the path, not the password. A known name with a wrong password
// therefore ends in a login error and never creates a second account. An empty name or password is
// refused with the same key on both paths.
void SQLiteGameService::DoRegisterOrLogin(const std::string& username, const std::string& password,
                                          const ResultCallback<PlayerResult>& onFinish) {
    // DoLogin resolves the name through StoredUsername too, and the two must agree. With the raw
    // name here, " Ann" would miss the account "Ann", go to DoRegister and fail there as an
    // existing name.
    if (IsPlayerWithUsernameFound(AUTH_NORMAL, StoredUsername(username))) {
        DoLogin(username, password, onFinish);
    } else {
        DoRegister(username, password, onFinish);
    }
}

// The device id serves as both user name and password, so whoever presents it gets the account. It
// is used exactly as given, without trimming or the name rule. The first call creates the account
// and later calls sign in to it.
void SQLiteGameService::DoGuestLogin(const std::string& deviceId,
                                     const ResultCallback<PlayerResult>& onFinish) {
    if (deviceId.empty()) {
        onFinish(RuleFailure<PlayerResult>(GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD));
        return;
    }
    PlayerResult result;
    if (IsPlayerWithUsernameFound(AUTH_GUEST, deviceId)) {
        auto player = TryGetPlayer(AUTH_GUEST, deviceId, deviceId);
        // Reached when the account row exists but its hash doesn't match the device id or its
        // player record is missing. No replacement account is made in that case.
        if (!player) {
            onFinish(RuleFailure<PlayerResult>(GameServiceErrorCode::INVALID_USERNAME_OR_PASSWORD));
            return;
        }
        UpdatePlayerLoginToken(*player);
        UpdatePlayerStamina(*player);
        result.player = std::move(player);
    } else {
        result.player = InsertNewPlayer(AUTH_GUEST, deviceId, deviceId);
    }
    onFinish(result);
}

// With `refreshToken` false the caller's token stays in force; with true the caller must keep the
// token from the returned player, since the old one has been replaced in the row.
void SQLiteGameService::DoValidateLoginToken(const std::string& playerId,
                                             const std::string& loginToken, bool refreshToken,
                                             const ResultCallback<PlayerResult>& onFinish) {
    // SignedInPlayer is handed `onFinish`, and this method adds no answer of its own when no
    // player comes back. The other token-checked methods follow the same pattern.
    auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    if (refreshToken) {
        UpdatePlayerLoginToken(*player);
    }
    UpdatePlayerStamina(*player);
    PlayerResult result;
    result.player = std::move(player);
    onFinish(result);
}

void SQLiteGameService::DoSetProfileName(const std::string& playerId, const std::string& loginToken,
                                         const std::string& profileName,
                                         const ResultCallback<PlayerResult>& onFinish) {
    auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    // A name of white space only would show as no name at all; one too long or with
    // control characters would not fit the screens that show it.
    const std::string trimmed = PlayerNameRule::Trimmed(profileName);
    // The trimmed name is compared because that is the form stored below. The count is used only
    // after the name rule has passed, so a bad name gets the rule's error even when it is also a
    // duplicate.
    const auto sameNames = Store().ExecuteScalar(
        "SELECT COUNT(*) FROM player WHERE profileName=@profileName", {{"@profileName", trimmed}});
    if (const char* error = PlayerNameRule::ProfileNameError(trimmed)) {
        onFinish(RuleFailure<PlayerResult>(error));
        return;
    }
    if (sameNames > 0) {
        onFinish(RuleFailure<PlayerResult>(GameServiceErrorCode::EXISTED_PROFILE_NAME));
        return;
    }
    // The record in memory is changed along with the row, because it is what the caller receives.
    player->profileName = trimmed;
    Store().ExecuteNonQuery("UPDATE player SET profileName=@profileName WHERE id=@id",
                            {{"@profileName", player->profileName}, {"@id", player->id}});
    PlayerResult result;
    result.player = std::move(player);
    onFinish(result);
}

namespace {

// The lists share their shape: every row of the player (once the token was checked).
template <class Result, class Convert>
Result ReadPlayerList(SqliteDatabase& store, const std::string& playerId, const char* select,
                      Convert convert) {
    // `@playerId` is the one value bound, so each `select` passed in must filter by it. `convert`
    // must yield the element type of the result's list.
    Result result;
    auto reader = store.ExecuteReader(select, {{"@playerId", playerId}});
    result.list = DbRecords::ReadAll<typename decltype(result.list)::value_type>(reader, convert);
    return result;
}

} // namespace

void SQLiteGameService::DoGetAuthList(const std::string& playerId, const std::string& loginToken,
                                      const ResultCallback<AuthListResult>& onFinish) {
    if (!SignedInPlayer(playerId, loginToken, onFinish)) {
        return;
    }
    // The result is kept in a variable, unlike in the other lists, so that the hashes can be
    // cleared before it is handed out.
    auto result = ReadPlayerList<AuthListResult>(
        Store(), playerId, "SELECT * FROM playerAuth WHERE playerId=@playerId ORDER BY rowid",
        DbRecords::ToPlayerAuth);
    // The password hash never leaves the service.
    for (PlayerAuth& auth : result.list) {
        // Only the copy in memory is cleared; the stored hash stays and sign-in goes on working.
        auth.password.clear();
    }
    onFinish(result);
}

void SQLiteGameService::DoGetItemList(const std::string& playerId, const std::string& loginToken,
                                      const ResultCallback<ItemListResult>& onFinish) {
    // A player without items gets an empty list and no error from here, and the same goes for the
    // lists below.
    if (SignedInPlayer(playerId, loginToken, onFinish)) {
        onFinish(ReadPlayerList<ItemListResult>(
            Store(), playerId, "SELECT * FROM playerItem WHERE playerId=@playerId ORDER BY rowid",
            DbRecords::ToPlayerItem));
    }
}

void SQLiteGameService::DoGetCurrencyList(const std::string& playerId,
                                          const std::string& loginToken,
                                          const ResultCallback<CurrencyListResult>& onFinish) {
    // Rows come back as stored; a currency for which the player has no row is simply absent from
    // the list.
    if (SignedInPlayer(playerId, loginToken, onFinish)) {
        onFinish(ReadPlayerList<CurrencyListResult>(
            Store(), playerId,
            "SELECT * FROM playerCurrency WHERE playerId=@playerId ORDER BY rowid",
            DbRecords::ToPlayerCurrency));
    }
}

void SQLiteGameService::DoGetStaminaList(const std::string& playerId, const std::string& loginToken,
                                         const ResultCallback<StaminaListResult>& onFinish) {
    // This method doesn't call UpdatePlayerStamina itself, so the list shows what the last write
    // left in the rows.
    if (SignedInPlayer(playerId, loginToken, onFinish)) {
        onFinish(ReadPlayerList<StaminaListResult>(
            Store(), playerId,
            "SELECT * FROM playerStamina WHERE playerId=@playerId ORDER BY rowid",
            DbRecords::ToPlayerStamina));
    }
}

void SQLiteGameService::DoGetFormationList(const std::string& playerId,
                                           const std::string& loginToken,
                                           const ResultCallback<FormationListResult>& onFinish) {
    // The rows of all the player's formations come in one list. A slot that was emptied keeps its
    // row with an empty `itemId`, so readers must expect such entries.
    if (SignedInPlayer(playerId, loginToken, onFinish)) {
        onFinish(ReadPlayerList<FormationListResult>(
            Store(), playerId,
            "SELECT * FROM playerFormation WHERE playerId=@playerId ORDER BY rowid",
            DbRecords::ToPlayerFormation));
    }
}

void SQLiteGameService::DoGetUnlockItemList(const std::string& playerId,
                                            const std::string& loginToken,
                                            const ResultCallback<UnlockItemListResult>& onFinish) {
    // What counts is that a row is there: HelperUnlockItem writes its rows with an amount of 0.
    if (SignedInPlayer(playerId, loginToken, onFinish)) {
        onFinish(ReadPlayerList<UnlockItemListResult>(
            Store(), playerId,
            "SELECT * FROM playerUnlockItem WHERE playerId=@playerId ORDER BY rowid",
            DbRecords::ToPlayerUnlockItem));
    }
}

void SQLiteGameService::DoGetClearStageList(const std::string& playerId,
                                            const std::string& loginToken,
                                            const ResultCallback<ClearStageListResult>& onFinish) {
    // A new account starts with an empty list here, since SetNewPlayerData deletes these rows and
    // inserts none.
    if (SignedInPlayer(playerId, loginToken, onFinish)) {
        onFinish(ReadPlayerList<ClearStageListResult>(
            Store(), playerId,
            "SELECT * FROM playerClearStage WHERE playerId=@playerId ORDER BY rowid",
            DbRecords::ToPlayerClearStage));
    }
}

} // namespace qelmo
