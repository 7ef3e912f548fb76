/*
 * Turns each player action into a game service call with a success and an error callback, most of
 * them built by the small helpers at the top. Where a result belongs in the client caches, the
 * success callback merges it before the caller's function runs, so a screen may redraw from the
 * caches there. Errors go through Report, except in ResumeSignIn, where a refusal is an ordinary
 * answer. The callbacks capture the instance reference and the caller's functions, not this
 * object, and an empty success function is allowed.
 */
#include "shell/ClientActions.hpp"

#include "platform/Log.hpp"
#include "shell/ClientCacheMerge.hpp"
#include "shell/GameInstance.hpp"

#include <utility>

namespace qelmo {

namespace {

// Created ids come before updated ones: with a created, b and c updated and d deleted,
// `changedIds` is a, b, c and `deletedIds` is d. Ids are not checked for duplicates.
ItemChanges ChangesOf(const ItemResult& result) {
    ItemChanges changes;
    for (const auto* records : {&result.createItems, &result.updateItems}) {
        for (const PlayerItem& item : *records) {
            changes.changedIds.push_back(item.id);
        }
    }
    changes.deletedIds = result.deleteItemIds;
    return changes;
}

/// Merges an item result, then tells the caller what changed.
BaseGameService::SuccessCallback<ItemResult> MergeItems(ClientActions::Then<ItemChanges> onDone) {
    return [onDone = std::move(onDone)](const ItemResult& result) {
        // The merge has to come first: the caller gets ids alone and looks the records up in the
        // caches.
        MergeItemResult(result);
        if (onDone) {
            onDone(ChangesOf(result));
        }
    };
}

/// Merges an item result, then runs `onDone`.
BaseGameService::SuccessCallback<ItemResult> MergeItems(ClientActions::Done onDone) {
    // The type of `onDone` picks the overload; this one serves actions whose callers need no list
    // of changed ids.
    return [onDone = std::move(onDone)](const ItemResult& result) {
        MergeItemResult(result);
        if (onDone) {
            onDone();
        }
    };
}

// The result is dropped, so nothing reaches the caches. `Result` cannot be deduced from `onDone`,
// so each call has to name it, as in ThenRun<PlayerResult>.
template <class Result>
BaseGameService::SuccessCallback<Result> ThenRun(ClientActions::Done onDone) {
    return [onDone = std::move(onDone)](const Result&) {
        if (onDone) {
            onDone();
        }
    };
}

// The list is passed by reference from the service's result, so a caller that needs it after the
// callback must copy it.
BaseGameService::SuccessCallback<FriendListResult>
ListOf(ClientActions::Then<std::vector<Player>> onList) {
    return [onList = std::move(onList)](const FriendListResult& result) {
        if (onList) {
            onList(result.list);
        }
    };
}

} // namespace

void ClientActions::ReportTo(GameInstance& instance) {
    instance_ = Ref<GameInstance>(&instance);
}

BaseGameService::ErrorCallback ClientActions::Report(AfterError afterError) const {
    // Takes a copy of the instance reference as it is now; a later ReportTo does not redirect
    // callbacks already made.
    return [instance = instance_, afterError = std::move(afterError)](const std::string& error) {
        if (GameInstance* shown = instance.Get()) {
            // `onConfirmed` travels with the message. In the branch without an instance there is
            // no message to confirm, so it does not run at all.
            shown->OnGameServiceError(error, afterError.onConfirmed);
        } else {
            Log::Error("Player action failed: " + error);
        }
        // Runs in both branches, after the failure has been reported.
        if (afterError.now) {
            afterError.now();
        }
    };
}

BaseGameService::SuccessCallback<PlayerResult> ClientActions::SignedIn(Done onSignedIn) const {
    // The instance's login step goes before `onSignedIn`. Without an instance that step is
    // skipped, yet `onSignedIn` still runs.
    return [instance = instance_, onSignedIn = std::move(onSignedIn)](const PlayerResult& result) {
        if (GameInstance* shown = instance.Get()) {
            shown->OnGameServiceLogin(result);
        }
        if (onSignedIn) {
            onSignedIn();
        }
    };
}

// ---- Sign-in ----

void ClientActions::ResumeSignIn(Done onRefused) {
    // The error text is dropped instead of going through Report, so a start without a stored
    // sign-in raises no service error. The empty argument to SignedIn means that nothing follows
    // the instance's own login step.
    service_.ValidateLoginToken(true, SignedIn({}),
                                [onRefused = std::move(onRefused)](const std::string&) {
                                    if (onRefused) {
                                        onRefused();
                                    }
                                });
}

void ClientActions::Login(const std::string& username, const std::string& password, Done onSignedIn,
                          AfterError afterError) {
    service_.Login(username, password, SignedIn(std::move(onSignedIn)),
                   Report(std::move(afterError)));
}

void ClientActions::RegisterOrLogin(const std::string& username, const std::string& password,
                                    Done onSignedIn, AfterError afterError) {
    service_.RegisterOrLogin(username, password, SignedIn(std::move(onSignedIn)),
                             Report(std::move(afterError)));
}

void ClientActions::GuestLogin(const std::string& deviceId, Done onSignedIn,
                               AfterError afterError) {
    service_.GuestLogin(deviceId, SignedIn(std::move(onSignedIn)), Report(std::move(afterError)));
}

void ClientActions::Register(const std::string& username, const std::string& password,
                             Done onRegistered, AfterError afterError) {
    // Uses ThenRun and not SignedIn: the instance's login step does not run and the returned
    // player is not merged. A caller that wants to go on as this player has to sign in afterwards.
    service_.Register(username, password, ThenRun<PlayerResult>(std::move(onRegistered)),
                      Report(std::move(afterError)));
}

void ClientActions::SetProfileName(const std::string& profileName, Done onNamed,
                                   AfterError afterError) {
    service_.SetProfileName(
        profileName,
        [onNamed = std::move(onNamed)](const PlayerResult& result) {
            MergeProfileNameResult(result);
            if (onNamed) {
                onNamed();
            }
        },
        Report(std::move(afterError)));
}

void ClientActions::DeleteAccount(Done onDeleted, AfterError afterError) {
    // Here the caller goes first, the reverse of a sign-in: PlayerSaveActions forgets the stored
    // progress in `onDeleted`, and that has to be done before the game returns to the sign-in. If
    // the service refuses, neither step runs.
    service_.DeleteAccount(
        [instance = instance_, onDeleted = std::move(onDeleted)](const GameServiceResult&) {
            if (onDeleted) {
                onDeleted();
            }
            if (GameInstance* shown = instance.Get()) {
                shown->OnGameServiceLogout();
            }
        },
        Report(std::move(afterError)));
}

// ---- Items ----

void ClientActions::LevelUpItem(const std::string& itemId, const ItemAmounts& materials,
                                Then<ItemChanges> onDone, AfterError afterError) {
    // The Then<ItemChanges> parameter selects the overload of MergeItems that reports ids, so the
    // screen can update just the cards concerned.
    service_.LevelUpItem(itemId, materials, MergeItems(std::move(onDone)),
                         Report(std::move(afterError)));
}

void ClientActions::EvolveItem(const std::string& itemId, const ItemAmounts& materials,
                               Then<ItemChanges> onDone, AfterError afterError) {
    service_.EvolveItem(itemId, materials, MergeItems(std::move(onDone)),
                        Report(std::move(afterError)));
}

void ClientActions::SellItems(const ItemAmounts& items, Then<ItemChanges> onDone,
                              AfterError afterError) {
    service_.SellItems(items, MergeItems(std::move(onDone)), Report(std::move(afterError)));
}

void ClientActions::EquipItem(const std::string& characterId, const std::string& equipmentId,
                              const std::string& equipPosition, Done onDone) {
    // The empty AfterError means a failure is reported and nothing more: `onDone` stays unrun and
    // the caller gets no signal of its own.
    service_.EquipItem(characterId, equipmentId, equipPosition, MergeItems(std::move(onDone)),
                       Report({}));
}

void ClientActions::UnEquipItem(const std::string& equipmentId, Done onDone) {
    service_.UnEquipItem(equipmentId, MergeItems(std::move(onDone)), Report({}));
}

void ClientActions::OpenLootBox(const std::string& lootBoxDataId, std::int32_t packIndex,
                                Then<std::vector<PlayerItem>> onRewards) {
    service_.OpenLootBox(
        lootBoxDataId, packIndex,
        [onRewards = std::move(onRewards)](const ItemResult& result) {
            MergeItemResult(result);
            // Joins both lists into a local copy: two new items and one grown stack give three
            // records, the stack last. The copy ends with this callback, so the receiver must not
            // keep a reference to it.
            std::vector<PlayerItem> rewards = result.createItems;
            rewards.insert(rewards.end(), result.updateItems.begin(), result.updateItems.end());
            if (onRewards) {
                onRewards(rewards);
            }
        },
        Report({}));
}

void ClientActions::LootBoxPulls(Then<std::vector<PlayerLootBoxPull>> onPulls) {
    // The pulls are passed straight on without a merge, so a screen that shows them again has to
    // ask again or keep its own copy.
    service_.GetLootBoxPullList(
        [onPulls = std::move(onPulls)](const LootBoxPullListResult& result) {
            if (onPulls) {
                onPulls(result.list);
            }
        },
        Report({}));
}

// ---- Stages ----

void ClientActions::StartStage(const std::string& stageDataId, Then<std::string> onStarted) {
    // The stage result is merged before `onStarted`, so a screen already sees the charged stamina
    // there. The caller has to keep the session, because FinishStage takes it as its first
    // argument.
    service_.StartStage(
        stageDataId,
        [onStarted = std::move(onStarted)](const StartStageResult& result) {
            MergeStartStageResult(result);
            if (onStarted) {
                onStarted(result.session);
            }
        },
        Report({}));
}

void ClientActions::FinishStage(const std::string& session, std::uint16_t battleResult,
                                std::int32_t deadCharacters, Then<FinishStageResult> onFinished,
                                AfterError afterError) {
    // The caller gets the whole result and not just ids, but the caches are already up to date
    // when it does. After a failure `onFinished` does not run, so a caller that must go on needs
    // an `afterError`.
    service_.FinishStage(
        session, battleResult, deadCharacters,
        [onFinished = std::move(onFinished)](const FinishStageResult& result) {
            MergeFinishStageResult(result);
            if (onFinished) {
                onFinished(result);
            }
        },
        Report(std::move(afterError)));
}

void ClientActions::ReviveCharacters(Done onRevived, AfterError afterError) {
    // The answer holds a currency change, and that is what gets merged. Bringing the characters
    // back is left to `onRevived`, which runs once the service has accepted.
    service_.ReviveCharacters(
        [onRevived = std::move(onRevived)](const CurrencyResult& result) {
            MergeCurrencyResult(result);
            if (onRevived) {
                onRevived();
            }
        },
        Report(std::move(afterError)));
}

// ---- Formations ----

void ClientActions::SelectFormation(const std::string& formationName) {
    // The merge function itself is the success callback, as no caller waits for this. The service
    // answers before it returns, so the caches show the selection right after the call.
    service_.SelectFormation(formationName, MergeSelectFormationResult, Report({}));
}

void ClientActions::SetFormation(const std::string& characterId, const std::string& formationName,
                                 std::int32_t position, Done onDone) {
    // The answer is a list of formation records, merged before `onDone` so that a screen redrawing
    // there finds the new places.
    service_.SetFormation(
        characterId, formationName, position,
        [onDone = std::move(onDone)](const FormationListResult& result) {
            MergeListResult(result);
            if (onDone) {
                onDone();
            }
        },
        Report({}));
}

// ---- Friends ----

void ClientActions::HelperList(Then<std::vector<Player>> onList) {
    service_.GetHelperList(ListOf(std::move(onList)), Report({}));
}

void ClientActions::FriendList(Then<std::vector<Player>> onList) {
    service_.GetFriendList(ListOf(std::move(onList)), Report({}));
}

void ClientActions::FriendRequestList(Then<std::vector<Player>> onList) {
    service_.GetFriendRequestList(ListOf(std::move(onList)), Report({}));
}

void ClientActions::FriendRequest(const std::string& targetPlayerId, Done onDone,
                                  AfterError afterError) {
    // As in the three actions below, success brings back no list. A screen showing friends or
    // requests has to fetch its list again in `onDone`.
    service_.FriendRequest(targetPlayerId, ThenRun<GameServiceResult>(std::move(onDone)),
                           Report(std::move(afterError)));
}

void ClientActions::FriendAccept(const std::string& targetPlayerId, Done onDone,
                                 AfterError afterError) {
    service_.FriendAccept(targetPlayerId, ThenRun<GameServiceResult>(std::move(onDone)),
                          Report(std::move(afterError)));
}

void ClientActions::FriendDecline(const std::string& targetPlayerId, Done onDone,
                                  AfterError afterError) {
    service_.FriendDecline(targetPlayerId, ThenRun<GameServiceResult>(std::move(onDone)),
                           Report(std::move(afterError)));
}

void ClientActions::FriendDelete(const std::string& targetPlayerId, Done onDone,
                                 AfterError afterError) {
    service_.FriendDelete(targetPlayerId, ThenRun<GameServiceResult>(std::move(onDone)),
                          Report(std::move(afterError)));
}

std::int64_t ClientActions::ServiceTime() const {
    // With a device time of 1,000,000 and an offset of -250 the result is 999,750. Both parts are
    // asked for at each call, so a changed offset takes effect at once.
    return service_.DeviceServiceTime() + service_.ServiceTimeOffset();
}

} // namespace qelmo
