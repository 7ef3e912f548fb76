// Stage runs: starting a stage (stamina charge and a new battle session), finishing it
// (rating, experience, gold, drops and the clear record) and reviving the fallen team.
// A session is finished once: only an open session pays, so a repeated finish cannot
// collect the rewards again.
#include "definitions/BaseStage.hpp"
#include "definitions/GameDatabase.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/GeneratedId.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/rules/RuleFailure.hpp"
#include "service/rules/SaturatedInt32.hpp"
#include "service/store/DbRecords.hpp"

#include <algorithm>

namespace qelmo {

namespace {

/// 3 stars without losses, one less per fallen character, never below 1; a count below 0
/// is no loss (it must not lift the rating above 3).
std::int32_t RatingOf(std::uint16_t battleResult, std::int32_t deadCharacters) {
    if (battleResult != BaseGameService::BATTLE_RESULT_WIN) {
        return 0;
    }
    return std::clamp(3 - std::max(deadCharacters, 0), 1, 3);
}

} // namespace

void SQLiteGameService::DoStartStage(const std::string& playerId, const std::string& loginToken,
                                     const std::string& stageDataId,
                                     const ResultCallback<StartStageResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    const BaseStage* stage = Database().stagesById.Find(stageDataId);
    if (stage == nullptr) {
        onFinish(RuleFailure<StartStageResult>(GameServiceErrorCode::INVALID_STAGE_DATA));
        return;
    }
    // One open session per player: a session started before and never finished ends here,
    // and stays ended even when the stamina turns out to be short.
    // The open result is written out, not bound, so the index of open battles serves.
    static_assert(BATTLE_RESULT_NONE == 0);
    Store().ExecuteNonQuery("DELETE FROM playerBattle WHERE playerId=@playerId AND battleResult=0",
                            {{"@playerId", player->id}});
    const Stamina& stamina = Database().stageStamina;
    // The recovery due by now counts: the top bar counts it up as it comes, so a start it
    // shows as affordable must not be refused for points not yet written.
    UpdatePlayerStamina(*player, stamina);
    const std::optional<PlayerStamina> charged =
        DecreasePlayerStamina(*player, stamina, stage->requireStamina);
    if (!charged) {
        onFinish(RuleFailure<StartStageResult>(GameServiceErrorCode::NOT_ENOUGH_STAGE_STAMINA));
        return;
    }
    PlayerBattle battle;
    battle.id = NewGeneratedId();
    battle.playerId = player->id;
    battle.dataId = stage->Id();
    battle.session = NewGeneratedId();
    battle.battleResult = BATTLE_RESULT_NONE;
    battle.rating = 0;
    Store().ExecuteNonQuery(
        "INSERT INTO playerBattle (id, playerId, dataId, session, battleResult, rating) VALUES "
        "(@id, @playerId, @dataId, @session, @battleResult, @rating)",
        {{"@id", battle.id},
         {"@playerId", battle.playerId},
         {"@dataId", battle.dataId},
         {"@session", battle.session},
         {"@battleResult", battle.battleResult},
         {"@rating", battle.rating}});
    StartStageResult result;
    result.stamina = *charged;
    result.session = battle.session;
    onFinish(result);
}

void SQLiteGameService::DoFinishStage(const std::string& playerId, const std::string& loginToken,
                                      const std::string& session, std::uint16_t battleResult,
                                      std::int32_t deadCharacters,
                                      const ResultCallback<FinishStageResult>& onFinish) {
    auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    const auto battle = GetOpenPlayerBattle(player->id, session);
    if (!battle) {
        onFinish(RuleFailure<FinishStageResult>(GameServiceErrorCode::INVALID_BATTLE_SESSION));
        return;
    }
    FinishStageResult result;
    result.rating = RatingOf(battleResult, deadCharacters);
    Store().ExecuteNonQuery(
        "UPDATE playerBattle SET battleResult=@battleResult, rating=@rating WHERE id=@id",
        {{"@battleResult", battleResult}, {"@rating", result.rating}, {"@id", battle->id}});
    // A stage removed from the content since the start pays nothing but keeps its result.
    const BaseStage* stage = Database().stagesById.Find(battle->dataId);
    if (battleResult != BATTLE_RESULT_WIN || stage == nullptr) {
        onFinish(result);
        return;
    }
    PayPlayerExp(*player, *stage, result);
    PayCharacterExp(*player, *stage, result);
    PaySoftCurrency(*player, *stage, result);
    PayItemDrops(*player, *stage, result);
    PayFirstClear(*player, *stage, result);
    result.clearStage = HelperClearStage(player->id, stage->Id(), result.rating);
    onFinish(result);
}

void SQLiteGameService::PayPlayerExp(Player& player, const BaseStage& stage,
                                     FinishStageResult& result) {
    const int levelBefore = PlayerLevel(player);
    player.exp = SaturatedInt32(std::int64_t{player.exp} + stage.rewardPlayerExp());
    Store().ExecuteNonQuery("UPDATE player SET exp=@exp WHERE id=@playerId",
                            {{"@exp", player.exp}, {"@playerId", player.id}});
    result.rewardPlayerExp = stage.rewardPlayerExp();
    result.player = player;
    if (Database().levelUpRefillsStamina && PlayerLevel(player) > levelBefore) {
        RefillStaminaAfterLevelUp(player, result);
    }
}

void SQLiteGameService::RefillStaminaAfterLevelUp(const Player& player, FinishStageResult& result) {
    const Stamina& staminaTable = Database().stageStamina;
    PlayerStamina stamina = GetStamina(player.id, staminaTable.id);
    const int maxAmount = StaminaMaxAmount(player, staminaTable);
    // A balance above the cap (there is none from the rules, but the store may hold one)
    // is never cut down.
    if (stamina.amount < maxAmount) {
        stamina.amount = maxAmount;
        stamina.recoveredTime = ServiceNow();
        UpdateStaminaAmount(stamina);
    }
    result.stamina = stamina;
}

void SQLiteGameService::PayFirstClear(const Player& player, const BaseStage& stage,
                                      FinishStageResult& result) {
    // The clear record is written after this, so its absence marks the first win; it is
    // kept for good, so the pay comes once.
    const bool clearedBefore =
        Store().ExecuteScalar(
            "SELECT COUNT(*) FROM playerClearStage WHERE playerId=@playerId AND dataId=@dataId",
            {{"@playerId", player.id}, {"@dataId", stage.Id()}}) > 0;
    if (clearedBefore) {
        return;
    }
    const std::pair<const Currency*, int> pays[] = {
        {&Database().softCurrency, stage.firstClearSoftCurrency},
        {&Database().hardCurrency, stage.firstClearHardCurrency},
    };
    for (const auto& [currency, amount] : pays) {
        if (amount <= 0) {
            continue;
        }
        PlayerCurrency balance = GetCurrency(player.id, currency->id);
        balance.amount = SaturatedInt32(std::int64_t{balance.amount} + amount);
        UpdateCurrencyAmount(balance);
        // The soft balance is already in the list from the stage's gold: the later copy
        // holds.
        std::erase_if(result.updateCurrencies,
                      [&](const PlayerCurrency& listed) { return listed.Id() == balance.Id(); });
        result.updateCurrencies.push_back(std::move(balance));
    }
    result.firstClearSoftCurrency = std::max(stage.firstClearSoftCurrency, 0);
    result.firstClearHardCurrency = std::max(stage.firstClearHardCurrency, 0);
    for (const ItemAmount& amount : stage.firstClearItems) {
        if (amount.item != nullptr) {
            PayItems(player, amount, result);
        }
    }
}

void SQLiteGameService::PayItems(const Player& player, const ItemAmount& amount,
                                 FinishStageResult& result) {
    std::vector<PlayerItem> createItems;
    std::vector<PlayerItem> updateItems;
    if (!AddItems(player.id, amount.Id(), amount.amount, createItems, updateItems)) {
        return;
    }
    WriteGrant(createItems, updateItems);
    for (const PlayerItem& created : createItems) {
        result.rewardItems.push_back(created);
        result.createItems.push_back(created);
    }
    for (const PlayerItem& updated : updateItems) {
        result.rewardItems.push_back(updated);
        result.updateItems.push_back(updated);
    }
}

void SQLiteGameService::PayCharacterExp(const Player& player, const BaseStage& stage,
                                        FinishStageResult& result) {
    // Each slot record of the formation with its character, in one read: the item's
    // columns first (NULL when the slot is empty or its item is gone).
    auto slots = Store().ExecuteReader(
        "SELECT playerItem.* FROM playerFormation LEFT JOIN playerItem ON "
        "playerItem.id=playerFormation.itemId WHERE playerFormation.playerId=@playerId AND "
        "playerFormation.dataId=@dataId ORDER BY playerFormation.rowid",
        {{"@playerId", player.id}, {"@dataId", player.selectedFormation}});
    // Every slot record counts, empty ones included, so a team with gaps gets less each.
    if (!slots.HasRows()) {
        return;
    }
    const auto share = static_cast<std::int32_t>(stage.rewardCharacterExp() / slots.RowCount());
    result.rewardCharacterExp = share;
    std::vector<PlayerItem> paid;
    while (slots.Read()) {
        PlayerItem character = DbRecords::ToPlayerItem(slots);
        if (character.id.empty()) {
            continue; // an empty slot, or a character no longer there: nobody is paid
        }
        // A character standing in two slots is paid twice, on top of its first payment.
        const auto earlier = std::find_if(paid.begin(), paid.end(), [&](const PlayerItem& item) {
            return item.id == character.id;
        });
        if (earlier != paid.end()) {
            character.exp = earlier->exp;
        }
        character.exp = SaturatedInt32(std::int64_t{character.exp} + share);
        Store().ExecuteNonQuery("UPDATE playerItem SET exp=@exp WHERE id=@id",
                                {{"@exp", character.exp}, {"@id", character.id}});
        if (earlier != paid.end()) {
            earlier->exp = character.exp;
        } else {
            paid.push_back(character);
        }
        result.updateItems.push_back(std::move(character));
    }
}

void SQLiteGameService::PaySoftCurrency(const Player& player, const BaseStage& stage,
                                        FinishStageResult& result) {
    const int reward = softCurrencyRandom.Range(stage.randomSoftCurrencyMinAmount,
                                                stage.randomSoftCurrencyMaxAmount);
    PlayerCurrency balance = GetCurrency(player.id, Database().softCurrency.id);
    balance.amount = SaturatedInt32(std::int64_t{balance.amount} + reward);
    UpdateCurrencyAmount(balance);
    result.rewardSoftCurrency = reward;
    result.updateCurrencies.push_back(std::move(balance));
}

void SQLiteGameService::PayItemDrops(const Player& player, const BaseStage& stage,
                                     FinishStageResult& result) {
    for (const ItemDrop& drop : stage.rewardItems) {
        if (drop.item == nullptr) {
            continue;
        }
        if (itemDropRandom.Value() > drop.randomRate) {
            continue;
        }
        PayItems(player, drop, result);
    }
}

PlayerClearStage SQLiteGameService::HelperClearStage(const std::string& playerId,
                                                     const std::string& dataId,
                                                     std::int32_t grade) {
    auto reader = Store().ExecuteReader(
        "SELECT * FROM playerClearStage WHERE playerId=@playerId AND dataId=@dataId LIMIT 1",
        {{"@playerId", playerId}, {"@dataId", dataId}});
    if (reader.Read()) {
        PlayerClearStage clear = DbRecords::ToPlayerClearStage(reader);
        if (clear.bestRating < grade) {
            clear.bestRating = grade;
            Store().ExecuteNonQuery(
                "UPDATE playerClearStage SET bestRating=@bestRating WHERE id=@id",
                {{"@bestRating", clear.bestRating}, {"@id", clear.Id()}});
        }
        return clear;
    }
    PlayerClearStage clear;
    clear.playerId = playerId;
    clear.dataId = dataId;
    clear.bestRating = grade;
    Store().ExecuteNonQuery("INSERT INTO playerClearStage (id, playerId, dataId, bestRating)\n"
                            "VALUES (@id, @playerId, @dataId, @bestRating)",
                            {{"@id", clear.Id()},
                             {"@playerId", clear.playerId},
                             {"@dataId", clear.dataId},
                             {"@bestRating", clear.bestRating}});
    return clear;
}

void SQLiteGameService::DoReviveCharacters(const std::string& playerId,
                                           const std::string& loginToken,
                                           const ResultCallback<CurrencyResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    PlayerCurrency balance = GetCurrency(player->id, Database().hardCurrency.id);
    const int price = Database().revivePrice;
    if (balance.amount < price) {
        onFinish(RuleFailure<CurrencyResult>(GameServiceErrorCode::NOT_ENOUGH_HARD_CURRENCY));
        return;
    }
    balance.amount -= price;
    UpdateCurrencyAmount(balance);
    CurrencyResult result;
    result.updateCurrencies.push_back(balance);
    onFinish(result);
}

} // namespace qelmo
