/*
 * Runs every client request through one synchronous path. `Call` raises the start event, runs the
 * rule inside `RunOperation`, keeps its answer, raises the finish event and hands the outcome to
 * one callback. `CallWithToken` wraps `Call` for requests made as the current player, and
 * `CallSignIn` wraps it for requests whose answer must also be stored on the device. The public
 * methods mostly bind their arguments to a `Do…` rule and pick one of these three. Lambdas capture
 * by reference throughout, so a rule has to answer before it returns. The clock refresh and
 * `Logout` stay outside this path.
 */
#include "service/BaseGameService.hpp"

#include "platform/Log.hpp"
#include "platform/SaturatedInt64.hpp"
#include "player/ClientState.hpp"
#include "service/Consts.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <exception>
#include <optional>
#include <stdexcept>

namespace qelmo {

namespace {

// The client's own view of which requested records are free: its caches show none of them
// in a team slot or worn. The rules check the store as well, so a stale cache can hold
// back more, never less.
ItemAmounts FreeInTheClientsView(const ItemAmounts& request) {
    // Records in use are left out silently and the others keep their requested count. With a
    // request of {a: 2, b: 1} and b in a team slot, the rule receives {a: 2}; if every record is
    // in use it receives an empty map and has to answer for that itself.
    ItemAmounts free;
    for (const auto& [id, count] : request) {
        // A record the cache does not know counts as not worn, so it goes on to the rule unless a
        // formation names it.
        const std::shared_ptr<PlayerItem> cached = PlayerItem::FindData(id);
        if (!PlayerFormation::ContainsDataWithItemId(id) &&
            (!cached || cached->EquippedByItem() == nullptr)) {
            // Counts are not looked at here: zero or a negative number passes through as given.
            // The ids come from a map, so no insertion can meet a duplicate.
            free.emplace(id, count);
        }
    }
    return free;
}

// Measured in the real seconds that `Update` is given.
constexpr float kServiceTimeRefreshSeconds = 5.0f;

// Holds its own strings, so the values stay the same for a whole operation even if the current
// player changes meanwhile.
struct Token {
    std::string playerId;
    std::string loginToken;
};

Token CurrentPlayerToken() {
    const auto player = Player::CurrentPlayer();
    if (!player) {
        // With nobody signed in the operation still runs: the rule gets an empty id and an empty
        // token, and the answer is left to it.
        return {};
    }
    return {player->id, player->loginToken};
}

// The device could not keep what an operation needs kept (the sign-in in the preferences).
class DeviceSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Picks the error key the client sees for an exception caught in `Call`. The casts go by the
// dynamic type, so a class derived from one of these errors gets the same key as its base.
const char* FailureKey(const std::exception& failure) {
    if (const auto* store = dynamic_cast<const StoreError*>(&failure)) {
        // There is no default case: `Other`, and a value added to the enum without a case here,
        // both end at the return below the switch.
        switch (store->Failure()) {
        case StoreFailure::DiskFull:
            return GameServiceErrorCode::DISK_FULL;
        case StoreFailure::Disk:
            return GameServiceErrorCode::STORE_FAILED;
        case StoreFailure::Other:
            break;
        }
        return GameServiceErrorCode::UNKNOW;
    }
    // Shares its key with a failing store file, so the client cannot tell the two apart; the log
    // line, which carries the exception's text, can.
    if (dynamic_cast<const DeviceSaveError*>(&failure) != nullptr) {
        return GameServiceErrorCode::STORE_FAILED;
    }
    return GameServiceErrorCode::UNKNOW;
}

} // namespace

// `signIn_` is built on the same preferences object that `preferences_` refers to, so both work on
// one set of stored values.
BaseGameService::BaseGameService(PreferencesStore& preferences, DeviceClock& clock)
    : preferences_(preferences), clock_(clock), signIn_(preferences) {}

// `Result` needs `Success()` and `error`, as the end of this method reads both. Only the rule runs
// inside the try block: an exception thrown by a callback passes to the caller, and neither undoes
// the operation nor leads to a second callback.
template <class Result, class Rule>
void BaseGameService::Call(const char* logText, Rule&& rule,
                           const SuccessCallback<Result>& onSuccess, const ErrorCallback& onError) {
    onServiceStart.Raise();
    // Lives outside the operation so that the answer is delivered only after `RunOperation` has
    // returned, when an implementation over a store has finished its work.
    std::optional<Result> result;
    try {
        RunOperation([&] {
            rule([&result](Result answer) {
                // The first answer counts; a rule that calls back again changes nothing.
                if (!result) {
                    result = std::move(answer);
                }
            });
            if (!result) {
                // Thrown inside the operation, so that writes made by a rule that never answered
                // are undone too. It matches neither cast in `FailureKey`, so the client gets the
                // `UNKNOW` key.
                throw std::logic_error("the rule gave no result");
            }
        });
    } catch (const std::exception& failure) {
        // The operation was undone; the client must still hear of its end, and the player
        // what to do about it: a full disk and a failing one are told apart from a fault of
        // the program.
        Log::Error(std::string("Service operation failed (") + logText + "): " + failure.what());
        // Raised before the callback here and on the normal path below. An operation started from
        // within a callback therefore raises its own start after this one's finish, and the two
        // pairs of events do not nest.
        onServiceFinish.Raise();
        if (onError) {
            onError(FailureKey(failure));
        }
        return;
    }
    onServiceFinish.Raise();
    // A refusal by the rule arrives here, not in the catch block. The operation returned normally,
    // so `RunOperation` sees no exception and has no cause to undo anything the rule wrote before
    // refusing.
    if (result->Success()) {
        if (onSuccess) {
            // The result is a local of this method: the reference is good only during the
            // callback, and a client that needs it later has to copy it.
            onSuccess(*result);
        }
    } else if (onError) {
        onError(result->error);
    }
}

// Turns a rule that takes player id, token and callback into the one-argument rule `Call` expects.
template <class Result, class Rule>
void BaseGameService::CallWithToken(const char* logText, Rule&& rule,
                                    const SuccessCallback<Result>& onSuccess,
                                    const ErrorCallback& onError) {
    // Read before `Call` raises the start event, so a listener that changes the current player
    // does not change who this operation is for.
    const Token token = CurrentPlayerToken();
    Call<Result>(
        logText,
        [&](const ResultCallback<Result>& onFinish) {
            rule(token.playerId, token.loginToken, onFinish);
        },
        onSuccess, onError);
}

// Saves the sign-in in two steps around the end of the operation: `SaveAhead` inside it, where a
// failure can still undo the store's work, and `Settle` after it, once the operation has
// succeeded. A refusal, or a success that carries no player, skips `SaveAhead`.
template <class Rule>
void BaseGameService::CallSignIn(const char* logText, Rule&& rule,
                                 const SuccessCallback<PlayerResult>& onSuccess,
                                 const ErrorCallback& onError) {
    Call<PlayerResult>(
        logText,
        [&](const ResultCallback<PlayerResult>& onFinish) {
            // Looked up inside the operation, so the acceptance check and the rule run under the
            // same `RunOperation`. The result is also handed to `SaveAhead` together with the new
            // sign-in.
            const SignIn kept = AcceptedStoredSignIn();
            // The answer is held back here, so that `Call` gets it only after the device has saved
            // the sign-in.
            std::optional<PlayerResult> answer;
            rule(kept, [&answer](PlayerResult result) {
                if (!answer) {
                    answer = std::move(result);
                }
            });
            // Saved before the store commits: see DeviceSignIn.
            if (answer && answer->Success() && answer->player &&
                !signIn_.SaveAhead({answer->player->id, answer->player->loginToken}, kept)) {
                // Leaves through `RunOperation`, which gives an implementation the chance to undo
                // the sign-in, and reaches the client as `STORE_FAILED`.
                throw DeviceSaveError("the sign-in could not be saved on the device");
            }
            // Without an answer nothing is passed on, and `Call` then fails the operation for want
            // of a result.
            if (answer) {
                onFinish(std::move(*answer));
            }
        },
        SuccessCallback<PlayerResult>([&](const PlayerResult& result) {
            // This wrapper is always supplied, so settling happens even when the client gave no
            // `onSuccess`. The operation has ended by now: a failure here is reported as
            // `STORE_FAILED` but no longer undoes what the store did.
            if (!signIn_.Settle()) {
                Log::Error(std::string("Service operation failed (") + logText +
                           "): the sign-in could not be settled on the device");
                if (onError) {
                    onError(GameServiceErrorCode::STORE_FAILED);
                }
                return;
            }
            if (onSuccess) {
                onSuccess(result);
            }
        }),
        onError);
}

// Asks the store about the current sign-in first and the fallback second, and returns the first
// one accepted. An empty one is skipped without asking. If the current token is refused and the
// fallback accepted, the fallback is returned; if neither is, the result is an empty `SignIn`.
SignIn BaseGameService::AcceptedStoredSignIn() {
    for (const SignIn& stored : {signIn_.Current(), signIn_.Fallback()}) {
        if (!stored.Empty() && IsLoginTokenAccepted(stored.playerId, stored.loginToken)) {
            return stored;
        }
    }
    return {};
}

// Uses `Call` directly, unlike the sign-in operations below: a successful registration saves no
// sign-in on the device.
void BaseGameService::Register(const std::string& username, const std::string& password,
                               SuccessCallback<PlayerResult> onSuccess, ErrorCallback onError) {
    Log::Info("Call Service: Register");
    Call<PlayerResult>(
        "Register", [&](const auto& onFinish) { DoRegister(username, password, onFinish); },
        onSuccess, onError);
}

// The rule has no use for the stored sign-in and leaves that parameter unnamed, but `CallSignIn`
// still passes it to `SaveAhead`.
void BaseGameService::Login(const std::string& username, const std::string& password,
                            SuccessCallback<PlayerResult> onSuccess, ErrorCallback onError) {
    Log::Info("Call Service: Login");
    CallSignIn(
        "Login",
        [&](const SignIn&, const auto& onFinish) { DoLogin(username, password, onFinish); },
        onSuccess, onError);
}

// One rule covers both outcomes inside a single operation, so the resulting player is stored on
// the device whichever way it was reached.
void BaseGameService::RegisterOrLogin(const std::string& username, const std::string& password,
                                      SuccessCallback<PlayerResult> onSuccess,
                                      ErrorCallback onError) {
    Log::Info("Call Service: RegisterOrLogin");
    CallSignIn(
        "RegisterOrLogin",
        [&](const SignIn&, const auto& onFinish) {
            DoRegisterOrLogin(username, password, onFinish);
        },
        onSuccess, onError);
}

void BaseGameService::GuestLogin(const std::string& deviceId,
                                 SuccessCallback<PlayerResult> onSuccess, ErrorCallback onError) {
    Log::Info("Call Service: GuestLogin");
    CallSignIn(
        "GuestLogin",
        [&](const SignIn&, const auto& onFinish) { DoGuestLogin(deviceId, onFinish); }, onSuccess,
        onError);
}

// Works from the sign-in stored on the device, not from `Player::CurrentPlayer()`, so it can run
// before any player is signed in.
void BaseGameService::ValidateLoginToken(bool refreshToken, SuccessCallback<PlayerResult> onSuccess,
                                         ErrorCallback onError) {
    Log::Info("Call Service: ValidateLoginToken");
    CallSignIn(
        "ValidateLoginToken",
        [&](const SignIn& kept, const auto& onFinish) {
            // The stored sign-in the store accepts; with none, the current one gets the
            // rule's own answer.
            const SignIn stored = kept.Empty() ? signIn_.Current() : kept;
            // `CallSignIn` saves the token found in the answer, not the one sent, so a token the
            // rule has renewed replaces the old one on the device.
            DoValidateLoginToken(stored.playerId, stored.loginToken, refreshToken, onFinish);
        },
        onSuccess, onError);
}

void BaseGameService::SetProfileName(const std::string& profileName,
                                     SuccessCallback<PlayerResult> onSuccess,
                                     ErrorCallback onError) {
    Log::Info("Call Service: SetProfileName");
    CallWithToken<PlayerResult>(
        "SetProfileName",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoSetProfileName(playerId, loginToken, profileName, onFinish);
        },
        onSuccess, onError);
}

// The client is signed out in the success callback, so a refused or failed deletion leaves both
// the client and the stored sign-in as they were.
void BaseGameService::DeleteAccount(SuccessCallback<GameServiceResult> onSuccess,
                                    ErrorCallback onError) {
    Log::Info("Call Service: DeleteAccount");
    CallWithToken<GameServiceResult>(
        "DeleteAccount",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoDeleteAccount(playerId, loginToken, onFinish);
        },
        [this, &onSuccess](const GameServiceResult& result) {
            // The records are gone: nothing of the player may be resumed or shown.
            ClientState::Current().SignOut();
            // A failure is only logged and the client still hears of success, because the deletion
            // in the store is already complete at this point.
            if (!signIn_.Forget()) {
                Log::Error("Account deletion: the stored sign-in could not be removed from the "
                           "device");
            }
            if (onSuccess) {
                onSuccess(result);
            }
        },
        onError);
}

// The cache filter applies to the materials only; `itemId`, the record being levelled, goes to the
// rule even when it is worn or in a team. The filter runs inside the rule's lambda, so it reads
// the caches after the start event.
void BaseGameService::LevelUpItem(const std::string& itemId, const ItemAmounts& materials,
                                  SuccessCallback<ItemResult> onSuccess, ErrorCallback onError) {
    Log::Info("Call Service: LevelUpItem");
    CallWithToken<ItemResult>(
        "LevelUpItem",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoLevelUpItem(playerId, loginToken, itemId, FreeInTheClientsView(materials), onFinish);
        },
        onSuccess, onError);
}

// Filters its materials the same way as `LevelUpItem`, again leaving `itemId` alone.
void BaseGameService::EvolveItem(const std::string& itemId, const ItemAmounts& materials,
                                 SuccessCallback<ItemResult> onSuccess, ErrorCallback onError) {
    Log::Info("Call Service: EvolveItem");
    CallWithToken<ItemResult>(
        "EvolveItem",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoEvolveItem(playerId, loginToken, itemId, FreeInTheClientsView(materials), onFinish);
        },
        onSuccess, onError);
}

// A record the caches show in use drops out of the sale before the rule sees it, and the request
// goes on with the rest.
void BaseGameService::SellItems(const ItemAmounts& items, SuccessCallback<ItemResult> onSuccess,
                                ErrorCallback onError) {
    Log::Info("Call Service: SellItems");
    CallWithToken<ItemResult>(
        "SellItems",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoSellItems(playerId, loginToken, FreeInTheClientsView(items), onFinish);
        },
        onSuccess, onError);
}

// The ids are passed on without a look at the caches, since the records named here may well be in
// use already. No cache is updated here either: the changed records reach the client through
// `onSuccess`.
void BaseGameService::EquipItem(const std::string& characterId, const std::string& equipmentId,
                                const std::string& equipPosition,
                                SuccessCallback<ItemResult> onSuccess, ErrorCallback onError) {
    Log::Info("Call Service: EquipItem");
    CallWithToken<ItemResult>(
        "EquipItem",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoEquipItem(playerId, loginToken, characterId, equipmentId, equipPosition, onFinish);
        },
        onSuccess, onError);
}

void BaseGameService::UnEquipItem(const std::string& equipmentId,
                                  SuccessCallback<ItemResult> onSuccess, ErrorCallback onError) {
    Log::Info("Call Service: UnEquipItem");
    CallWithToken<ItemResult>(
        "UnEquipItem",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoUnEquipItem(playerId, loginToken, equipmentId, onFinish);
        },
        onSuccess, onError);
}

void BaseGameService::StartStage(const std::string& stageDataId,
                                 SuccessCallback<StartStageResult> onSuccess,
                                 ErrorCallback onError) {
    Log::Info("Call Service: StartStage");
    CallWithToken<StartStageResult>(
        "StartStage",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoStartStage(playerId, loginToken, stageDataId, onFinish);
        },
        onSuccess, onError);
}

// `battleResult` and `deadCharacters` reach the rule exactly as the client reports them; no range
// is checked on this side.
void BaseGameService::FinishStage(const std::string& session, std::uint16_t battleResult,
                                  std::int32_t deadCharacters,
                                  SuccessCallback<FinishStageResult> onSuccess,
                                  ErrorCallback onError) {
    Log::Info("Call Service: FinishStage");
    CallWithToken<FinishStageResult>(
        "FinishStage",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoFinishStage(playerId, loginToken, session, battleResult, deadCharacters, onFinish);
        },
        onSuccess, onError);
}

void BaseGameService::ReviveCharacters(SuccessCallback<CurrencyResult> onSuccess,
                                       ErrorCallback onError) {
    Log::Info("Call Service: ReviveCharacters");
    CallWithToken<CurrencyResult>(
        "ReviveCharacters",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoReviveCharacters(playerId, loginToken, onFinish);
        },
        onSuccess, onError);
}

void BaseGameService::SelectFormation(const std::string& formationName,
                                      SuccessCallback<PlayerResult> onSuccess,
                                      ErrorCallback onError) {
    Log::Info("Call Service: SelectFormation");
    CallWithToken<PlayerResult>(
        "SelectFormation",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoSelectFormation(playerId, loginToken, formationName, onFinish);
        },
        onSuccess, onError);
}

void BaseGameService::SetFormation(const std::string& characterId, const std::string& formationName,
                                   std::int32_t position,
                                   SuccessCallback<FormationListResult> onSuccess,
                                   ErrorCallback onError) {
    Log::Info("Call Service: SetFormation");
    CallWithToken<FormationListResult>(
        "SetFormation",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoSetFormation(playerId, loginToken, characterId, formationName, position, onFinish);
        },
        onSuccess, onError);
}

void BaseGameService::OpenLootBox(const std::string& lootBoxDataId, std::int32_t packIndex,
                                  SuccessCallback<ItemResult> onSuccess, ErrorCallback onError) {
    Log::Info("Call Service: OpenLootBox");
    CallWithToken<ItemResult>(
        "OpenLootBox",
        [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {
            DoOpenLootBox(playerId, loginToken, lootBoxDataId, packIndex, onFinish);
        },
        onSuccess, onError);
}

// Needs no player: it goes through `Call` without id or token, so it also works before sign-in.
// That is why it is written out and not made by the macro below.
void BaseGameService::GetAvailableLootBoxList(SuccessCallback<AvailableLootBoxListResult> onSuccess,
                                              ErrorCallback onError) {
    Log::Info("Call Service: GetAvailableLootBoxList");
    Call<AvailableLootBoxListResult>(
        "GetAvailableLootBoxList",
        [&](const auto& onFinish) { DoGetAvailableLootBoxList(onFinish); }, onSuccess, onError);
}

// The record lists share one shape: a token operation with no argument of its own.
#define QELMO_TOKEN_LIST_OPERATION(Name, ResultType, LogText)                                      \
    void BaseGameService::Name(SuccessCallback<ResultType> onSuccess, ErrorCallback onError) {     \
        Log::Info("Call Service: " LogText);                                                       \
        CallWithToken<ResultType>(                                                                 \
            #Name,                                                                                 \
            [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {              \
                Do##Name(playerId, loginToken, onFinish);                                          \
            },                                                                                     \
            onSuccess, onError);                                                                   \
    }

// `Name` has to match a `Do…` rule, because the macro pastes the two together. `LogText` has to be
// a string literal, as it is joined to the prefix at compile time. It can differ from the name:
// `GetHelperList` announces itself as "GetRandomPlayerList", while its failure line uses
// "GetHelperList". The friend operations further down follow the same pattern.
QELMO_TOKEN_LIST_OPERATION(GetAuthList, AuthListResult, "GetAuthList")
QELMO_TOKEN_LIST_OPERATION(GetItemList, ItemListResult, "GetItemList")
QELMO_TOKEN_LIST_OPERATION(GetCurrencyList, CurrencyListResult, "GetCurrencyList")
QELMO_TOKEN_LIST_OPERATION(GetStaminaList, StaminaListResult, "GetStaminaList")
QELMO_TOKEN_LIST_OPERATION(GetFormationList, FormationListResult, "GetFormationList")
QELMO_TOKEN_LIST_OPERATION(GetUnlockItemList, UnlockItemListResult, "GetUnlockItemList")
QELMO_TOKEN_LIST_OPERATION(GetClearStageList, ClearStageListResult, "GetClearStageList")
QELMO_TOKEN_LIST_OPERATION(GetLootBoxPullList, LootBoxPullListResult, "GetLootBoxPullList")
QELMO_TOKEN_LIST_OPERATION(GetHelperList, FriendListResult, "GetRandomPlayerList")
QELMO_TOKEN_LIST_OPERATION(GetFriendList, FriendListResult, "GetFriendList")
QELMO_TOKEN_LIST_OPERATION(GetFriendRequestList, FriendListResult, "GetFriendRequestList")

#undef QELMO_TOKEN_LIST_OPERATION

// The friend requests share one shape too: a token operation naming another player.
#define QELMO_FRIEND_OPERATION(Name, LogText)                                                      \
    void BaseGameService::Name(const std::string& targetPlayerId,                                  \
                               SuccessCallback<GameServiceResult> onSuccess,                       \
                               ErrorCallback onError) {                                            \
        Log::Info("Call Service: " LogText);                                                       \
        CallWithToken<GameServiceResult>(                                                          \
            #Name,                                                                                 \
            [&](const auto& playerId, const auto& loginToken, const auto& onFinish) {              \
                Do##Name(playerId, loginToken, targetPlayerId, onFinish);                          \
            },                                                                                     \
            onSuccess, onError);                                                                   \
    }

QELMO_FRIEND_OPERATION(FriendRequest, "SendFriendRequest")
QELMO_FRIEND_OPERATION(FriendAccept, "SendFriendAccept")
QELMO_FRIEND_OPERATION(FriendDecline, "SendFriendDecline")
QELMO_FRIEND_OPERATION(FriendDelete, "SendFriendDelete")

#undef QELMO_FRIEND_OPERATION

void BaseGameService::GetServiceTime() {
    // Does not go through `Call`, so it raises no events and does not use `RunOperation`.
    // Exceptions stop here because `Update` calls this from the frame loop. After a failure or a
    // refusal the previous offset stays in force.
    try {
        std::optional<ServiceTimeResult> result;
        DoGetServiceTime([&result](ServiceTimeResult answer) { result = std::move(answer); });
        if (result && result->Success()) {
            // With a service time of 10000 and a device time of 9400 the offset becomes 600, to be
            // added to the device time. The device clock is read after the answer has arrived. The
            // helper replaces a plain minus, whose signed overflow would be undefined.
            serviceTimeOffset_ = SaturatedSubtract(result->serviceTime, DeviceServiceTime());
        }
    } catch (const std::exception& failure) {
        Log::Error(std::string("Service time refresh failed: ") + failure.what());
    }
}

// The counter starts at zero, so the first call refreshes at once and later ones wait out the
// interval.
void BaseGameService::Update(float realDeltaSeconds) {
    updateTimeCounter_ -= realDeltaSeconds;
    if (updateTimeCounter_ <= 0.0f) {
        // Set to the full interval, not increased by it, so overshoot is dropped: a single frame
        // of 12 seconds causes one refresh, not several. It is set before the request, and a
        // failed refresh also waits the whole interval before the next try.
        updateTimeCounter_ = kServiceTimeRefreshSeconds;
        GetServiceTime();
    }
}

// Id and token go into one `Save`, as a pair. Two empty strings are how `Logout` clears the stored
// sign-in.
bool BaseGameService::SetPrefsLogin(const std::string& playerId, const std::string& loginToken) {
    return signIn_.Save({playerId, loginToken});
}

// Reads the raw stored value without asking the store, so an id returned here does not mean that
// its token is still accepted.
std::string BaseGameService::GetPrefsPlayerId() const {
    return preferences_.GetString(Consts::KeyPlayerId);
}

std::string BaseGameService::GetPrefsLoginToken() const {
    return preferences_.GetString(Consts::KeyLoginToken);
}

bool BaseGameService::Logout(const std::function<void()>& onLogout) {
    // Comes before the save, so the client is signed out in memory even when the device cannot
    // record it.
    ClientState::Current().SignOut();
    const bool saved = SetPrefsLogin({}, {});
    if (!saved) {
        Log::Error("Sign-out: the stored sign-in could not be cleared on the device");
    }
    if (onLogout) {
        // Called whether or not the save worked; the return value is what tells the caller about a
        // failure.
        onLogout();
    }
    return saved;
}

} // namespace qelmo
