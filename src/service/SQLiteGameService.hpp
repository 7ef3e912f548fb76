// The game service the game ships with: every rule applied to a local SQLite player store.
// Each public operation is one transaction, so a failing store never leaves it half done.
// Rules are the `Do…` members; they are written with the store helpers below and the
// statements of the store, and live in one source file per group of rules. Randomness comes
// from one seedable source per purpose; ids and tokens from the secure random source.
#pragma once

#include "definitions/ItemAmount.hpp"
#include "platform/RandomSource.hpp"
#include "player/PlayerBattle.hpp"
#include "service/BaseGameService.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/PasswordHash.hpp"
#include "service/rules/ItemConsumption.hpp"
#include "service/rules/RuleFailure.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "service/store/StoreTables.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qelmo {

class BaseStage;
class GameDatabase;
struct FakePlayer;
struct Stamina;

struct SQLiteGameServiceSettings {
    /// The store file; made absolute inside `persistentDataPath` when that is given.
    std::string dbPath = "./qelmoDb.sqlite3";
    /// The app's persistent data directory on a phone; none elsewhere.
    std::optional<std::string> persistentDataPath;
    /// The cost of password hashes made from now on (stored hashes keep their own).
    PasswordHashCost passwordHashCost = PasswordHashCost::Interactive();
    /// A scratch store is this service's alone and is thrown away after (see StoreUse).
    StoreUse storeUse = StoreUse::Player;
    /// Called after each operation's commit (the browser build makes the store durable there).
    std::function<void()> afterCommit;
};

class SQLiteGameService : public BaseGameService {
public:
    /// Opens or creates the store and its tables; throws StoreError when it cannot. The game
    /// database, preferences and clock are owned by the caller and must outlive the service.
    SQLiteGameService(const GameDatabase& gameDatabase, PreferencesStore& preferences,
                      DeviceClock& clock, SQLiteGameServiceSettings settings = {});

    /// The store path after the persistent-data rule.
    const std::string& DbPath() const { return database_.Path(); }

    /// Re-seeds every random source of the rules: the same seed and the same requests give
    /// the same answers.
    void Seed(std::uint64_t seed);

    /// Every row the store holds of the player, table by table in `PlayerTables` order, each
    /// table's rows in store order; no rows for an unknown player.
    std::vector<TableRows> ReadPlayerRows(const std::string& playerId);
    /// Copies the store as it is to `backupPath` (a new file), then replaces everything the
    /// store holds with `tables` in one transaction: a failure leaves the store as it was.
    /// The rows must suit the tables' keys; the caller checks them first.
    void ReplaceStore(const std::vector<TableRows>& tables, const std::string& backupPath);
    /// A password hash as sign-in records keep it, at this service's cost.
    std::string NewPasswordHash(const std::string& password) const;

    /// The store path for a setting: on a phone, "./x" and "x" become "<dir>/x".
    static std::string ResolveDbPath(const std::string& dbPath,
                                     const std::optional<std::string>& persistentDataPath);

protected:
    void RunOperation(const std::function<void()>& operation) override;

    // Accounts and lists.
    void DoRegister(const std::string& username, const std::string& password,
                    const ResultCallback<PlayerResult>& onFinish) override;
    void DoLogin(const std::string& username, const std::string& password,
                 const ResultCallback<PlayerResult>& onFinish) override;
    void DoRegisterOrLogin(const std::string& username, const std::string& password,
                           const ResultCallback<PlayerResult>& onFinish) override;
    void DoGuestLogin(const std::string& deviceId,
                      const ResultCallback<PlayerResult>& onFinish) override;
    void DoValidateLoginToken(const std::string& playerId, const std::string& loginToken,
                              bool refreshToken,
                              const ResultCallback<PlayerResult>& onFinish) override;
    void DoSetProfileName(const std::string& playerId, const std::string& loginToken,
                          const std::string& profileName,
                          const ResultCallback<PlayerResult>& onFinish) override;
    void DoGetAuthList(const std::string& playerId, const std::string& loginToken,
                       const ResultCallback<AuthListResult>& onFinish) override;
    void DoGetItemList(const std::string& playerId, const std::string& loginToken,
                       const ResultCallback<ItemListResult>& onFinish) override;
    void DoGetCurrencyList(const std::string& playerId, const std::string& loginToken,
                           const ResultCallback<CurrencyListResult>& onFinish) override;
    void DoGetStaminaList(const std::string& playerId, const std::string& loginToken,
                          const ResultCallback<StaminaListResult>& onFinish) override;
    void DoGetFormationList(const std::string& playerId, const std::string& loginToken,
                            const ResultCallback<FormationListResult>& onFinish) override;
    void DoGetUnlockItemList(const std::string& playerId, const std::string& loginToken,
                             const ResultCallback<UnlockItemListResult>& onFinish) override;
    void DoGetClearStageList(const std::string& playerId, const std::string& loginToken,
                             const ResultCallback<ClearStageListResult>& onFinish) override;
    void DoGetServiceTime(const ResultCallback<ServiceTimeResult>& onFinish) override;
    void DoDeleteAccount(const std::string& playerId, const std::string& loginToken,
                         const ResultCallback<GameServiceResult>& onFinish) override;

    // Stamina and stage runs.
    void DoStartStage(const std::string& playerId, const std::string& loginToken,
                      const std::string& stageDataId,
                      const ResultCallback<StartStageResult>& onFinish) override;
    void DoFinishStage(const std::string& playerId, const std::string& loginToken,
                       const std::string& session, std::uint16_t battleResult,
                       std::int32_t deadCharacters,
                       const ResultCallback<FinishStageResult>& onFinish) override;
    void DoReviveCharacters(const std::string& playerId, const std::string& loginToken,
                            const ResultCallback<CurrencyResult>& onFinish) override;

    // Item upgrades and equipment.
    void DoLevelUpItem(const std::string& playerId, const std::string& loginToken,
                       const std::string& itemId, const ItemAmounts& materials,
                       const ResultCallback<ItemResult>& onFinish) override;
    void DoEvolveItem(const std::string& playerId, const std::string& loginToken,
                      const std::string& itemId, const ItemAmounts& materials,
                      const ResultCallback<ItemResult>& onFinish) override;
    void DoSellItems(const std::string& playerId, const std::string& loginToken,
                     const ItemAmounts& items, const ResultCallback<ItemResult>& onFinish) override;
    void DoEquipItem(const std::string& playerId, const std::string& loginToken,
                     const std::string& characterId, const std::string& equipmentId,
                     const std::string& equipPosition,
                     const ResultCallback<ItemResult>& onFinish) override;
    void DoUnEquipItem(const std::string& playerId, const std::string& loginToken,
                       const std::string& equipmentId,
                       const ResultCallback<ItemResult>& onFinish) override;

    // Loot boxes, formations and social lists.
    void DoSelectFormation(const std::string& playerId, const std::string& loginToken,
                           const std::string& formationName,
                           const ResultCallback<PlayerResult>& onFinish) override;
    void DoSetFormation(const std::string& playerId, const std::string& loginToken,
                        const std::string& characterId, const std::string& formationName,
                        std::int32_t position,
                        const ResultCallback<FormationListResult>& onFinish) override;
    void DoOpenLootBox(const std::string& playerId, const std::string& loginToken,
                       const std::string& lootBoxDataId, std::int32_t packIndex,
                       const ResultCallback<ItemResult>& onFinish) override;
    void
    DoGetAvailableLootBoxList(const ResultCallback<AvailableLootBoxListResult>& onFinish) override;
    void DoGetLootBoxPullList(const std::string& playerId, const std::string& loginToken,
                              const ResultCallback<LootBoxPullListResult>& onFinish) override;
    void DoGetHelperList(const std::string& playerId, const std::string& loginToken,
                         const ResultCallback<FriendListResult>& onFinish) override;
    void DoGetFriendList(const std::string& playerId, const std::string& loginToken,
                         const ResultCallback<FriendListResult>& onFinish) override;
    void DoGetFriendRequestList(const std::string& playerId, const std::string& loginToken,
                                const ResultCallback<FriendListResult>& onFinish) override;
    void DoFriendRequest(const std::string& playerId, const std::string& loginToken,
                         const std::string& targetPlayerId,
                         const ResultCallback<GameServiceResult>& onFinish) override;
    void DoFriendAccept(const std::string& playerId, const std::string& loginToken,
                        const std::string& targetPlayerId,
                        const ResultCallback<GameServiceResult>& onFinish) override;
    void DoFriendDecline(const std::string& playerId, const std::string& loginToken,
                         const std::string& targetPlayerId,
                         const ResultCallback<GameServiceResult>& onFinish) override;
    void DoFriendDelete(const std::string& playerId, const std::string& loginToken,
                        const std::string& targetPlayerId,
                        const ResultCallback<GameServiceResult>& onFinish) override;

    bool IsLoginTokenAccepted(const std::string& playerId, const std::string& loginToken) override {
        return GetPlayerByLoginToken(playerId, loginToken).has_value();
    }

    // Store helpers shared by the rules.
    /// The player's balance of a currency; created with 0 and 0 when missing.
    PlayerCurrency GetCurrency(const std::string& playerId, const std::string& currencyId);
    /// The player's balance of a stamina; created with 0 and time 0 when missing.
    PlayerStamina GetStamina(const std::string& playerId, const std::string& staminaId);
    std::optional<PlayerItem> GetPlayerItemById(const std::string& id);
    /// The first item the character wears at the position.
    std::optional<PlayerItem> GetPlayerItemByEquipper(const std::string& playerId,
                                                      const std::string& equipItemId,
                                                      const std::string& equipPosition);
    /// What a stage's finish needs of an open battle record.
    struct OpenBattle {
        std::string id;
        std::string dataId;
    };
    /// The player's battle of that session, if it is still open (not finished).
    std::optional<OpenBattle> GetOpenPlayerBattle(const std::string& playerId,
                                                  const std::string& session);
    /// The token check: the player whose id and login token both match.
    std::optional<Player> GetPlayerByLoginToken(const std::string& playerId,
                                                const std::string& loginToken);
    /// The check every rule of a signed-in player starts with: that player, or none after
    /// `onFinish` was told "ERROR_INVALID_LOGIN_TOKEN".
    template <class Result>
    std::optional<Player> SignedInPlayer(const std::string& playerId, const std::string& loginToken,
                                         const ResultCallback<Result>& onFinish) {
        auto player = GetPlayerByLoginToken(playerId, loginToken);
        if (!player) {
            onFinish(RuleFailure<Result>(GameServiceErrorCode::INVALID_LOGIN_TOKEN));
        }
        return player;
    }
    /// Writes a balance's `amount`.
    void UpdateCurrencyAmount(const PlayerCurrency& currency);
    /// Writes a stamina balance's `amount` and `recoveredTime`.
    void UpdateStaminaAmount(const PlayerStamina& stamina);
    void InsertPlayerItem(const PlayerItem& item);
    /// Writes every stored field of an item record.
    void UpdatePlayerItem(const PlayerItem& item);

    // Account helpers.
    bool IsPlayerWithUsernameFound(const std::string& type, const std::string& username);
    std::string StoredUsername(const std::string& typed);
    std::optional<Player> TryGetPlayer(const std::string& type, const std::string& username,
                                       const std::string& password);
    Player& UpdatePlayerLoginToken(Player& player);
    Player InsertNewPlayer(const std::string& type, const std::string& username,
                           const std::string& password);

    // New players and item grants.
    Player& SetNewPlayerData(Player& player);
    /// Plans a grant of `amount` units of an item definition: existing stacks that are not
    /// full are filled first, in store order, then new records (without ids) take the
    /// rest; every unit is placed. A count below 1 plans nothing. Reads the store, writes
    /// nothing. False when the definition is unknown.
    bool AddItems(const std::string& playerId, const std::string& dataId, std::int32_t amount,
                  std::vector<PlayerItem>& createItems, std::vector<PlayerItem>& updateItems);
    /// Writes a planned grant: gives each created record its id (in place), inserts it,
    /// records its kind as unlocked and hands it to `onCreated`; then writes the amount of
    /// each updated record (the one field a plan changes).
    void WriteGrant(std::vector<PlayerItem>& createItems,
                    const std::vector<PlayerItem>& updateItems,
                    const std::function<void(const PlayerItem&)>& onCreated = {});
    void HelperUnlockItem(const std::string& playerId, const std::string& dataId);
    /// Puts a character item (or nothing, for the empty text) into a formation slot; the
    /// character leaves the slot it held in that formation, and whoever stood in the target
    /// moves there.
    void HelperSetFormation(const std::string& playerId, const std::string& characterId,
                            const std::string& formationName, std::int32_t position);
    /// Puts the content's start equipment on the new account's start characters.
    void WearStartEquipment(const std::vector<PlayerItem>& startRecords);

    // Stamina.
    /// Applies the recovery of the database's stage stamina to the player.
    void UpdatePlayerStamina(const Player& player);
    /// Applies the recovery of any stamina: whole periods elapsed since `recoveredTime` add
    /// a point each, up to the cap.
    void UpdatePlayerStamina(const Player& player, const Stamina& staminaTable);
    /// The recovery on a balance in hand, up to `maxAmount` (the cap at the player's level),
    /// without writing it; true when it changed.
    bool Recover(int maxAmount, const Stamina& staminaTable, PlayerStamina& stamina) const;
    /// Charges stamina from the stored balance, then applies the recovery, and returns the
    /// balance as stored. None, writing nothing, when the balance is too low.
    std::optional<PlayerStamina> DecreasePlayerStamina(const Player& player,
                                                       const Stamina& staminaTable,
                                                       std::int32_t decreaseAmount);
    /// The player's level from its experience.
    int PlayerLevel(const Player& player) const;
    /// The cap of a stamina at the player's level.
    int StaminaMaxAmount(const Player& player, const Stamina& staminaTable) const;

    /// Adds an opening to the player's pull history.
    void InsertLootBoxPull(const PlayerLootBoxPull& pull);

    /// Writes an item record's equipment link (`equipItemId`, `equipPosition`).
    void WriteEquipLink(const PlayerItem& item);

    // Item upgrades.
    /// The records of a materials or sale request that may be used: existing, the player's
    /// own, not `targetItemId`, asked for at least once and free in the store (see
    /// IsInUseInStore). In request order.
    std::vector<RequestedItem> PickItems(const std::string& playerId, const ItemAmounts& request,
                                         const std::string& targetItemId);
    /// Whether a formation slot of the item's owner holds it, or a character of the owner
    /// wears it.
    bool IsInUseInStore(const PlayerItem& item);
    /// Writes the balance and the consumed records, and reports them in the result.
    void CommitItemChanges(PlayerCurrency& balance, ItemConsumption& changes, ItemResult& result);
    /// Clears the links of everything the character wore, reporting each record.
    void TakeOffEverythingWornBy(const std::string& playerId, const std::string& characterId,
                                 std::vector<PlayerItem>& updateItems);

    /// Whether a fake player is near enough the player's level to be offered as a helper.
    bool IsHelperNear(const FakePlayer& fake, const std::string& playerId);

    // Stage rewards, paid in this order on a win.
    void PayPlayerExp(Player& player, const BaseStage& stage, FinishStageResult& result);
    void PayCharacterExp(const Player& player, const BaseStage& stage, FinishStageResult& result);
    void PaySoftCurrency(const Player& player, const BaseStage& stage, FinishStageResult& result);
    void PayItemDrops(const Player& player, const BaseStage& stage, FinishStageResult& result);
    /// The stage's first-clear gold, gems and items, when no clear of it is recorded yet.
    void PayFirstClear(const Player& player, const BaseStage& stage, FinishStageResult& result);
    /// Grants `amount` of an item and reports the records as rewards.
    void PayItems(const Player& player, const ItemAmount& amount, FinishStageResult& result);
    /// Fills the stage stamina to the maximum of the level the player has just reached.
    void RefillStaminaAfterLevelUp(const Player& player, FinishStageResult& result);
    /// Records a clear of the stage, keeping the best rating, and returns the record.
    PlayerClearStage HelperClearStage(const std::string& playerId, const std::string& dataId,
                                      std::int32_t grade);

    const GameDatabase& Database() const { return gameDatabase_; }
    SqliteDatabase& Store() { return database_; }
    std::int64_t ServiceNow() const { return DeviceServiceTime(); }

    // One random source per purpose, so that one rule's draws never shift another's.
    RandomSource softCurrencyRandom;
    RandomSource itemDropRandom;
    RandomSource lootBoxRandom;

private:
    void CreateTables();
    void CreateIndexes();

    const GameDatabase& gameDatabase_;
    SqliteDatabase database_;
    PasswordHashCost passwordHashCost_;
    std::function<void()> afterCommit_;
};

} // namespace qelmo
