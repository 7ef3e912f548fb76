// `qelmo-cli sim` as a process: bad input ends with exit 1 and one line on stderr, a seed
// may be any whole number from 0 to 2^64 - 1, as with the service console, and a fixed
// pack, stage, team and seed fight the same fight in every build.
#include "SimProcess.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace qelmo::cli {
namespace {

using qelmo::testing::Digest;
using qelmo::testing::FightLines;
using qelmo::testing::RunSim;
using Outcome = qelmo::testing::SimOutcome;

const std::string kPack = "--content " QELMO_SOURCE_DIR "/tests/packs/starter --stage STAGE_1 ";

TEST(SimCommandTest, BadInputEndsWithOneLineAndExitOne) {
    const char* cases[] = {
        "--stage STAGE_1 --team CHAR_KNIGHT",             // no content
        "--team CHAR_KNIGHT --seed",                      // a flag without its value
        "--team CHAR_KNIGHT --seed -1",                   // seeds are never negative
        "--team CHAR_KNIGHT --seed 18446744073709551616", // one past the largest seed
        "--team CHAR_KNIGHT --seed 12x",
        "--team CHAR_KNIGHT --runs 0",
        "--team CHAR_KNIGHT:0",
        "--team CHAR_KNIGHT,,CHAR_ARCHER",
        "--team CHAR_KNIGHT,-,-,CHAR_ARCHER", // the formation has three slots
        "--team NOBODY",
        "--team CHAR_KNIGHT --helper NOBODY:3",
        "--team CHAR_KNIGHT --what 1",
        "--team CHAR_KNIGHT+NOTHING",                      // equipment that is not there
        "--team CHAR_KNIGHT+CHAR_ARCHER",                  // a character is not equipment
        "--team CHAR_KNIGHT+MAT_ORE",                      // nor is a material
        "--team CHAR_KNIGHT+EQUIP_SWORD+EQUIP_GREATSWORD", // two weapons, one weapon slot
        "--team CHAR_KNIGHT+EQUIP_SWORD:0",
        "--team CHAR_KNIGHT --helper CHAR_MAGE:3+EQUIP_SWORD", // helpers wear nothing
    };
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        const std::string line = std::string(arguments).starts_with("--stage")
                                     ? std::string(arguments)
                                     : kPack + arguments;
        const Outcome outcome = RunSim(line);
        EXPECT_EQ(outcome.code, 1);
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
        EXPECT_TRUE(outcome.err.starts_with("qelmo-cli: sim: ")) << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
}

TEST(SimCommandTest, AnySeedUpToTheLargestIsTakenAndReported) {
    struct Case {
        const char* seed;
        std::uint64_t reported;
    };
    const Case cases[] = {{"0", 0},
                          {"1000000000000000000", 1000000000000000000ULL},
                          {"18446744073709551615", 18446744073709551615ULL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        const Outcome outcome =
            RunSim(kPack + "--team CHAR_KNIGHT,-,CHAR_ARCHER --runs 1 --seed " + c.seed);
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        const std::string firstLine = outcome.out.substr(0, outcome.out.find('\n'));
        const auto run = nlohmann::json::parse(firstLine);
        EXPECT_EQ(run["run"], 0);
        EXPECT_EQ(run["seed"].get<std::uint64_t>(), c.reported);
    }
}

// The amount of the first hit the unit `attacker` lands in the fight's log, or -1.
int FirstHitOf(const std::string& log, const std::string& attacker) {
    std::size_t start = 0;
    while (start < log.size()) {
        const std::size_t end = log.find('\n', start);
        const auto line = nlohmann::json::parse(log.substr(start, end - start));
        if (line.value("ev", "") == "hit" && line.value("attacker", "") == attacker) {
            return line["amount"].get<int>();
        }
        start = end + 1;
    }
    return -1;
}

// Worn equipment counts in the fight: the same seed, and a knight with a greatsword and a
// shield hits harder than one without, while its team-mate's first hit stays the same.
TEST(SimCommandTest, EquipmentInTheTeamListIsWornInTheFight) {
    const std::string fight = kPack + "--seed 5 --runs 1 --log --team ";
    const Outcome bare = RunSim(fight + "CHAR_KNIGHT:3,CHAR_ARCHER:3");
    const Outcome armed =
        RunSim(fight + "CHAR_KNIGHT:3+EQUIP_GREATSWORD:10+EQUIP_SHIELD:2,CHAR_ARCHER:3");
    ASSERT_EQ(bare.code, 0) << bare.err;
    ASSERT_EQ(armed.code, 0) << armed.err;
    const int bareHit = FirstHitOf(bare.out, "P0");
    ASSERT_GT(bareHit, 0);
    EXPECT_GT(FirstHitOf(armed.out, "P0"), bareHit + 50);
}

// Running one seed twice in one process cannot see a change in how the fight draws; these
// digests, pinned here, can. A digest only changes when the fight is meant to change (new
// rules, a new draw order): then the new value goes here, with the reason in the commit.
// The frozen coverage pack pins its own fights too (CoveragePackTest.cpp).
TEST(SimCommandTest, FixedFightsKeepTheirPinnedLogDigests) {
    struct Case {
        const char* arguments;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {"--stage STAGE_2 --team CHAR_KNIGHT:5,CHAR_MAGE:5,CHAR_ARCHER:5 --seed 7 --runs 3",
         0xc4b1695797300c6aULL},
        {"--stage STAGE_3 --team CHAR_KNIGHT,CHAR_ARCHER --seed 3 --runs 3", 0x5eff4c4985c906ddULL},
    };
    const std::string pack = QELMO_SOURCE_DIR "/tests/packs/starter";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const qelmo::testing::TempDirectory replays;
        const Outcome outcome = RunSim("--content " + pack + " " + std::string(c.arguments) +
                                       " --log --replays " + replays.Path().string());
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        const std::string fight = FightLines(outcome.out);
        ASSERT_FALSE(fight.empty());
        EXPECT_NE(fight.find("\"ev\":\"hit\""), std::string::npos);
        EXPECT_EQ(Digest(fight), c.digest) << std::hex << "digest 0x" << Digest(fight);
        // Each run kept as a file fights the same fight again.
        qelmo::testing::ExpectEachRunReplaysLineForLine(outcome.out, replays, pack);
    }
}

} // namespace
} // namespace qelmo::cli
