/*
 * Starts the game's shell and keeps its shared state. Awake registers the one live instance in the
 * client state, connects it to the service found on its own object and opens the login scene. A
 * successful sign-in leads, through a name prompt if the player has no name, to eight list
 * fetches; each answer is merged into the client caches and raises a flag, and the answer that
 * completes the set opens the next scene. Failures go through one error queue, whose messages
 * carry the retry as their yes action. Callbacks hold a Ref to the instance instead of a bare
 * pointer, so one that arrives late finds nothing and does nothing to it.
 */
#include "shell/GameInstance.hpp"

#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "progress/GameModel.hpp"
#include "service/BaseGameService.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/rules/PlayerNameRule.hpp"
#include "shell/ClientActions.hpp"
#include "shell/ClientCacheMerge.hpp"
#include "shell/GameServiceComponent.hpp"
#include "texts/BlankText.hpp"
#include "texts/GameText.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"

namespace qelmo {

// ---- Start-up and life time ----

GameInstance::~GameInstance() {
    // The client state may already be gone, and a duplicate turned away by Awake was never
    // registered. Either way the shared state belongs to someone else and must stay as it is.
    ClientState* state = ClientState::TryCurrent();
    if (state == nullptr || state->gameInstance != this) {
        return;
    }
    state->gameInstance = nullptr;
    if (preferences != nullptr) {
        preferences->SetSaveFailureListener({});
    }
    // Compared with the pointer Awake registered, not the public field, which may have been
    // reassigned since. A different database put there in the meantime is left in place.
    if (state->gameDatabase == awakeDatabase_) {
        state->gameDatabase = nullptr;
    }
}

GameInstance* GameInstance::Singleton() {
    const ClientState* state = ClientState::TryCurrent();
    return state != nullptr ? state->gameInstance : nullptr;
}

// Answers with what Awake recorded, so a later change of the public `gameDatabase` field does not
// show here.
qelmo::GameDatabase* GameInstance::GameDatabase() {
    const GameInstance* instance = Singleton();
    return instance != nullptr ? instance->awakeDatabase_ : nullptr;
}

// None until Awake has both registered the instance and found the component, so callers outside
// start-up must check the result.
BaseGameService* GameInstance::GameService() {
    const GameInstance* instance = Singleton();
    return instance != nullptr && instance->serviceComponent_ != nullptr
               ? &instance->serviceComponent_->Service()
               : nullptr;
}

// Hands out a reference into the current client state, so a write through it changes the shared
// list. Unlike Singleton, it has no answer for a missing state: one must be current when this is
// called.
std::vector<std::string>& GameInstance::AvailableLootBoxes() {
    return ClientState::Current().availableLootBoxes;
}

void GameInstance::Awake() {
    ClientState& state = ClientState::Current();
    // A second instance, for example from loading its scene again, removes its whole object before
    // it touches the database, the service or the dialogs. Testing for `this` as well keeps the
    // registered instance from destroying itself.
    if (state.gameInstance != nullptr && state.gameInstance != this) {
        GetGameObject().Destroy();
        return;
    }
    // Must come before SubscribeToService, which reaches the service through Singleton and would
    // get none while the instance is unregistered.
    state.gameInstance = this;
    GetGameObject().SetSurvivesSceneChange(true);

    // Kept apart from the public field so that the destructor can tell which database this
    // instance brought in.
    awakeDatabase_ = gameDatabase;
    BasePlayerData::SetGameDatabase(gameDatabase);
    if (gameDatabase == nullptr) {
        Log::Error("`Game Database` has not been set");
    } else {
        gameDatabase->Setup();
    }

    // Only the instance's own object is searched, so the service component has to be authored
    // beside this one.
    serviceComponent_ = GetGameObject().GetComponent<GameServiceComponent>();
    if (serviceComponent_ == nullptr) {
        // Nothing of the game works without a service: the rest of start-up is skipped.
        Log::Error("`Game Service` component has not been attacted");
        return;
    }
    SubscribeToService();
    if (actions == nullptr) {
        Log::Warning("`Client Actions` has not been set");
    } else {
        // Connected before the login scene is requested, so the actions have somewhere to report
        // by the time a player can sign in.
        actions->ReportTo(*this);
    }

    HideMessageDialog();
    HideInputDialog();
    HideRewardItemsDialog();
    // The count is 0 here on a fresh instance: it drops to -1, is set back to 0 and the indicator
    // is switched off.
    HideLoading();
    if (preferences != nullptr) {
        // A setting, rating or consent the device could not keep is told, not lost silently;
        // the store has put the value back, so the switch shows what the next start reads.
        // After the dialogs are hidden: a consent that failed before the instance was made
        // is shown at once.
        Ref<GameInstance> self(this);
        preferences->SetSaveFailureListener([self] {
            if (GameInstance* instance = self.Get()) {
                instance->OnGameServiceError(ScreenText::SETTINGS_NOT_SAVED);
            }
        });
    }
    // Comes last, once the listeners and dialogs are ready. Passing false loads the scene even if
    // the active one already has its name.
    LoadLoginScene(false);
}

// Only the one live instance subscribes, once, in its Awake, so no listener is ever added
// twice. The listeners outlive nothing: once the instance is freed they do nothing.
void GameInstance::SubscribeToService() {
    // GameService() is used below without a check because Awake calls this only after registering
    // the instance and finding the component.
    Ref<GameInstance> self(this);
    GameService()->onServiceStart.Add([self] {
        if (GameInstance* instance = self.Get()) {
            instance->OnGameServiceStart();
        }
    });
    GameService()->onServiceFinish.Add([self] {
        if (GameInstance* instance = self.Get()) {
            instance->OnGameServiceFinish();
        }
    });
}

void GameInstance::Update() {
    // An error that arrived while the message dialog was on screen waits for it to close.
    if (!messageDialogData.empty() && messageDialog != nullptr && !messageDialog->IsVisible()) {
        ShowError();
    }
}

// ---- Scenes ----

void GameInstance::LoadSceneIfNotLoaded(const std::string& sceneName, bool loadIfNotLoaded) {
    // The flag reads as "only if not loaded yet". With the manage scene active,
    // LoadManageScene(true) returns here, while LoadManageScene(false) loads the scene afresh.
    if (loadIfNotLoaded && GetWorld().ActiveSceneName() == sceneName) {
        return;
    }
    GetWorld().LoadScene(sceneName);
}

void GameInstance::LoadLoginScene(bool loadIfNotLoaded) {
    LoadSceneIfNotLoaded(loginScene, loadIfNotLoaded);
}

void GameInstance::LoadManageScene(bool loadIfNotLoaded) {
    LoadSceneIfNotLoaded(manageScene, loadIfNotLoaded);
}

void GameInstance::LoadBattleScene(bool loadIfNotLoaded) {
    LoadSceneIfNotLoaded(battleScene, loadIfNotLoaded);
}

// ---- Dialogs ----

void GameInstance::ShowMessageDialog(const std::string& title, const std::string& content,
                                     Action actionYes, Action actionNo, Action actionCancel) {
    if (messageDialog == nullptr) {
        Log::Warning("`Message Dialog` has not been set");
        return;
    }
    // A request made while a message is open is dropped together with its actions. Errors avoid
    // this by going through OnGameServiceError, which queues them.
    if (messageDialog->IsVisible()) {
        return;
    }
    messageDialog->Show(
        {title, content, std::move(actionYes), std::move(actionNo), std::move(actionCancel)});
}

void GameInstance::ShowInputDialog(const std::string& title, const std::string& content,
                                   Action actionYes, Action actionNo, Action actionCancel) {
    if (inputDialog == nullptr) {
        Log::Warning("`Input Dialog` has not been set");
        return;
    }
    inputDialog->SetInputPropertiesToDefault();
    // As with messages, a second request does not replace the open prompt, and its actions will
    // not run. There is no queue for prompts.
    if (inputDialog->IsVisible()) {
        return;
    }
    inputDialog->Show(
        {title, content, std::move(actionYes), std::move(actionNo), std::move(actionCancel)});
}

void GameInstance::HideMessageDialog() {
    if (messageDialog == nullptr) {
        Log::Warning("`Message Dialog` has not been set");
        return;
    }
    messageDialog->Hide();
}

void GameInstance::HideInputDialog() {
    if (inputDialog == nullptr) {
        Log::Warning("`Input Dialog` has not been set");
        return;
    }
    inputDialog->Hide();
}

void GameInstance::ShowRewardItemsDialog(const std::vector<PlayerItem>& items) {
    if (rewardItemsDialog == nullptr) {
        Log::Warning("Reward Items Dialog` has not been set");
        return;
    }
    // The items are handed over before the panel is shown. There is no visibility check, so a
    // second call passes its items to a panel that is already open.
    rewardItemsDialog->SetListItems(items);
    rewardItemsDialog->Show();
}

void GameInstance::HideRewardItemsDialog() {
    if (rewardItemsDialog == nullptr) {
        Log::Warning("Reward Items Dialog` has not been set");
        return;
    }
    rewardItemsDialog->Hide();
}

// The count is kept even without an indicator, so that one set later shows the truth.
void GameInstance::ShowLoading() {
    // Two overlapping operations take the count 0, 1, 2 and back 1, 0: the indicator goes on with
    // the first start and off only with the last finish.
    ++countLoading;
    // HideLoading never leaves the count below zero, so this matters only if other code has set
    // the public field negative.
    if (countLoading <= 0) {
        return;
    }
    if (GameObject* indicator = loadingObject.Get()) {
        indicator->SetActive(true);
    } else {
        Log::Warning("`Loading Object` has not been set");
    }
}

void GameInstance::HideLoading() {
    --countLoading;
    if (countLoading > 0) {
        return;
    }
    // Stops an unmatched finish from being carried forward. Left at -1, the count would reach only
    // 0 at the next start and the indicator would stay off during that operation.
    countLoading = 0;
    if (GameObject* indicator = loadingObject.Get()) {
        indicator->SetActive(false);
    } else {
        Log::Warning("`Loading Object` has not been set");
    }
}

// ---- Errors ----

void GameInstance::OnGameServiceError(const std::string& error, Action errorAction) {
    Log::Error("OnGameServiceError: " + error);
    // Listeners get the error key, not the translated text, and get it at once, even when the
    // message itself has to wait in the queue.
    onServiceError.Raise(error);
    // An empty key is not looked up; the dialog then shows the title with no content.
    std::string content = error.empty() ? std::string() : LanguageManager::GetText(error);
    std::string title = LanguageManager::GetText(GameText::TITLE_ERROR_DIALOG);
    messageDialogData.push_back(
        {std::move(title), std::move(content), std::move(errorAction), Action(), Action()});
    // Shows the new entry at once if the dialog is free and nothing is ahead of it. With errors A
    // and B in quick succession, A is shown and B stays queued until A is closed.
    ShowError();
}

// Moves the oldest queued error to the dialog, one per call. It may be called at any time: with an
// empty queue or a message on screen it does nothing.
void GameInstance::ShowError() {
    if (messageDialogData.empty()) {
        return;
    }
    // While a message is on screen the next one stays queued instead of being dropped,
    // so that no error, and no retry behind it, is lost.
    if (messageDialog != nullptr && messageDialog->IsVisible()) {
        return;
    }
    // The entry leaves the queue before it is shown, so a nested call takes the next error and not
    // this one again. With no dialog set, the entry is still used up: ShowMessageDialog logs a
    // warning and its actions do not run.
    IMessageDialog::Data data = std::move(messageDialogData.front());
    messageDialogData.pop_front();
    Ref<GameInstance> self(this);
    Action ownYes = std::move(data.actionYes);
    ShowMessageDialog(
        data.title, data.content,
        [self, ownYes] {
            // The next error is tried before this one's own action. If the dialog still counts as
            // visible at this point, the call returns and Update shows the next error in a later
            // frame.
            if (GameInstance* instance = self.Get()) {
                instance->ShowError();
            }
            if (ownYes) {
                ownYes();
            }
        },
        std::move(data.actionNo), std::move(data.actionCancel));
}

void GameInstance::WarnNotEnoughSoftCurrency() {
    OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY);
}

void GameInstance::WarnNotEnoughHardCurrency() {
    OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_HARD_CURRENCY);
}

void GameInstance::WarnNotEnoughStageStamina() {
    OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_STAGE_STAMINA);
}

// ---- Sign-in and data ----

void GameInstance::OnGameServiceLogin(const PlayerResult& result) {
    // A failed sign-in is ignored here, and so is a success that brings no player record.
    if (!result.Success() || !result.player) {
        return;
    }
    const Player& player = *result.player;
    // The sign-in operation has already stored the sign-in on the device: a save that
    // failed made it answer an error instead.
    Player::SetCurrentPlayer(std::make_shared<Player>(player));
    // A player without a name goes no further until one is accepted; SetProfileName then starts
    // the same loading as the call below.
    if (IsBlankText(player.profileName)) {
        SetProfileName();
        return;
    }
    GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
}

// Prompts until a name is accepted. A name refused by the rule and a failed service call both end
// in an error message, and confirming it calls this method again.
void GameInstance::SetProfileName() {
    Ref<GameInstance> self(this);
    ShowInputDialog(LanguageManager::GetText(GameText::TITLE_PROFILE_NAME_DIALOG),
                    LanguageManager::GetText(GameText::CONTENT_PROFILE_NAME_DIALOG), [self] {
                        GameInstance* instance = self.Get();
                        // Checked when the player confirms, not when the prompt opens, because
                        // these parts can be cleared while it is on screen.
                        if (instance == nullptr || instance->actions == nullptr ||
                            instance->inputDialog == nullptr) {
                            return;
                        }
                        // The prompt says what is wrong with a name before the service
                        // is asked; the service checks the same rule again.
                        const std::string typed =
                            PlayerNameRule::Trimmed(instance->inputDialog->InputContent());
                        if (const char* error = PlayerNameRule::ProfileNameError(typed)) {
                            instance->OnGameServiceError(error, [self] {
                                if (GameInstance* again = self.Get()) {
                                    again->SetProfileName();
                                }
                            });
                            return;
                        }
                        // The trimmed name is the one sent, so the service gets exactly the text
                        // the rule accepted.
                        instance->actions->SetProfileName(
                            typed,
                            [self] {
                                if (GameInstance* named = self.Get()) {
                                    named->GetAllPlayerData(
                                        LoadAllPlayerDataState::GoToManageScene);
                                }
                            },
                            {.onConfirmed = [self] {
                                if (GameInstance* again = self.Get()) {
                                    again->SetProfileName();
                                }
                            }});
                    });
    // Has to follow ShowInputDialog, which resets the input properties first; a placeholder or
    // limit set earlier would be lost.
    if (inputDialog != nullptr) {
        inputDialog->SetInputPlaceHolder(
            LanguageManager::GetText(GameText::PLACE_HOLDER_PROFILE_NAME));
        inputDialog->SetInputCharacterLimit(static_cast<int>(PlayerNameRule::MaxCharacters));
    }
}

void GameInstance::GetAllPlayerData(LoadAllPlayerDataState state) {
    // Stored before the first fetch, because a service that answers within the call could reach
    // CheckAllPlayerDataLoaded before this method returns.
    loadAllPlayerDataState = state;
    GetAuthList();
    GetCurrencyList();
    GetFormationList();
    GetItemList();
    GetStaminaList();
    GetUnlockItemList();
    GetClearStageList();
    GetAvailableLootBoxList();
}

void GameInstance::OnGameServiceLogout() {
    // With all eight flags down, the first list answered after the next sign-in cannot find the
    // set already complete.
    isPlayerAuthListLoaded = false;
    isPlayerCurrencyListLoaded = false;
    isPlayerFormationListLoaded = false;
    isPlayerItemListLoaded = false;
    isPlayerStaminaListLoaded = false;
    isPlayerUnlockItemListLoaded = false;
    isPlayerClearStageListLoaded = false;
    isAvailableLootBoxListLoaded = false;
    LoadLoginScene(false);
}

// Each fetch clears its flag, asks the service, and on success merges, sets the flag and
// checks whether every list is in; on failure, confirming the error fetches it again.
template <class Result, class Call>
void GameInstance::FetchList(bool GameInstance::*loaded, void (GameInstance::*fetch)(), Call call,
                             void (*merge)(const Result&)) {
    // Cleared before the service check, so without a service the list counts as not loaded and no
    // scene is opened on its account.
    this->*loaded = false;
    BaseGameService* service = GameService();
    if (service == nullptr) {
        return;
    }
    Ref<GameInstance> self(this);
    call(
        *service,
        [self, loaded, merge](const Result& result) {
            // Merging comes first and does not depend on the instance: the merge functions are
            // static and write to the client caches. The flag follows, so a raised flag means the
            // list's data is already in place.
            merge(result);
            if (GameInstance* instance = self.Get()) {
                instance->*loaded = true;
                instance->CheckAllPlayerDataLoaded();
            }
        },
        [self, fetch](const std::string& error) {
            if (GameInstance* instance = self.Get()) {
                // Only the failed list is fetched again. If seven lists are in and the item list
                // fails, confirming the message calls GetItemList, and its success completes the
                // set and opens the scene.
                instance->OnGameServiceError(error, [self, fetch] {
                    if (GameInstance* again = self.Get()) {
                        (again->*fetch)();
                    }
                });
            }
        });
}

// This getter and the seven after it differ only in flag, service call and merge function. Each
// passes its own address as the retry, so a retry clears the flag and asks again. A further list
// would also need its flag in OnGameServiceLogout and CheckAllPlayerDataLoaded and its call in
// GetAllPlayerData.
void GameInstance::GetAuthList() {
    FetchList<AuthListResult>(
        &GameInstance::isPlayerAuthListLoaded, &GameInstance::GetAuthList,
        [](BaseGameService& service, auto onSuccess, auto onError) {
            service.GetAuthList(std::move(onSuccess), std::move(onError));
        },
        &GameInstance::OnGameServiceAuthListResult);
}

void GameInstance::GetCurrencyList() {
    FetchList<CurrencyListResult>(
        &GameInstance::isPlayerCurrencyListLoaded, &GameInstance::GetCurrencyList,
        [](BaseGameService& service, auto onSuccess, auto onError) {
            service.GetCurrencyList(std::move(onSuccess), std::move(onError));
        },
        &GameInstance::OnGameServiceCurrencyListResult);
}

void GameInstance::GetFormationList() {
    FetchList<FormationListResult>(
        &GameInstance::isPlayerFormationListLoaded, &GameInstance::GetFormationList,
        [](BaseGameService& service, auto onSuccess, auto onError) {
            service.GetFormationList(std::move(onSuccess), std::move(onError));
        },
        &GameInstance::OnGameServiceFormationListResult);
}

void GameInstance::GetItemList() {
    FetchList<ItemListResult>(
        &GameInstance::isPlayerItemListLoaded, &GameInstance::GetItemList,
        [](BaseGameService& service, auto onSuccess, auto onError) {
            service.GetItemList(std::move(onSuccess), std::move(onError));
        },
        &GameInstance::OnGameServiceItemListResult);
}

void GameInstance::GetStaminaList() {
    FetchList<StaminaListResult>(
        &GameInstance::isPlayerStaminaListLoaded, &GameInstance::GetStaminaList,
        [](BaseGameService& service, auto onSuccess, auto onError) {
            service.GetStaminaList(std::move(onSuccess), std::move(onError));
        },
        &GameInstance::OnGameServiceStaminaListResult);
}

void GameInstance::GetUnlockItemList() {
    FetchList<UnlockItemListResult>(
        &GameInstance::isPlayerUnlockItemListLoaded, &GameInstance::GetUnlockItemList,
        [](BaseGameService& service, auto onSuccess, auto onError) {
            service.GetUnlockItemList(std::move(onSuccess), std::move(onError));
        },
        &GameInstance::OnGameServiceUnlockItemListResult);
}

void GameInstance::GetClearStageList() {
    FetchList<ClearStageListResult>(
        &GameInstance::isPlayerClearStageListLoaded, &GameInstance::GetClearStageList,
        [](BaseGameService& service, auto onSuccess, auto onError) {
            service.GetClearStageList(std::move(onSuccess), std::move(onError));
        },
        &GameInstance::OnGameServiceClearStageListResult);
}

// Loot boxes are not player records with a cache of their own, yet the scene waits for them like
// the other seven lists.
void GameInstance::GetAvailableLootBoxList() {
    FetchList<AvailableLootBoxListResult>(
        &GameInstance::isAvailableLootBoxListLoaded, &GameInstance::GetAvailableLootBoxList,
        [](BaseGameService& service, auto onSuccess, auto onError) {
            service.GetAvailableLootBoxList(std::move(onSuccess), std::move(onError));
        },
        &GameInstance::OnGameServiceAvailableLootBoxListResult);
}

// Runs after each list that arrives, in whatever order they come. While a flag is still down it
// returns, so the scene opens with the answer that raises the last one.
void GameInstance::CheckAllPlayerDataLoaded() {
    if (!isPlayerAuthListLoaded || !isPlayerCurrencyListLoaded || !isPlayerFormationListLoaded ||
        !isPlayerItemListLoaded || !isPlayerStaminaListLoaded || !isPlayerUnlockItemListLoaded ||
        !isPlayerClearStageListLoaded || !isAvailableLootBoxListLoaded) {
        return;
    }
    // Done before the scene is requested, so the new scene starts from preferences that are
    // already caught up. Without preferences or a database this step is skipped and the scene
    // still opens.
    if (preferences != nullptr && gameDatabase != nullptr) {
        GameModel::CatchUpWithClears(*preferences, *gameDatabase);
    }
    if (loadAllPlayerDataState == LoadAllPlayerDataState::GoToBattleScene) {
        LoadBattleScene(false);
    } else {
        LoadManageScene(false);
    }
}

// ---- Result merging ----

void GameInstance::OnGameServiceItemResult(const ItemResult& result) {
    // Static like the other merge functions here, so a result can be merged without a live
    // instance.
    MergeItemResult(result);
}

void GameInstance::OnGameServiceStartStageResult(const StartStageResult& result) {
    MergeStartStageResult(result);
}

void GameInstance::OnGameServiceFinishStageResult(const FinishStageResult& result) {
    MergeFinishStageResult(result);
}

// Writes the name into the existing current player, so code already holding that record sees it. A
// sign-in, by contrast, installs a new record.
void GameInstance::OnGameServiceSetProfileNameResult(const PlayerResult& result) {
    MergeProfileNameResult(result);
}

// This and the list functions below have the signature FetchList expects for `merge`. Each picks
// its MergeListResult overload by the result type.
void GameInstance::OnGameServiceAuthListResult(const AuthListResult& result) {
    MergeListResult(result);
}

void GameInstance::OnGameServiceCurrencyListResult(const CurrencyListResult& result) {
    MergeListResult(result);
}

void GameInstance::OnGameServiceFormationListResult(const FormationListResult& result) {
    MergeListResult(result);
}

void GameInstance::OnGameServiceItemListResult(const ItemListResult& result) {
    MergeListResult(result);
}

void GameInstance::OnGameServiceStaminaListResult(const StaminaListResult& result) {
    MergeListResult(result);
}

void GameInstance::OnGameServiceUnlockItemListResult(const UnlockItemListResult& result) {
    MergeListResult(result);
}

void GameInstance::OnGameServiceClearStageListResult(const ClearStageListResult& result) {
    MergeListResult(result);
}

void GameInstance::OnGameServiceAvailableLootBoxListResult(
    const AvailableLootBoxListResult& result) {
    if (result.Success()) {
        // The whole list is replaced, unlike the record lists, which are merged by id: a loot box
        // no longer reported disappears, and an empty list clears them all. A failed result keeps
        // the previous list.
        AvailableLootBoxes() = result.list;
    }
}

} // namespace qelmo
