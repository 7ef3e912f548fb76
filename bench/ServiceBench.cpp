// The service's sign-in, list and token paths, a won stage, a loot box opening and a level-up,
// on a real store file with the game's own password-hash cost and the starter pack. The
// stage, the loot box and the level-up each end in a commit of the store, so they are set
// beside a bare transaction of five statements on the same file: their goal is a median of
// at most twice its own. A sign-in with 10,000 owned items (the token check and every list
// the game loads, merged into the client caches) has a goal of under 30 ms. Figures with a
// goal are shown as min / median / max of their repetitions, the goal as their label.
#include "BenchService.hpp"
#include "BenchSpread.hpp"
#include "platform/Log.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "service/GeneratedId.hpp"
#include "service/PasswordHash.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "shell/ClientCacheMerge.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelmo {
namespace {

// The service's log lines are not part of what is measured, nor of the figures printed.
class SilentLog {
public:
    SilentLog() {
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    ~SilentLog() { Log::SetSink({}); }
    SilentLog(const SilentLog&) = delete;
    SilentLog& operator=(const SilentLog&) = delete;
};

/// A fresh store with one signed-in guest holding `extraItems` more items.
class BenchStore {
public:
    explicit BenchStore(int extraItems = 0) {
        bench_.Service().GuestLogin("bench-device", [this](const PlayerResult& result) {
            Player::SetCurrentPlayer(std::make_shared<Player>(*result.player));
            bench_.Service().SetPrefsLogin(result.player->id, result.player->loginToken);
        });
        AddItems(extraItems);
    }

    SQLiteGameService& Service() { return bench_.Service(); }

    /// Sets a balance or stamina straight in the store, outside any measured call.
    void Fill(const char* table, std::int64_t amount) {
        SqliteDatabase writer(StorePath());
        writer.ExecuteNonQuery(std::string("UPDATE ") + table + " SET amount=@amount",
                               {{"@amount", amount}});
    }

    /// A stack of `amount` units of `dataId`, written straight in the store; its id.
    std::string AddStack(const char* dataId, std::int64_t amount) {
        SqliteDatabase writer(StorePath());
        const std::string id = NewGeneratedId();
        writer.ExecuteNonQuery("INSERT INTO playerItem (id, playerId, dataId, amount, exp, "
                               "equipItemId, equipPosition) VALUES (@id, @playerId, @dataId, "
                               "@amount, 0, '', '')",
                               {{"@id", id},
                                {"@playerId", Player::CurrentPlayer()->id},
                                {"@dataId", dataId},
                                {"@amount", amount}});
        return id;
    }

    /// The id of one of the guest's start characters.
    std::string FirstCharacterId() {
        SqliteDatabase reader(StorePath());
        auto rows = reader.ExecuteReader("SELECT id FROM playerItem WHERE playerId=@playerId AND "
                                         "dataId LIKE 'CHAR_%' ORDER BY rowid LIMIT 1",
                                         {{"@playerId", Player::CurrentPlayer()->id}});
        return rows.Read() ? rows.GetString(0) : std::string();
    }

    std::string StorePath() const { return bench_.StorePath(); }

private:
    void AddItems(int count) {
        SqliteDatabase writer(StorePath());
        writer.Begin();
        for (int i = 0; i < count; ++i) {
            writer.ExecuteNonQuery(
                "INSERT INTO playerItem (id, playerId, dataId, amount, exp, "
                "equipItemId, equipPosition) VALUES (@id, @playerId, "
                "'MAT_ORE', 1, 0, '', '')",
                {{"@id", NewGeneratedId()}, {"@playerId", Player::CurrentPlayer()->id}});
        }
        writer.Commit();
    }

    ClientState clientState_;
    SilentLog silentLog_;
    BenchService bench_{"qelmo-bench"};
};

void WithSpread(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(5)
        ->ComputeStatistics("min", Smallest)
        ->ComputeStatistics("max", Largest)
        ->Unit(benchmark::kMicrosecond);
}

constexpr const char* kTwiceTheBareTransaction = "goal: median <= 2x BM_BareTransactionOfFive";

// The yardstick: five single-row updates and a durable commit, on a connection of its own to
// the same store file, with statements prepared once as the service's are.
void BM_BareTransactionOfFive(benchmark::State& state) {
    BenchStore store;
    SqliteDatabase connection(store.StorePath());
    const std::string playerId = Player::CurrentPlayer()->id;
    for (auto _ : state) {
        connection.Begin();
        for (int statement = 0; statement < 5; ++statement) {
            connection.ExecuteNonQuery(
                "UPDATE playerCurrency SET amount=amount+1 WHERE playerId=@playerId AND "
                "dataId=@dataId",
                {{"@playerId", playerId}, {"@dataId", statement % 2 ? "GEM" : "GOLD"}});
        }
        connection.Commit();
    }
    state.SetLabel("the yardstick");
}
BENCHMARK(BM_BareTransactionOfFive)->Apply(WithSpread);

// Dominated by checking the device id against its Argon2id hash, on purpose.
void BM_GuestLoginOfAnExistingGuest(benchmark::State& state) {
    // The constructor signs in with the same device id, so the guest already exists when the timed
    // loop starts.
    BenchStore store;
    for (auto _ : state) {
        bool ok = false;
        store.Service().GuestLogin("bench-device", [&](const PlayerResult&) { ok = true; });
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_GuestLoginOfAnExistingGuest)->Unit(benchmark::kMillisecond);

void BM_GetItemListOfAThousandItems(benchmark::State& state) {
    BenchStore store(1000);
    std::size_t count = 0;
    for (auto _ : state) {
        store.Service().GetItemList(
            [&](const ItemListResult& result) { count = result.list.size(); });
    }
    // The length of the list from the last iteration, reported to show how many items the time
    // stands for.
    state.counters["items"] = static_cast<double>(count);
}
BENCHMARK(BM_GetItemListOfAThousandItems)->Unit(benchmark::kMillisecond);

void BM_AThousandValidateLoginTokenCalls(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) {
        // One iteration is a thousand calls, so the reported milliseconds read as microseconds per
        // call: 3 ms means 3 us each.
        for (int i = 0; i < 1000; ++i) {
            store.Service().ValidateLoginToken(false);
        }
    }
}
BENCHMARK(BM_AThousandValidateLoginTokenCalls)->Unit(benchmark::kMillisecond);

// One won stage of the starter pack: the stamina is refilled and the stage started outside
// the measure, so the figure is FinishStage alone (rewards, the clear, the commit).
void BM_FinishStageOfAWin(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) {
        state.PauseTiming();
        store.Fill("playerStamina", 1000);
        std::string session;
        store.Service().StartStage(
            "STAGE_1", [&](const StartStageResult& result) { session = result.session; });
        state.ResumeTiming();
        bool won = false;
        store.Service().FinishStage(session, BaseGameService::BATTLE_RESULT_WIN, 0,
                                    [&](const FinishStageResult&) { won = true; });
        benchmark::DoNotOptimize(won);
    }
    state.SetLabel(kTwiceTheBareTransaction);
}
BENCHMARK(BM_FinishStageOfAWin)->Apply(WithSpread);

void BM_OpenALootBoxOfTen(benchmark::State& state) {
    BenchStore store;
    store.Fill("playerCurrency", 2'000'000'000);
    for (auto _ : state) {
        bool opened = false;
        store.Service().OpenLootBox("LOOTBOX_GOLD", 1, [&](const ItemResult&) { opened = true; });
        benchmark::DoNotOptimize(opened);
    }
    state.SetLabel(kTwiceTheBareTransaction);
}
BENCHMARK(BM_OpenALootBoxOfTen)->Apply(WithSpread);

// The first start character fed one unit of ore from a large stack, each time.
void BM_LevelUpWithOneMaterial(benchmark::State& state) {
    BenchStore store;
    store.Fill("playerCurrency", 2'000'000'000);
    const std::string character = store.FirstCharacterId();
    const std::string ore = store.AddStack("MAT_ORE", 2'000'000'000);
    const ItemAmounts materials = {{ore, 1}};
    for (auto _ : state) {
        bool done = false;
        store.Service().LevelUpItem(character, materials, [&](const ItemResult&) { done = true; });
        benchmark::DoNotOptimize(done);
    }
    state.SetLabel(kTwiceTheBareTransaction);
}
BENCHMARK(BM_LevelUpWithOneMaterial)->Apply(WithSpread);

// A returning player's start with 10,000 owned items: the token checked, then every list the
// game loads at sign-in, each merged into fresh client caches.
void BM_SignInWithTenThousandItems(benchmark::State& state) {
    BenchStore store(10000);
    for (auto _ : state) {
        state.PauseTiming();
        PlayerItem::ClearData();
        state.ResumeTiming();
        BaseGameService& service = store.Service();
        service.ValidateLoginToken(false);
        service.GetAuthList([](const auto& result) { MergeListResult(result); });
        service.GetCurrencyList([](const auto& result) { MergeListResult(result); });
        service.GetFormationList([](const auto& result) { MergeListResult(result); });
        service.GetItemList([](const auto& result) { MergeListResult(result); });
        service.GetStaminaList([](const auto& result) { MergeListResult(result); });
        service.GetUnlockItemList([](const auto& result) { MergeListResult(result); });
        service.GetClearStageList([](const auto& result) { MergeListResult(result); });
    }
    state.counters["items"] = static_cast<double>(PlayerItem::DataMap().size());
    state.SetLabel("goal < 30 ms");
}
BENCHMARK(BM_SignInWithTenThousandItems)->Apply(WithSpread)->Unit(benchmark::kMillisecond);

void BM_PasswordHashAtTheGamesCost(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HashPassword("bench-password", PasswordHashCost::Interactive()));
    }
}
BENCHMARK(BM_PasswordHashAtTheGamesCost)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelmo

BENCHMARK_MAIN();
