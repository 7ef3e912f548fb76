// The one way in for everything the player does: each action asks the game service, merges
// the whole result into the client caches (shell/ClientCacheMerge.hpp) and hands the caller
// only what its screen does next. A failure is reported through the game instance (its
// `onServiceError` event and the error message) and changes no cache; then the caller's
// `AfterError` follows. The program owns one, and the scenes hand it to the screens and the
// battle when they make them.
//
// The service answers before it returns, so every callback runs inside the call; only
// `AfterError::onConfirmed` runs later, from the message, and must guard what it captures.
#pragma once

#include "engine/core/Ref.hpp"
#include "service/BaseGameService.hpp"
#include "service/GameServiceResult.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qelmo {

class GameInstance;

/// The item records an action changed or removed, as the caches now hold them; a screen
/// redraws their cards from the caches.
struct ItemChanges {
    std::vector<std::string> changedIds; ///< created or updated
    std::vector<std::string> deletedIds;
};

/// What follows a reported failure: `now` at once, `onConfirmed` (a retry, say) once the
/// player has confirmed the error message. Either may be left out. (Outside the class, so
/// that the class's own default arguments can use the members' defaults.)
struct ActionAfterError {
    std::function<void()> now = {};
    std::function<void()> onConfirmed = {};
};

class ClientActions {
public:
    using Done = std::function<void()>;
    template <class Value> using Then = std::function<void(const Value&)>;
    using AfterError = ActionAfterError;

    /// `service` is owned by the program and must outlive the actions.
    explicit ClientActions(BaseGameService& service) : service_(service) {}
    ClientActions(const ClientActions&) = delete;
    ClientActions& operator=(const ClientActions&) = delete;

    /// Where failures are reported and where a sign-in goes on (the step after every
    /// sign-in). Until an instance is set, or once it has gone, failures are only logged.
    void ReportTo(GameInstance& instance);
    /// Reports a failure the client finds before asking the service, as an action's own.
    void ReportError(const std::string& error, AfterError afterError = {}) const {
        Report(std::move(afterError))(error);
    }

    // Sign-in. A successful one hands the player to the game instance's after-sign-in step,
    // then runs `onSignedIn`.
    /// Resumes the sign-in stored on the device; `onRefused` when there is none to resume
    /// (no message: the sign-in panel is the answer).
    void ResumeSignIn(Done onRefused);
    void Login(const std::string& username, const std::string& password, Done onSignedIn,
               AfterError afterError = {});
    void RegisterOrLogin(const std::string& username, const std::string& password, Done onSignedIn,
                         AfterError afterError = {});
    void GuestLogin(const std::string& deviceId, Done onSignedIn, AfterError afterError = {});
    /// Makes the account without signing in.
    void Register(const std::string& username, const std::string& password, Done onRegistered,
                  AfterError afterError = {});
    void SetProfileName(const std::string& profileName, Done onNamed, AfterError afterError = {});
    /// Removes the signed-in player's account and every record of it; once the store has
    /// done so, `onDeleted` runs (the caller forgets what the device kept of the player) and
    /// the game goes back to the sign-in.
    void DeleteAccount(Done onDeleted, AfterError afterError = {});

    // Items.
    void LevelUpItem(const std::string& itemId, const ItemAmounts& materials,
                     Then<ItemChanges> onDone, AfterError afterError = {});
    void EvolveItem(const std::string& itemId, const ItemAmounts& materials,
                    Then<ItemChanges> onDone, AfterError afterError = {});
    void SellItems(const ItemAmounts& items, Then<ItemChanges> onDone, AfterError afterError = {});
    void EquipItem(const std::string& characterId, const std::string& equipmentId,
                   const std::string& equipPosition, Done onDone);
    void UnEquipItem(const std::string& equipmentId, Done onDone);
    /// `onRewards` gets every record the box filled (new ones, then grown stacks).
    void OpenLootBox(const std::string& lootBoxDataId, std::int32_t packIndex,
                     Then<std::vector<PlayerItem>> onRewards);
    /// Every box the player has opened, newest first.
    void LootBoxPulls(Then<std::vector<PlayerLootBoxPull>> onPulls);

    // Stages.
    /// Charges the stage's stamina; `onStarted` gets the run's session.
    void StartStage(const std::string& stageDataId, Then<std::string> onStarted);
    /// `onFinished` gets the result for the summary (rating and rewards).
    void FinishStage(const std::string& session, std::uint16_t battleResult,
                     std::int32_t deadCharacters, Then<FinishStageResult> onFinished,
                     AfterError afterError = {});
    void ReviveCharacters(Done onRevived, AfterError afterError = {});

    // Formations.
    void SelectFormation(const std::string& formationName);
    void SetFormation(const std::string& characterId, const std::string& formationName,
                      std::int32_t position, Done onDone);

    // Friends. The lists are not the signed-in player's records, so nothing is cached.
    void HelperList(Then<std::vector<Player>> onList);
    void FriendList(Then<std::vector<Player>> onList);
    void FriendRequestList(Then<std::vector<Player>> onList);
    void FriendRequest(const std::string& targetPlayerId, Done onDone, AfterError afterError = {});
    void FriendAccept(const std::string& targetPlayerId, Done onDone, AfterError afterError = {});
    void FriendDecline(const std::string& targetPlayerId, Done onDone, AfterError afterError = {});
    void FriendDelete(const std::string& targetPlayerId, Done onDone, AfterError afterError = {});

    /// The time on the service clock, milliseconds (the device's time plus the offset).
    std::int64_t ServiceTime() const;

private:
    BaseGameService::ErrorCallback Report(AfterError afterError) const;
    BaseGameService::SuccessCallback<PlayerResult> SignedIn(Done onSignedIn) const;

    BaseGameService& service_;
    Ref<GameInstance> instance_;
};

} // namespace qelmo
