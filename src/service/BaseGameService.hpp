// The one interface through which the client reaches the game rules, shaped like the client
// side of a remote game server. Each public operation logs its call, raises
// `onServiceStart`, runs the matching `Do…` rule of the implementation, then raises
// `onServiceFinish` and calls exactly one of its two callbacks (`onSuccess` with the result,
// or `onError` with the error key) before it returns. A failure of the store itself does not
// escape: the implementation undoes the operation, the failure is logged, and the client
// gets, after `onServiceFinish`, "ERROR_DISK_FULL" for a full disk, "ERROR_STORE_FAILED"
// when the store's file could not be read or written or the sign-in could not be kept on
// the device, and "ERROR_UNKNOW" for anything else (a refused statement, a store another
// program holds).
//
// The public operations are the client's side: they send the client's signed-in player and
// token, leave out of item requests what the client's caches show in use, and sign the
// client out on Logout. The `Do…` rules are the service's side: they see only their
// arguments and the store, and never touch the client's caches.
//
// The base also keeps the stored sign-in in the preferences and the service clock: a time
// on it is milliseconds since 00:00 of 1 January of year 1 in the device's local time.
#pragma once

#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "service/DeviceSignIn.hpp"
#include "service/GameServiceResult.hpp"
#include "service/ServiceEvent.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace qelmo {

/// A materials or sale request: item record id to the requested count.
using ItemAmounts = std::map<std::string, std::int32_t>;

class BaseGameService {
public:
    static constexpr const char* AUTH_NORMAL = "NORMAL";
    static constexpr const char* AUTH_GUEST = "GUEST";
    static constexpr std::uint16_t BATTLE_RESULT_NONE = 0;
    static constexpr std::uint16_t BATTLE_RESULT_LOSE = 1;
    static constexpr std::uint16_t BATTLE_RESULT_WIN = 2;

    template <class Result> using SuccessCallback = std::function<void(const Result&)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    /// The preferences and the clock are owned by the caller and must outlive the service.
    BaseGameService(PreferencesStore& preferences, DeviceClock& clock);
    virtual ~BaseGameService() = default;
    BaseGameService(const BaseGameService&) = delete;
    BaseGameService& operator=(const BaseGameService&) = delete;

    ServiceEvent onServiceStart;
    ServiceEvent onServiceFinish;

    // Sign-in and account.
    void Register(const std::string& username, const std::string& password,
                  SuccessCallback<PlayerResult> onSuccess = {}, ErrorCallback onError = {});
    void Login(const std::string& username, const std::string& password,
               SuccessCallback<PlayerResult> onSuccess = {}, ErrorCallback onError = {});
    void RegisterOrLogin(const std::string& username, const std::string& password,
                         SuccessCallback<PlayerResult> onSuccess = {}, ErrorCallback onError = {});
    void GuestLogin(const std::string& deviceId, SuccessCallback<PlayerResult> onSuccess = {},
                    ErrorCallback onError = {});
    /// Checks the sign-in stored in the preferences (its fallback too, see DeviceSignIn).
    void ValidateLoginToken(bool refreshToken, SuccessCallback<PlayerResult> onSuccess = {},
                            ErrorCallback onError = {});
    void SetProfileName(const std::string& profileName,
                        SuccessCallback<PlayerResult> onSuccess = {}, ErrorCallback onError = {});
    /// Removes every record of the signed-in player from the store, then signs the client
    /// out and removes the stored sign-in from the preferences (before `onSuccess` is called).
    void DeleteAccount(SuccessCallback<GameServiceResult> onSuccess = {},
                       ErrorCallback onError = {});

    // Items.
    void LevelUpItem(const std::string& itemId, const ItemAmounts& materials,
                     SuccessCallback<ItemResult> onSuccess = {}, ErrorCallback onError = {});
    void EvolveItem(const std::string& itemId, const ItemAmounts& materials,
                    SuccessCallback<ItemResult> onSuccess = {}, ErrorCallback onError = {});
    void SellItems(const ItemAmounts& items, SuccessCallback<ItemResult> onSuccess = {},
                   ErrorCallback onError = {});
    void EquipItem(const std::string& characterId, const std::string& equipmentId,
                   const std::string& equipPosition, SuccessCallback<ItemResult> onSuccess = {},
                   ErrorCallback onError = {});
    void UnEquipItem(const std::string& equipmentId, SuccessCallback<ItemResult> onSuccess = {},
                     ErrorCallback onError = {});

    // Stages.
    void StartStage(const std::string& stageDataId,
                    SuccessCallback<StartStageResult> onSuccess = {}, ErrorCallback onError = {});
    void FinishStage(const std::string& session, std::uint16_t battleResult,
                     std::int32_t deadCharacters, SuccessCallback<FinishStageResult> onSuccess = {},
                     ErrorCallback onError = {});
    void ReviveCharacters(SuccessCallback<CurrencyResult> onSuccess = {},
                          ErrorCallback onError = {});

    // Formations and loot boxes.
    void SelectFormation(const std::string& formationName,
                         SuccessCallback<PlayerResult> onSuccess = {}, ErrorCallback onError = {});
    void SetFormation(const std::string& characterId, const std::string& formationName,
                      std::int32_t position, SuccessCallback<FormationListResult> onSuccess = {},
                      ErrorCallback onError = {});
    void OpenLootBox(const std::string& lootBoxDataId, std::int32_t packIndex,
                     SuccessCallback<ItemResult> onSuccess = {}, ErrorCallback onError = {});
    void GetAvailableLootBoxList(SuccessCallback<AvailableLootBoxListResult> onSuccess = {},
                                 ErrorCallback onError = {});
    /// Every loot box the signed-in player has opened, newest first.
    void GetLootBoxPullList(SuccessCallback<LootBoxPullListResult> onSuccess = {},
                            ErrorCallback onError = {});

    // The player's record lists.
    void GetAuthList(SuccessCallback<AuthListResult> onSuccess = {}, ErrorCallback onError = {});
    void GetItemList(SuccessCallback<ItemListResult> onSuccess = {}, ErrorCallback onError = {});
    void GetCurrencyList(SuccessCallback<CurrencyListResult> onSuccess = {},
                         ErrorCallback onError = {});
    void GetStaminaList(SuccessCallback<StaminaListResult> onSuccess = {},
                        ErrorCallback onError = {});
    void GetFormationList(SuccessCallback<FormationListResult> onSuccess = {},
                          ErrorCallback onError = {});
    void GetUnlockItemList(SuccessCallback<UnlockItemListResult> onSuccess = {},
                           ErrorCallback onError = {});
    void GetClearStageList(SuccessCallback<ClearStageListResult> onSuccess = {},
                           ErrorCallback onError = {});

    // Social lists.
    void GetHelperList(SuccessCallback<FriendListResult> onSuccess = {},
                       ErrorCallback onError = {});
    void GetFriendList(SuccessCallback<FriendListResult> onSuccess = {},
                       ErrorCallback onError = {});
    void GetFriendRequestList(SuccessCallback<FriendListResult> onSuccess = {},
                              ErrorCallback onError = {});
    void FriendRequest(const std::string& targetPlayerId,
                       SuccessCallback<GameServiceResult> onSuccess = {},
                       ErrorCallback onError = {});
    void FriendAccept(const std::string& targetPlayerId,
                      SuccessCallback<GameServiceResult> onSuccess = {},
                      ErrorCallback onError = {});
    void FriendDecline(const std::string& targetPlayerId,
                       SuccessCallback<GameServiceResult> onSuccess = {},
                       ErrorCallback onError = {});
    void FriendDelete(const std::string& targetPlayerId,
                      SuccessCallback<GameServiceResult> onSuccess = {},
                      ErrorCallback onError = {});

    /// Asks the service for its clock and sets `ServiceTimeOffset` from the answer. Writes no
    /// log line and raises no notification.
    void GetServiceTime();

    /// Per-frame refresh of the clock offset; `realDeltaSeconds` is unscaled real time.
    void Update(float realDeltaSeconds);

    /// The device's time on the service clock, milliseconds.
    std::int64_t DeviceServiceTime() const { return clock_.LocalMilliseconds(); }

    /// Service clock minus device clock, milliseconds.
    std::int64_t ServiceTimeOffset() const { return serviceTimeOffset_; }
    void SetServiceTimeOffset(std::int64_t offset) { serviceTimeOffset_ = offset; }
    float UpdateTimeCounter() const { return updateTimeCounter_; }

    /// Stores a sign-in in the preferences and saves them; false when the save failed. A
    /// different player than the one stored loses the stored automatic-play and
    /// double-speed settings. The sign-in operations store their sign-in themselves.
    bool SetPrefsLogin(const std::string& playerId, const std::string& loginToken);
    std::string GetPrefsPlayerId() const;
    std::string GetPrefsLoginToken() const;

    /// Signs the client out: no current player, the player caches emptied, the stored
    /// sign-in cleared. The store is not touched. False when the preferences could not be
    /// saved (the device would resume the player at the next start).
    bool Logout(const std::function<void()>& onLogout = {});

protected:
    /// The internal result callback handed to every rule; a rule calls it once.
    template <class Result> using ResultCallback = std::function<void(Result)>;

    /// Runs one whole public operation. Implementations over a store make it atomic: when
    /// the operation throws, nothing it wrote stays, and the exception is passed on.
    virtual void RunOperation(const std::function<void()>& operation) { operation(); }

    /// Whether the store accepts the login token for the player; changes nothing.
    virtual bool IsLoginTokenAccepted(const std::string& playerId,
                                      const std::string& loginToken) = 0;

    DeviceClock& Clock() const { return clock_; }
    PreferencesStore& Preferences() const { return preferences_; }

    // The rules, one per public operation, in this order. Token operations receive the
    // client's player id and login token first.
    virtual void DoRegister(const std::string& username, const std::string& password,
                            const ResultCallback<PlayerResult>& onFinish) = 0;
    virtual void DoLogin(const std::string& username, const std::string& password,
                         const ResultCallback<PlayerResult>& onFinish) = 0;
    virtual void DoRegisterOrLogin(const std::string& username, const std::string& password,
                                   const ResultCallback<PlayerResult>& onFinish) = 0;
    virtual void DoGuestLogin(const std::string& deviceId,
                              const ResultCallback<PlayerResult>& onFinish) = 0;
    virtual void DoValidateLoginToken(const std::string& playerId, const std::string& loginToken,
                                      bool refreshToken,
                                      const ResultCallback<PlayerResult>& onFinish) = 0;
    virtual void DoSetProfileName(const std::string& playerId, const std::string& loginToken,
                                  const std::string& profileName,
                                  const ResultCallback<PlayerResult>& onFinish) = 0;
    virtual void DoLevelUpItem(const std::string& playerId, const std::string& loginToken,
                               const std::string& itemId, const ItemAmounts& materials,
                               const ResultCallback<ItemResult>& onFinish) = 0;
    virtual void DoEvolveItem(const std::string& playerId, const std::string& loginToken,
                              const std::string& itemId, const ItemAmounts& materials,
                              const ResultCallback<ItemResult>& onFinish) = 0;
    virtual void DoSellItems(const std::string& playerId, const std::string& loginToken,
                             const ItemAmounts& items,
                             const ResultCallback<ItemResult>& onFinish) = 0;
    virtual void DoStartStage(const std::string& playerId, const std::string& loginToken,
                              const std::string& stageDataId,
                              const ResultCallback<StartStageResult>& onFinish) = 0;
    virtual void DoFinishStage(const std::string& playerId, const std::string& loginToken,
                               const std::string& session, std::uint16_t battleResult,
                               std::int32_t deadCharacters,
                               const ResultCallback<FinishStageResult>& onFinish) = 0;
    virtual void DoReviveCharacters(const std::string& playerId, const std::string& loginToken,
                                    const ResultCallback<CurrencyResult>& onFinish) = 0;
    virtual void DoSelectFormation(const std::string& playerId, const std::string& loginToken,
                                   const std::string& formationName,
                                   const ResultCallback<PlayerResult>& onFinish) = 0;
    virtual void DoEquipItem(const std::string& playerId, const std::string& loginToken,
                             const std::string& characterId, const std::string& equipmentId,
                             const std::string& equipPosition,
                             const ResultCallback<ItemResult>& onFinish) = 0;
    virtual void DoUnEquipItem(const std::string& playerId, const std::string& loginToken,
                               const std::string& equipmentId,
                               const ResultCallback<ItemResult>& onFinish) = 0;
    virtual void DoGetAuthList(const std::string& playerId, const std::string& loginToken,
                               const ResultCallback<AuthListResult>& onFinish) = 0;
    virtual void DoGetItemList(const std::string& playerId, const std::string& loginToken,
                               const ResultCallback<ItemListResult>& onFinish) = 0;
    virtual void DoGetCurrencyList(const std::string& playerId, const std::string& loginToken,
                                   const ResultCallback<CurrencyListResult>& onFinish) = 0;
    virtual void DoGetStaminaList(const std::string& playerId, const std::string& loginToken,
                                  const ResultCallback<StaminaListResult>& onFinish) = 0;
    virtual void DoGetFormationList(const std::string& playerId, const std::string& loginToken,
                                    const ResultCallback<FormationListResult>& onFinish) = 0;
    virtual void DoGetUnlockItemList(const std::string& playerId, const std::string& loginToken,
                                     const ResultCallback<UnlockItemListResult>& onFinish) = 0;
    virtual void DoGetClearStageList(const std::string& playerId, const std::string& loginToken,
                                     const ResultCallback<ClearStageListResult>& onFinish) = 0;
    virtual void
    DoGetAvailableLootBoxList(const ResultCallback<AvailableLootBoxListResult>& onFinish) = 0;
    virtual void DoSetFormation(const std::string& playerId, const std::string& loginToken,
                                const std::string& characterId, const std::string& formationName,
                                std::int32_t position,
                                const ResultCallback<FormationListResult>& onFinish) = 0;
    virtual void DoOpenLootBox(const std::string& playerId, const std::string& loginToken,
                               const std::string& lootBoxDataId, std::int32_t packIndex,
                               const ResultCallback<ItemResult>& onFinish) = 0;
    virtual void DoGetLootBoxPullList(const std::string& playerId, const std::string& loginToken,
                                      const ResultCallback<LootBoxPullListResult>& onFinish) = 0;
    virtual void DoGetHelperList(const std::string& playerId, const std::string& loginToken,
                                 const ResultCallback<FriendListResult>& onFinish) = 0;
    virtual void DoGetFriendList(const std::string& playerId, const std::string& loginToken,
                                 const ResultCallback<FriendListResult>& onFinish) = 0;
    virtual void DoGetFriendRequestList(const std::string& playerId, const std::string& loginToken,
                                        const ResultCallback<FriendListResult>& onFinish) = 0;
    virtual void DoFriendRequest(const std::string& playerId, const std::string& loginToken,
                                 const std::string& targetPlayerId,
                                 const ResultCallback<GameServiceResult>& onFinish) = 0;
    virtual void DoFriendAccept(const std::string& playerId, const std::string& loginToken,
                                const std::string& targetPlayerId,
                                const ResultCallback<GameServiceResult>& onFinish) = 0;
    virtual void DoFriendDecline(const std::string& playerId, const std::string& loginToken,
                                 const std::string& targetPlayerId,
                                 const ResultCallback<GameServiceResult>& onFinish) = 0;
    virtual void DoFriendDelete(const std::string& playerId, const std::string& loginToken,
                                const std::string& targetPlayerId,
                                const ResultCallback<GameServiceResult>& onFinish) = 0;
    virtual void DoGetServiceTime(const ResultCallback<ServiceTimeResult>& onFinish) = 0;
    virtual void DoDeleteAccount(const std::string& playerId, const std::string& loginToken,
                                 const ResultCallback<GameServiceResult>& onFinish) = 0;

private:
    template <class Result, class Rule>
    void Call(const char* logText, Rule&& rule, const SuccessCallback<Result>& onSuccess,
              const ErrorCallback& onError);

    /// A sign-in operation: the rule gets the stored sign-in that the store accepts (or none),
    /// and a successful sign-in is saved on the device inside the operation.
    template <class Rule>
    void CallSignIn(const char* logText, Rule&& rule,
                    const SuccessCallback<PlayerResult>& onSuccess, const ErrorCallback& onError);
    SignIn AcceptedStoredSignIn();

    template <class Result, class Rule>
    void CallWithToken(const char* logText, Rule&& rule, const SuccessCallback<Result>& onSuccess,
                       const ErrorCallback& onError);

    PreferencesStore& preferences_;
    DeviceClock& clock_;
    DeviceSignIn signIn_;
    std::int64_t serviceTimeOffset_ = 0;
    float updateTimeCounter_ = 0.0f;
};

} // namespace qelmo
