// `qelmo-cli campaign` as a process, over copies of the starter pack changed per case: bad
// input ends with exit 1 and one line on stderr; a campaign prints a line per stage in the
// order the stages open and a summary; its waits follow the stamina rules; a stage nobody
// can win stops it; the same seed plays the same campaign.
#include "SimProcess.hpp"
#include "TempDirectory.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qelmo::cli {
namespace {

using Json = nlohmann::json;

struct Outcome {
    std::vector<Json> stages;
    std::vector<Json> checks;
    Json summary;
    std::string out;
    std::string err;
    int code = -1;
};

// The starter pack copied into `directory`, its database changed by `change`.
std::string PackCopy(const qelmo::testing::TempDirectory& directory,
                     const std::function<void(Json&)>& change) {
    const std::filesystem::path pack = std::filesystem::path(directory.File("pack"));
    std::filesystem::copy(QELMO_SOURCE_DIR "/tests/packs/starter", pack,
                          std::filesystem::copy_options::recursive);
    for (const char* name : {"database.json", "stages.json"}) {
        Json file = Json::parse(std::ifstream(pack / name));
        change(file);
        std::ofstream(pack / name) << file.dump(1);
    }
    return pack.string();
}

Outcome RunCampaign(const std::string& arguments) {
    qelmo::testing::SimOutcome run = qelmo::testing::RunCli("campaign", arguments);
    Outcome outcome;
    outcome.out = std::move(run.out);
    outcome.err = std::move(run.err);
    outcome.code = run.code;
    std::size_t start = 0;
    while (start < outcome.out.size()) {
        const std::size_t end = outcome.out.find('\n', start);
        const Json line = Json::parse(outcome.out.substr(start, end - start));
        if (line.contains("summary")) {
            outcome.summary = line;
        } else if (line.contains("check")) {
            outcome.checks.push_back(line);
        } else {
            outcome.stages.push_back(line);
        }
        start = end + 1;
    }
    return outcome;
}

const std::string kStarter = "--content " QELMO_SOURCE_DIR "/tests/packs/starter";

TEST(CampaignCommandTest, BadInputEndsWithOneLineAndExitOne) {
    const std::vector<std::string> cases = {
        "",                          // no content
        kStarter + " --policy lazy", // an unknown policy
        kStarter + " --seed -1",     // seeds are never negative
        kStarter + " --sessions 25", // more sessions than hours
        kStarter + " --sessions x",
        "--content " QELMO_SOURCE_DIR "/nowhere", // no pack there
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        const Outcome outcome = RunCampaign(arguments);
        EXPECT_EQ(outcome.code, 1);
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_NE(outcome.err.find("qelmo-cli: campaign: "), std::string::npos) << outcome.err;
    }
}

TEST(CampaignCommandTest, EveryStageIsClearedInTheOrderItOpens) {
    const Outcome outcome = RunCampaign(kStarter + " --seed 3");

    ASSERT_EQ(outcome.code, 0) << outcome.err;
    std::vector<std::string> order;
    int runs = 0;
    for (const Json& stage : outcome.stages) {
        order.push_back(stage["id"]);
        EXPECT_EQ(stage["runsToFirstClear"].get<int>(),
                  stage["attempts"].get<int>() + stage["farmRuns"].get<int>());
        runs += stage["runsToFirstClear"].get<int>();
        EXPECT_EQ(stage["cumulativeRuns"].get<int>(), runs);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"STAGE_1", "STAGE_2", "STAGE_3"}));
    EXPECT_TRUE(outcome.summary["finished"].get<bool>());
    EXPECT_EQ(outcome.summary["runs"].get<int>(), runs);
    EXPECT_GT(outcome.summary["playMinutes"].get<double>(), 0);
    // The same seed plays the same campaign.
    EXPECT_EQ(RunCampaign(kStarter + " --seed 3").out, outcome.out);
}

// The summary line (the last) of `qelmo-cli sim` with `arguments`.
Json SimSummary(const std::string& arguments) {
    std::string out = qelmo::testing::RunSim(arguments).out;
    out.pop_back(); // the last newline
    return Json::parse(out.substr(out.rfind('\n') + 1));
}

TEST(CampaignCommandTest, EachChapterIsFoughtByTheTeamThatSkippedTheChapterBefore) {
    // The starter pack's stage numbers have no '-': each stage is a chapter of its own.
    const Outcome outcome = RunCampaign(kStarter + " --seed 3");
    ASSERT_EQ(outcome.code, 0) << outcome.err;

    ASSERT_EQ(outcome.checks.size(), 2u);
    const std::vector<std::pair<std::string, std::string>> expected = {{"STAGE_2", "1"},
                                                                       {"STAGE_3", "2"}};
    double highest = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Json& check = outcome.checks[i];
        SCOPED_TRACE(check.dump());
        EXPECT_EQ(check["id"], expected[i].first);
        EXPECT_EQ(check["chapterSkipped"], expected[i].second);
        const double winRate = check["winRate"].get<double>();
        EXPECT_GE(winRate, 0);
        EXPECT_LE(winRate, 1);
        highest = std::max(highest, winRate);
        // The line is enough to fight its runs again.
        std::string arguments = kStarter + " --stage " + check["id"].get<std::string>() +
                                " --team " + check["team"].get<std::string>() + " --runs " +
                                std::to_string(check["runs"].get<int>()) + " --seed 3";
        if (!check["helper"].is_null()) {
            arguments += " --helper " + check["helper"].get<std::string>();
        }
        EXPECT_EQ(SimSummary(arguments)["winRate"].get<double>(), winRate);
    }
    // The first chapter is fought by the team as the account started, wearing the start
    // gear the first upgrade pass put on.
    EXPECT_EQ(outcome.checks[0]["team"], "CHAR_KNIGHT:1+EQUIP_SWORD:1,CHAR_ARCHER:1");
    EXPECT_EQ(outcome.summary["skippedUpgradesWinRate"].get<double>(), highest);
}

TEST(CampaignCommandTest, ThePlayerWaitsAsLongAsTheStaminaRulesSay) {
    // A cap of 8 at every level, one point an hour: each stage after the first waits.
    const qelmo::testing::TempDirectory directory;
    const std::string pack = PackCopy(directory, [](Json& file) {
        if (file.contains("stageStamina")) {
            file["stageStamina"]["maxAmountTable"] = {{"minValue", 8}, {"maxValue", 8}};
            file["stageStamina"]["recoverUnit"] = "Hours";
            file["stageStamina"]["recoverDuration"] = 1;
        }
    });
    const Outcome straight = RunCampaign("--content " + pack + " --seed 1 --no-helpers");
    ASSERT_EQ(straight.code, 0) << straight.err;
    ASSERT_TRUE(straight.summary["finished"].get<bool>());

    // Every point spent beyond the starting 8 took an hour to come back.
    const int spent = 5 * straight.stages[0]["runsToFirstClear"].get<int>() +
                      6 * straight.stages[1]["runsToFirstClear"].get<int>() +
                      8 * straight.stages[2]["runsToFirstClear"].get<int>();
    const double hours = straight.summary["realHours"].get<double>();
    EXPECT_GE(hours, spent - 8 - 0.1);
    EXPECT_NEAR((straight.summary["playMinutes"].get<double>() +
                 straight.summary["waitingMinutes"].get<double>()) /
                    60,
                hours, 0.1);
    EXPECT_EQ(straight.stages[0]["waitingMinutes"].get<double>(), 0);

    // One session a day: the player comes back at 08:00 only, so the game takes longer.
    const Outcome daily = RunCampaign("--content " + pack + " --seed 1 --no-helpers --sessions 1");
    ASSERT_EQ(daily.code, 0) << daily.err;
    EXPECT_GT(daily.summary["realHours"].get<double>(), hours);
    EXPECT_GT(daily.summary["staminaWasted"].get<int>(), 0);
}

TEST(CampaignCommandTest, AStageNobodyCanWinStopsTheCampaign) {
    const qelmo::testing::TempDirectory directory;
    const std::string pack = PackCopy(directory, [](Json& file) {
        // Foe levels follow the stage's ordinal.
        if (file.contains("stages")) {
            file["stages"][1]["stageNumberIntA"] = 300;
        }
    });
    const Outcome outcome = RunCampaign("--content " + pack + " --seed 1");

    ASSERT_EQ(outcome.code, 0) << outcome.err;
    ASSERT_EQ(outcome.stages.size(), 1u);
    EXPECT_FALSE(outcome.summary["finished"].get<bool>());
    EXPECT_EQ(outcome.summary["stagesCleared"].get<int>(), 1);
    EXPECT_GT(outcome.summary["losses"].get<int>(), 0);
}

} // namespace
} // namespace qelmo::cli
