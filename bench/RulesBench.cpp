// The game rules on a real store file: a stage started and won, a ten-draw loot box pack,
// and a level-up fed twenty materials. Each reports the median and the 99th percentile of
// one operation (p50_us, p99_us; for the stage, of its start and its finish) besides Google
// Benchmark's mean. The content is the rules'
// test content. BM_StageRunsAsTheStoreGrows keeps every record a long run leaves behind and
// compares the cost of the first thousand runs with that of the last. BM_BareFiveStatement-
// Transaction is the floor a rule's transaction stands on: SQLite alone, no rule.
#include "BenchSpread.hpp"
#include "RulesContent.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace qelmo {
namespace {

namespace fs = std::filesystem;

/// A fresh store with one signed-in guest of the rules' test content, and a second
/// connection for arranging rows between timed calls.
class BenchStore {
    // First, so the caches and the signed-in player outlive the service.
    ClientState clientState_;

public:
    BenchStore() {
        Log::SetSink([](LogLevel, std::string_view) {});
        directory_ =
            fs::temp_directory_path() / ("qelmo-rules-bench-" + std::to_string(::getpid()));
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        BasePlayerData::SetGameDatabase(&content.database);
        preferences_ = std::make_unique<PreferencesStore>((directory_ / "prefs").string());
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory_ / "bench.sqlite3").string();
        settings.passwordHashCost = PasswordHashCost::Minimum();
        service_ =
            std::make_unique<SQLiteGameService>(content.database, *preferences_, clock_, settings);
        service_->Seed(1);
        service_->GuestLogin("bench-device", [this](const PlayerResult& result) {
            player = *result.player;
            Player::SetCurrentPlayer(std::make_shared<Player>(player));
        });
        writer_ = std::make_unique<SqliteDatabase>(settings.dbPath);
        Run("UPDATE playerCurrency SET amount=1000000000 WHERE playerId=@playerId");
    }
    ~BenchStore() {
        writer_.reset();
        service_.reset();
        fs::remove_all(directory_);
        Log::SetSink({});
    }

    SQLiteGameService& Service() { return *service_; }

    /// Runs a statement whose only parameter is @playerId, for the signed-in player.
    void Run(const char* sql) { writer_->ExecuteNonQuery(sql, {{"@playerId", player.id}}); }

    /// Gives the player `count` free swords named "<prefix>-<n>" in one transaction.
    ItemAmounts GiveSwords(const std::string& prefix, int count) {
        ItemAmounts materials;
        writer_->Begin();
        for (int n = 0; n < count; ++n) {
            const std::string id = prefix + "-" + std::to_string(n);
            writer_->ExecuteNonQuery(
                "INSERT INTO playerItem (id, playerId, dataId, amount, exp, equipItemId, "
                "equipPosition) VALUES (@id, @playerId, 'sword', 1, 0, '', '')",
                {{"@id", id}, {"@playerId", player.id}});
            materials[id] = 1;
        }
        writer_->Commit();
        return materials;
    }

    std::string StartCharacter() {
        auto rows = writer_->ExecuteReader(
            "SELECT itemId FROM playerFormation WHERE playerId=@playerId AND position=0",
            {{"@playerId", player.id}});
        return rows.Read() ? rows.GetString(0) : std::string();
    }

    testing::RulesContent content;
    Player player;

private:
    fs::path directory_;
    DeviceClock clock_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<SQLiteGameService> service_;
    std::unique_ptr<SqliteDatabase> writer_;
};

/// Collects the time of one call per iteration and reports its percentiles in
/// microseconds, as `<name>p50_us` and `<name>p99_us`.
class Timings {
public:
    explicit Timings(std::string name = {}) : name_(std::move(name)) {}

    /// Runs the call and returns its time in seconds.
    template <class Call> double Time(Call call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        microseconds_.push_back(elapsed.count() * 1e6);
        return elapsed.count();
    }

    /// Runs the call and makes its time the iteration's time.
    template <class Call> void Measure(benchmark::State& state, Call call) {
        state.SetIterationTime(Time(call));
    }

    /// The time below which the given fraction of the calls took, in microseconds.
    double Percentile(double fraction) {
        if (microseconds_.empty()) {
            return 0;
        }
        std::sort(microseconds_.begin(), microseconds_.end());
        return microseconds_[static_cast<std::size_t>(
            fraction * static_cast<double>(microseconds_.size() - 1))];
    }

    void Report(benchmark::State& state) {
        if (microseconds_.empty()) {
            return;
        }
        state.counters[name_ + "p50_us"] = Percentile(0.50);
        state.counters[name_ + "p99_us"] = Percentile(0.99);
    }

private:
    std::string name_;
    std::vector<double> microseconds_;
};

void BM_StartAndWinAStage(benchmark::State& state) {
    BenchStore store;
    store.content.meadow.requireStamina = 0;
    Timings starts("start_");
    Timings finishes("finish_");
    int round = 0;
    for (auto _ : state) {
        if (++round % 100 == 0) {
            // The drops pile up; keep the inventory at its usual size.
            state.PauseTiming();
            store.Run("DELETE FROM playerItem WHERE playerId=@playerId AND dataId='gem'");
            state.ResumeTiming();
        }
        std::string session;
        bool won = false;
        const double start = starts.Time([&] {
            store.Service().StartStage(
                "meadow", [&](const StartStageResult& started) { session = started.session; });
        });
        const double finish = finishes.Time([&] {
            store.Service().FinishStage(session, BaseGameService::BATTLE_RESULT_WIN, 0,
                                        [&](const FinishStageResult&) { won = true; });
        });
        state.SetIterationTime(start + finish);
        if (!won) {
            state.SkipWithError("the stage was not won");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    starts.Report(state);
    finishes.Report(state);
}
// A player's first 2,000 wins; BM_StageRunsAsTheStoreGrows shows the cost stays the same later.
BENCHMARK(BM_StartAndWinAStage)
    ->UseManualTime()
    ->Iterations(2000)
    ->Repetitions(5)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->Unit(benchmark::kMicrosecond);

/// Prepares a statement on the raw connection; the bench gives up on failure.
sqlite3_stmt* Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        return nullptr;
    }
    return statement;
}

// One transaction of five prepared statements by primary key -- a read, three updates and an
// insert -- on the store's own settings (WAL, synchronous=NORMAL, no allocation counts),
// straight on SQLite's API.
void BM_BareFiveStatementTransaction(benchmark::State& state) {
    const fs::path directory =
        fs::temp_directory_path() / ("qelmo-bare-bench-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    // The store's own setting: no allocation counts (refused, and already so, once SQLite
    // has been used in this process).
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3* connection = nullptr;
    sqlite3_open_v2((directory / "bare.sqlite3").c_str(), &connection,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(connection,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE t (id TEXT NOT NULL PRIMARY KEY, n INTEGER NOT NULL);"
                 "INSERT INTO t VALUES ('a', 0), ('b', 0), ('c', 0)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* statements[] = {
        Prepare(connection, "SELECT n FROM t WHERE id='a'"),
        Prepare(connection, "UPDATE t SET n=n+1 WHERE id='a'"),
        Prepare(connection, "UPDATE t SET n=n+1 WHERE id='b'"),
        Prepare(connection, "UPDATE t SET n=n+1 WHERE id='c'"),
        Prepare(connection, "INSERT INTO t VALUES (?1, 0)"),
    };
    Timings timings;
    long long row = 0;
    for (auto _ : state) {
        const std::string id = "row-" + std::to_string(++row);
        bool ok = true;
        timings.Measure(state, [&] {
            ok =
                sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_bind_text(statements[4], 1, id.c_str(), -1, SQLITE_TRANSIENT);
            for (sqlite3_stmt* statement : statements) {
                int status = sqlite3_step(statement);
                while (status == SQLITE_ROW) {
                    status = sqlite3_step(statement);
                }
                ok = ok && status == SQLITE_DONE;
                sqlite3_reset(statement);
            }
            ok = ok && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        });
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(connection));
            break;
        }
    }
    timings.Report(state);
    for (sqlite3_stmt* statement : statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    fs::remove_all(directory);
}
BENCHMARK(BM_BareFiveStatementTransaction)
    ->UseManualTime()
    ->Iterations(2000)
    ->Repetitions(5)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->Unit(benchmark::kMicrosecond);

// 20,000 stage runs on one store, keeping everything they leave (battle records, gem stacks),
// as a long sim or a long-lived player does. The median start and finish of the first
// thousand runs and of the last thousand are reported (medians, since other work on the
// machine adds spikes); `growth` is last over first for the pair.
void BM_StageRunsAsTheStoreGrows(benchmark::State& state) {
    constexpr int kRuns = 20000;
    constexpr int kWindow = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        BenchStore store;
        store.content.meadow.requireStamina = 0;
        Timings firstStarts;
        Timings firstFinishes;
        Timings lastStarts;
        Timings lastFinishes;
        Timings middle;
        state.ResumeTiming();
        for (int run = 0; run < kRuns; ++run) {
            const bool first = run < kWindow;
            const bool last = run >= kRuns - kWindow;
            std::string session;
            bool won = false;
            (first  ? firstStarts
             : last ? lastStarts
                    : middle)
                .Time([&] {
                    store.Service().StartStage("meadow", [&](const StartStageResult& started) {
                        session = started.session;
                    });
                });
            (first  ? firstFinishes
             : last ? lastFinishes
                    : middle)
                .Time([&] {
                    store.Service().FinishStage(session, BaseGameService::BATTLE_RESULT_WIN, 0,
                                                [&](const FinishStageResult&) { won = true; });
                });
            if (!won) {
                state.SkipWithError("the stage was not won");
                return;
            }
        }
        state.PauseTiming();
        const double first = firstStarts.Percentile(0.5) + firstFinishes.Percentile(0.5);
        const double last = lastStarts.Percentile(0.5) + lastFinishes.Percentile(0.5);
        state.counters["first1k_start_us"] = firstStarts.Percentile(0.5);
        state.counters["first1k_finish_us"] = firstFinishes.Percentile(0.5);
        state.counters["last1k_start_us"] = lastStarts.Percentile(0.5);
        state.counters["last1k_finish_us"] = lastFinishes.Percentile(0.5);
        state.counters["growth"] = last / first;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageRunsAsTheStoreGrows)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->Unit(benchmark::kSecond);

void BM_OpenATenDrawLootBoxPack(benchmark::State& state) {
    BenchStore store;
    Timings timings;
    int round = 0;
    for (auto _ : state) {
        if (++round % 20 == 0) {
            state.PauseTiming();
            store.Run("DELETE FROM playerItem WHERE playerId=@playerId AND dataId='gem'");
            state.ResumeTiming();
        }
        std::size_t granted = 0;
        timings.Measure(state, [&] {
            store.Service().OpenLootBox("goldBox", 1, [&](const ItemResult& result) {
                granted = result.createItems.size() + result.updateItems.size();
            });
        });
        if (granted == 0) {
            state.SkipWithError("the loot box granted nothing");
            break;
        }
    }
    timings.Report(state);
}
BENCHMARK(BM_OpenATenDrawLootBoxPack)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

void BM_LevelUpWithTwentyMaterials(benchmark::State& state) {
    BenchStore store;
    const std::string hero = store.StartCharacter();
    Timings timings;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const ItemAmounts materials = store.GiveSwords("m" + std::to_string(++round), 20);
        state.ResumeTiming();
        std::size_t consumed = 0;
        timings.Measure(state, [&] {
            store.Service().LevelUpItem(hero, materials, [&](const ItemResult& result) {
                consumed = result.deleteItemIds.size();
            });
        });
        if (consumed != materials.size()) {
            state.SkipWithError("the materials were not consumed");
            break;
        }
    }
    timings.Report(state);
}
BENCHMARK(BM_LevelUpWithTwentyMaterials)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelmo

BENCHMARK_MAIN();
