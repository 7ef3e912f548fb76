// The one long-lived object of the game: it finds the shared game database and the game
// service, counts service operations in flight for the busy indicator, queues error
// messages for the shared message dialog, runs the step that follows every sign-in,
// reloads the player's record lists, merges service results into the client caches and
// loads the sign-in, management and battle scenes. The dialogs and the busy indicator are
// authored parts that may be missing; each use of a missing one logs a warning and is
// skipped. The login screens and the dialogs' own panels live with the screens.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "service/GameServiceResult.hpp"
#include "shell/IInputDialog.hpp"
#include "shell/IMessageDialog.hpp"
#include "shell/IRewardItemsDialog.hpp"
#include "shell/ServiceErrorEvent.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qelmo {

class PreferencesStore;

class BaseGameService;
class ClientActions;
class GameDatabase;
class GameServiceComponent;

/// Where to go once every list of the player's records has been loaded.
enum class LoadAllPlayerDataState : std::int32_t { GoToManageScene = 0, GoToBattleScene = 1 };

class GameInstance : public Component {
public:
    using Action = IMessageDialog::Action;

    GameInstance() = default;
    ~GameInstance() override;

    // Authored parts, set by the scene that creates the instance. None is owned here; each
    // must outlive the instance or be cleared before it goes.
    qelmo::GameDatabase* gameDatabase = nullptr;
    /// The player's actions; the instance reports their failures and takes their sign-ins.
    ClientActions* actions = nullptr;
    /// The device's preferences: the map's stars and the last unlocked level are caught up
    /// with the store's clears there at every sign-in, and a failed save is told.
    PreferencesStore* preferences = nullptr;
    IMessageDialog* messageDialog = nullptr;
    IInputDialog* inputDialog = nullptr;
    IRewardItemsDialog* rewardItemsDialog = nullptr;
    Ref<GameObject> loadingObject;
    std::string loginScene = "LoginSceneSQLite";
    std::string manageScene = "ManageScene";
    std::string battleScene = "BattleScene";

    /// Raised with the key of every error reported to the player (OnGameServiceError).
    ServiceErrorEvent onServiceError;
    /// Error messages waiting for the message dialog, oldest first.
    std::deque<IMessageDialog::Data> messageDialogData;
    LoadAllPlayerDataState loadAllPlayerDataState = LoadAllPlayerDataState::GoToManageScene;

    /// The live instance of the current client state, or none before start-up and after it
    /// has gone.
    static GameInstance* Singleton();
    /// The live instance's game database (the same one the client records read), or none.
    static qelmo::GameDatabase* GameDatabase();
    /// The game service found on the live instance's own object, or none.
    static BaseGameService* GameService();

    /// The loot boxes the player may open, as last reported by the service; kept by the
    /// current client state.
    static std::vector<std::string>& AvailableLootBoxes();
    /// Service operations in flight, for the busy indicator.
    int countLoading = 0;
    bool isPlayerAuthListLoaded = false;
    bool isPlayerCurrencyListLoaded = false;
    bool isPlayerFormationListLoaded = false;
    bool isPlayerItemListLoaded = false;
    bool isPlayerStaminaListLoaded = false;
    bool isPlayerUnlockItemListLoaded = false;
    bool isPlayerClearStageListLoaded = false;
    bool isAvailableLootBoxListLoaded = false;

    // Scenes. Each loads the scene, replacing the current one at the end of the frame,
    // unless `loadIfNotLoaded` is set and the active scene already has that name.
    void LoadSceneIfNotLoaded(const std::string& sceneName, bool loadIfNotLoaded);
    void LoadLoginScene(bool loadIfNotLoaded);
    void LoadManageScene(bool loadIfNotLoaded);
    void LoadBattleScene(bool loadIfNotLoaded);

    // Dialogs.
    void ShowMessageDialog(const std::string& title, const std::string& content,
                           Action actionYes = {}, Action actionNo = {}, Action actionCancel = {});
    void ShowInputDialog(const std::string& title, const std::string& content,
                         Action actionYes = {}, Action actionNo = {}, Action actionCancel = {});
    void HideMessageDialog();
    void HideInputDialog();
    void ShowRewardItemsDialog(const std::vector<PlayerItem>& items);
    void HideRewardItemsDialog();
    void ShowLoading();
    void HideLoading();

    /// Reports an error key to the player; confirming the message runs `errorAction`.
    void OnGameServiceError(const std::string& error, Action errorAction = {});
    void WarnNotEnoughSoftCurrency();
    void WarnNotEnoughHardCurrency();
    void WarnNotEnoughStageStamina();

    // Sign-in and data.
    /// The step after every successful sign-in: current player, stored sign-in, a name
    /// prompt when the player has none, else every list and then the management scene.
    void OnGameServiceLogin(const PlayerResult& result);
    void SetProfileName();
    /// Reloads the eight lists of the player's records, then opens the scene `state` names.
    void GetAllPlayerData(LoadAllPlayerDataState state);
    void OnGameServiceLogout();

    // Result merging into the client caches; each does nothing for a failed result.
    static void OnGameServiceItemResult(const ItemResult& result);
    static void OnGameServiceStartStageResult(const StartStageResult& result);
    static void OnGameServiceFinishStageResult(const FinishStageResult& result);
    static void OnGameServiceSetProfileNameResult(const PlayerResult& result);
    static void OnGameServiceAuthListResult(const AuthListResult& result);
    static void OnGameServiceCurrencyListResult(const CurrencyListResult& result);
    static void OnGameServiceFormationListResult(const FormationListResult& result);
    static void OnGameServiceItemListResult(const ItemListResult& result);
    static void OnGameServiceStaminaListResult(const StaminaListResult& result);
    static void OnGameServiceUnlockItemListResult(const UnlockItemListResult& result);
    static void OnGameServiceClearStageListResult(const ClearStageListResult& result);
    static void OnGameServiceAvailableLootBoxListResult(const AvailableLootBoxListResult& result);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnGameServiceStart() { ShowLoading(); }
    void OnGameServiceFinish() { HideLoading(); }
    void ShowError();
    void SubscribeToService();

    void GetAuthList();
    void GetCurrencyList();
    void GetFormationList();
    void GetItemList();
    void GetStaminaList();
    void GetUnlockItemList();
    void GetClearStageList();
    void GetAvailableLootBoxList();
    void CheckAllPlayerDataLoaded();
    template <class Result, class Call>
    void FetchList(bool GameInstance::*loaded, void (GameInstance::*fetch)(), Call call,
                   void (*merge)(const Result&));

    // What Awake found; the destructor of the live instance unregisters it from the client
    // state, also when the world is torn down without running any hooks.
    qelmo::GameDatabase* awakeDatabase_ = nullptr;
    GameServiceComponent* serviceComponent_ = nullptr;
};

} // namespace qelmo
