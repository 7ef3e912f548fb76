// The service's sign-in, list and token paths, a won stage and a loot box opening, on a real
// store file with the game's own password-hash cost and the starter pack. The stage and the
// loot box each end in a commit of the store, so they show what a durable commit costs.
#include "content/ContentLoader.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "service/GeneratedId.hpp"
#include "service/PasswordHash.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace qelmo {
namespace {

namespace fs = std::filesystem;

/// A fresh store with one signed-in guest holding `extraItems` more items.
class BenchStore {
public:
    explicit BenchStore(int extraItems = 0) {
        Log::SetSink([](LogLevel, std::string_view) {});
        directory_ = fs::temp_directory_path() / ("qelmo-bench-" + std::to_string(::getpid()));
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        pack_ = LoadContentPack(fs::path(QELMO_SOURCE_DIR) / "tests" / "packs" / "starter");
        preferences_ = std::make_unique<PreferencesStore>((directory_ / "prefs.json").string());
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory_ / "bench.sqlite3").string();
        service_ =
            std::make_unique<SQLiteGameService>(*pack_.database, *preferences_, clock_, settings);
        service_->GuestLogin("bench-device", [this](const PlayerResult& result) {
            Player::SetCurrentPlayer(std::make_shared<Player>(*result.player));
            service_->SetPrefsLogin(result.player->id, result.player->loginToken);
        });
        AddItems(extraItems);
    }
    ~BenchStore() {
        service_.reset();
        fs::remove_all(directory_);
        Log::SetSink({});
    }

    SQLiteGameService& Service() { return *service_; }

    /// Sets a balance or stamina straight in the store, outside any measured call.
    void Fill(const char* table, std::int64_t amount) {
        SqliteDatabase writer((directory_ / "bench.sqlite3").string());
        writer.ExecuteNonQuery(std::string("UPDATE ") + table + " SET amount=@amount",
                               {{"@amount", amount}});
    }

private:
    void AddItems(int count) {
        SqliteDatabase writer((directory_ / "bench.sqlite3").string());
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
    fs::path directory_;
    ContentPack pack_;
    DeviceClock clock_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<SQLiteGameService> service_;
};

// Dominated by checking the device id against its Argon2id hash, on purpose.
void BM_GuestLoginOfAnExistingGuest(benchmark::State& state) {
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
    state.counters["items"] = static_cast<double>(count);
}
BENCHMARK(BM_GetItemListOfAThousandItems)->Unit(benchmark::kMillisecond);

void BM_AThousandValidateLoginTokenCalls(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) {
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
}
BENCHMARK(BM_FinishStageOfAWin)->Unit(benchmark::kMillisecond);

void BM_OpenALootBoxOfTen(benchmark::State& state) {
    BenchStore store;
    store.Fill("playerCurrency", 2'000'000'000);
    for (auto _ : state) {
        bool opened = false;
        store.Service().OpenLootBox("LOOTBOX_GOLD", 1, [&](const ItemResult&) { opened = true; });
        benchmark::DoNotOptimize(opened);
    }
}
BENCHMARK(BM_OpenALootBoxOfTen)->Unit(benchmark::kMillisecond);

void BM_PasswordHashAtTheGamesCost(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HashPassword("bench-password", PasswordHashCost::Interactive()));
    }
}
BENCHMARK(BM_PasswordHashAtTheGamesCost)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelmo

BENCHMARK_MAIN();
