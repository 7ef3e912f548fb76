// Stamina never limits the sim: a pack whose stage stamina barely recovers still fights
// every asked run.
#include "TempDirectory.hpp"
#include "app/cli/SimRunner.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qelmo::cli {
namespace {

TEST(SimStaminaTest, SlowRecoveryDoesNotStopTheRuns) {
    ContentPack pack =
        LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter");
    ASSERT_TRUE(pack.Ok());
    // One point a week: the first few runs spend the whole balance.
    pack.database->stageStamina.recoverUnit = StaminaUnit::Days;
    pack.database->stageStamina.recoverDuration = 7;
    const auto* stage = dynamic_cast<const Stage*>(pack.database->stagesById.Find("STAGE_1"));
    ASSERT_NE(stage, nullptr);
    ASSERT_GT(stage->requireStamina, 0);

    const qelmo::testing::TempDirectory temp;
    const std::filesystem::path& directory = temp.Path();
    {
        SimSettings settings;
        settings.team = {{"CHAR_KNIGHT", 1}, {"CHAR_ARCHER", 1}};
        SimRunner sim(settings, *pack.database, directory);
        ASSERT_EQ(sim.SignIn(), std::nullopt);
        std::string out;
        const int runs = 12; // more than any start balance pays for
        for (int run = 0; run < runs; ++run) {
            const std::optional<std::string> problem = sim.Run(run, *stage, out);
            ASSERT_EQ(problem, std::nullopt) << "run " << run;
        }
        EXPECT_NE(out.find("{\"run\":11,"), std::string::npos) << out;
    }
    std::filesystem::remove_all(directory);
}

} // namespace
} // namespace qelmo::cli
