// A fight nobody can win is stopped at the sim's turn cap and counts as lost.
#include "TempDirectory.hpp"
#include "app/cli/SimRunner.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qelmo::cli {
namespace {

namespace fs = std::filesystem;

// The starter pack with every character's attacks at 0 and no skills: nobody hurts anybody.
void WriteHarmlessPack(const fs::path& into) {
    const fs::path source = fs::path(QELMO_SOURCE_DIR) / "tests/packs/starter";
    // The whole pack is copied, so the edits below touch only the copy and the shared starter pack
    // stays as it is.
    fs::copy(source, into, fs::copy_options::recursive);
    nlohmann::json characters;
    std::ifstream(into / "characters.json") >> characters;
    // The team's characters and the foes-only assets alike.
    for (nlohmann::json* items : {&characters["items"], &characters["assets"]["items"]}) {
        for (nlohmann::json& item : *items) {
            // Entries without a "class" field read as "" here and are left alone, as is equipment.
            if (item.value("class", "") == "CharacterItem") {
                for (const char* stat : {"pAtk", "mAtk"}) {
                    // Both ends of the range have to be 0, or the attack could still grow from one
                    // towards the other.
                    item["attributes"][stat] = {{"minValue", 0}, {"maxValue", 0}, {"growth", 1}};
                }
                item["skills"] = nlohmann::json::array();
            }
        }
    }
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the caller loads the pack.
    std::ofstream(into / "characters.json") << characters.dump();
}

TEST(SimStalemateTest, AFightNobodyCanWinStopsAtTheTurnCapAsALoss) {
    const qelmo::testing::TempDirectory temp;
    const fs::path& directory = temp.Path();
    WriteHarmlessPack(directory / "pack");
    ContentPack pack = LoadContentPack(directory / "pack");
    ASSERT_TRUE(pack.Ok());
    const auto* stage = dynamic_cast<const Stage*>(pack.database->stagesById.Find("STAGE_1"));
    ASSERT_NE(stage, nullptr);
    fs::create_directories(directory / "store");
    std::string out;
    {
        SimSettings settings;
        settings.team = {{"CHAR_KNIGHT", 1}};
        SimRunner sim(settings, *pack.database, directory / "store");
        ASSERT_EQ(sim.SignIn(), std::nullopt);
        ASSERT_EQ(sim.Run(0, *stage, out), std::nullopt);
    }
    // The sim's scope has ended, so nothing holds the store open; `out` is in memory and survives.
    fs::remove_all(directory);
    const auto run = nlohmann::json::parse(out.substr(0, out.find('\n')));
    EXPECT_EQ(run["result"], "lose");
    // This pins the sim's turn cap: a new cap needs a new number here.
    EXPECT_EQ(run["turns"], 10000);
    // Nobody fell, so the loss comes from the cap and not from a beaten team.
    EXPECT_EQ(run["deadCharacters"], 0);
}

} // namespace
} // namespace qelmo::cli
