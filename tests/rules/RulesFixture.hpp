// The rules' test bench: the small content of RulesContent, a real SQLite store in a fresh
// directory, a frozen device clock and a signed-in guest. Operations go through the public
// service calls, as the game client makes them; `Answer` captures what came back. The
// `store` member is a second connection to the same file, for arranging and reading rows
// directly.
#pragma once

#include "RulesContent.hpp"
#include "TempDirectory.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qelmo::testing {

/// What one public call gave back: the result on success, the error key otherwise.
template <class Result> struct Answer {
    std::optional<Result> result;
    std::string error;

    bool Ok() const { return result.has_value(); }
    const Result* operator->() const { return &*result; }
};

class RulesFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kMinute = 60'000;

    RulesFixture();
    ~RulesFixture() override;

    /// Signs a guest in on the device id and makes it the client's current player.
    Player SignIn(const std::string& deviceId);
    /// Makes the client send this player id and token from now on.
    void ActAs(const Player& player);

    template <class Result, class Call> Answer<Result> Ask(Call call) {
        Answer<Result> answer;
        call([&answer](const Result& result) { answer.result = result; },
             [&answer](const std::string& error) { answer.error = error; });
        return answer;
    }

    Answer<StartStageResult> StartStage(const std::string& stageId);
    Answer<FinishStageResult> FinishStage(const std::string& session, std::uint16_t battleResult,
                                          std::int32_t deadCharacters);
    /// Starts the stage and wins it; fails the test when either call fails.
    FinishStageResult Win(const std::string& stageId, std::int32_t deadCharacters = 0);
    Answer<CurrencyResult> Revive();
    Answer<ItemResult> LevelUp(const std::string& itemId, const ItemAmounts& materials);
    Answer<ItemResult> Evolve(const std::string& itemId, const ItemAmounts& materials);
    Answer<ItemResult> Sell(const ItemAmounts& items);
    Answer<ItemResult> Equip(const std::string& characterId, const std::string& equipmentId,
                             const std::string& position);
    Answer<ItemResult> UnEquip(const std::string& equipmentId);
    Answer<ItemResult> OpenLootBox(const std::string& lootBoxId, std::int32_t packIndex);
    Answer<PlayerResult> SelectFormation(const std::string& formationId);
    Answer<FormationListResult> SetFormation(const std::string& characterId,
                                             const std::string& formationId, std::int32_t position);
    Answer<PlayerResult> ValidateLoginToken();

    // Reading and arranging the store directly.
    std::int32_t Balance(const std::string& currencyId) const;
    void SetBalance(const std::string& currencyId, std::int32_t amount);
    PlayerStamina Stamina() const;
    void SetStamina(std::int32_t amount, std::int64_t recoveredTime);
    PlayerBattle Battle(const std::string& session) const;
    std::optional<PlayerItem> Item(const std::string& itemId) const;
    /// The current player's records of a definition, in store order.
    std::vector<PlayerItem> ItemsOf(const std::string& dataId) const;
    /// The id of a player's first record of a definition; empty when there is none.
    std::string FirstItemOf(const std::string& playerId, const std::string& dataId) const;
    /// The total units of a definition the current player holds.
    std::int32_t UnitsOf(const std::string& dataId) const;
    /// Inserts an item record for the current player under a chosen id.
    void GiveItem(const std::string& itemId, const std::string& dataId, std::int32_t amount = 1,
                  std::int32_t exp = 0);
    /// The character in a slot of the current player's formation: empty text for an empty
    /// slot, none for a slot without a record.
    std::optional<std::string> Slot(const std::string& formationId, std::int32_t position) const;
    std::optional<std::string> SlotOf(const std::string& playerId, const std::string& formationId,
                                      std::int32_t position) const;
    /// The item in slot `position` of the first formation.
    std::string StartCharacter(std::int32_t position) const;
    std::string StartCharacterOf(const std::string& playerId, std::int32_t position) const;
    /// A COUNT(*) query over the store, with @playerId bound to the current player.
    std::int64_t Count(const std::string& sql) const;

    /// 1 March 2026, 12:00, on the service clock; the clock is frozen there at the start.
    // A fresh client state for each test: empty caches, nobody signed in.
    ClientState clientState;
    const std::int64_t startTime;
    TempDirectory directory;
    RulesContent content;
    DeviceClock clock;
    PreferencesStore preferences;
    SQLiteGameService service;
    mutable SqliteDatabase store;
    Player player;
};

} // namespace qelmo::testing
