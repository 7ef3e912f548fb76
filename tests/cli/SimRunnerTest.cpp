// The sim on the starter pack: the starter team wins the first stage, a seed replays its
// fights line for line, its lines carry the fields the command's users read, its
// throw-away guest is not hashed at the cost that guards real accounts, and a long sim does
// not pile the rewards of its runs up in the client caches, nor its battles in the store.
#include "app/cli/SimRunner.hpp"
#include "TempDirectory.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "player/PlayerItem.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace qelmo::cli {
namespace {

class SimRunnerTest : public ::testing::Test {
protected:
    SimRunnerTest() {
        pack = LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter");
    }

    /// Every line of `runs` fights of the first stage by the starter team.
    std::string Fight(std::uint64_t seed, int runs, bool log) {
        SimSettings settings;
        settings.team = {{"CHAR_KNIGHT", 1}, {"CHAR_ARCHER", 1}};
        settings.seed = seed;
        settings.log = log;
        const auto* stage = dynamic_cast<const Stage*>(pack.database->stagesById.Find("STAGE_1"));
        EXPECT_NE(stage, nullptr);
        // Every sim gets a store of its own, as the command does.
        const std::filesystem::path store = directory.Path() / std::to_string(++sims);
        std::filesystem::create_directories(store);
        SimRunner sim(settings, *pack.database, store);
        std::string out;
        if (auto problem = sim.SignIn()) {
            ADD_FAILURE() << *problem;
            return out;
        }
        for (int run = 0; run < runs; ++run) {
            if (auto problem = sim.Run(run, *stage, out)) {
                ADD_FAILURE() << *problem;
                break;
            }
        }
        wins = sim.Wins();
        return out;
    }

    ContentPack pack;
    qelmo::testing::TempDirectory directory;
    int wins = 0;
    int sims = 0;
};

TEST_F(SimRunnerTest, TheStarterTeamWinsTheFirstStageAndASeedReplaysItsFights) {
    ASSERT_TRUE(pack.Ok());
    const std::string first = Fight(1, 20, true);
    EXPECT_GE(wins, 15) << "the starter team should win most runs";
    EXPECT_EQ(Fight(1, 20, true), first);
    EXPECT_NE(Fight(2, 20, true), first);

    std::istringstream lines(first);
    std::string line;
    int summaries = 0;
    while (std::getline(lines, line)) {
        const nlohmann::json parsed = nlohmann::json::parse(line);
        if (parsed.contains("ev")) {
            continue;
        }
        for (const char* field : {"run", "seed", "result", "rating", "waves", "turns",
                                  "deadCharacters", "gameSeconds"}) {
            EXPECT_TRUE(parsed.contains(field)) << field << " in " << line;
        }
        EXPECT_EQ(parsed["seed"], 1 + summaries);
        ++summaries;
    }
    EXPECT_EQ(summaries, 20);
}

TEST_F(SimRunnerTest, TheLogChangesNoFight) {
    ASSERT_TRUE(pack.Ok());
    std::istringstream logged(Fight(4, 5, true));
    std::string quiet = Fight(4, 5, false);
    std::string summaries;
    std::string line;
    while (std::getline(logged, line)) {
        if (line.find("\"ev\"") == std::string::npos) {
            summaries += line + "\n";
        }
    }
    EXPECT_EQ(summaries, quiet);
}

TEST_F(SimRunnerTest, EarlierRunsLeaveNeitherRewardsInTheItemCacheNorBattlesInTheStore) {
    ASSERT_TRUE(pack.Ok());
    SimSettings settings;
    settings.team = {{"CHAR_KNIGHT", 5}, {"CHAR_MAGE", 5}, {"CHAR_ARCHER", 5}};
    const auto* stage = dynamic_cast<const Stage*>(pack.database->stagesById.Find("STAGE_3"));
    ASSERT_NE(stage, nullptr);
    constexpr int kRuns = 150;
    {
        SimRunner sim(settings, *pack.database, directory.Path());
        ASSERT_EQ(sim.SignIn(), std::nullopt);
        std::string out;
        ASSERT_EQ(sim.Run(0, *stage, out), std::nullopt);
        const std::size_t cached = PlayerItem::DataMap().size();
        // Ore and rings drop on most wins; each run would otherwise add to the cache.
        for (int run = 1; run < kRuns; ++run) {
            ASSERT_EQ(sim.Run(run, *stage, out), std::nullopt);
            out.clear();
        }
        EXPECT_EQ(sim.Wins(), kRuns);
        EXPECT_LE(PlayerItem::DataMap().size(), cached + 1);
    }
    // The battle records of finished runs are forgotten every hundred runs; each run would
    // otherwise leave one.
    SqliteDatabase store((directory.Path() / "qelmoDb.sqlite3").string());
    EXPECT_EQ(store.ExecuteScalar("SELECT COUNT(*) FROM playerBattle"), kRuns - 100);
}

TEST_F(SimRunnerTest, TheThrowAwayGuestIsHashedAtTheLowestCost) {
    ASSERT_TRUE(pack.Ok());
    SimSettings settings;
    settings.team = {{"CHAR_KNIGHT", 1}};
    {
        SimRunner sim(settings, *pack.database, directory.Path());
        ASSERT_EQ(sim.SignIn(), std::nullopt);
    }
    SqliteDatabase store((directory.Path() / "qelmoDb.sqlite3").string());
    auto auth = store.ExecuteReader("SELECT password FROM playerAuth");
    ASSERT_TRUE(auth.Read());
    // libsodium's smallest Argon2id cost: 8 KiB of memory, one pass.
    EXPECT_TRUE(auth.GetString(0).starts_with("$argon2id$v=19$m=8,t=1,p=1$")) << auth.GetString(0);
}

} // namespace
} // namespace qelmo::cli
