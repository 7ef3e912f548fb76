// The frozen coverage pack (tests/packs/coverage) holds every skill and buff feature the
// content format has: each attack, buff and usage scope, hp and stat buffs with heal and
// poison rates, nerfs, several attacks and hit counts, fixed damage, level increases,
// crits, blocks, evasion, cool-downs, random foe groups, empty waves and a helper. Its
// fights are pinned by their log digests, and the same fights are read to show that every
// feature really happens in them, so the pack cannot quietly stop covering one.
#include "CoverageFeatures.hpp"
#include "SimProcess.hpp"

#include "content/ContentLoader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace qelmo::cli {
namespace {

using qelmo::testing::Digest;
using qelmo::testing::FeatureLog;
using qelmo::testing::FeaturesToCover;
using qelmo::testing::FightLines;
using qelmo::testing::RunSim;
using qelmo::testing::SkillPlan;
using qelmo::testing::SkillPlans;

const std::string kCoverage = QELMO_SOURCE_DIR "/tests/packs/coverage";

struct PinnedFight {
    const char* arguments;
    std::uint64_t digest;
};

// Each stage with three fighters in the slots, and with two of them (a gap between) and the
// third as a helper. A digest only changes when a fight is meant to change (a new rule, a
// new draw order): the new value goes here, and the commit that makes it says why.
const PinnedFight kFights[] = {
    {"--stage STAGE_C1 --team CHAR_WARDEN:3,CHAR_SEER:3,CHAR_RAIDER:3 --seed 1 --runs 3",
     0x61381c9ad03f05f9ULL},
    {"--stage STAGE_C1 --team CHAR_HEXER:3,-,CHAR_RAIDER:3 --helper CHAR_SEER:3 --seed 11 "
     "--runs 3",
     0xcccb60824fd91a85ULL},
    {"--stage STAGE_C2 --team CHAR_WARDEN:3,CHAR_SEER:3,CHAR_RAIDER:3 --helper CHAR_HEXER:3 "
     "--seed 21 --runs 3",
     0x418b99053eca0cb7ULL},
    {"--stage STAGE_C2 --team CHAR_HEXER:3,-,CHAR_RAIDER:3 --helper CHAR_SEER:3 --seed 31 "
     "--runs 3",
     0xb174f924dbd39dcbULL},
    {"--stage STAGE_C3 --team CHAR_WARDEN:6,CHAR_SEER:6,CHAR_RAIDER:6 --seed 41 --runs 3",
     0xada1fdf6c1257453ULL},
    {"--stage STAGE_C3 --team CHAR_HEXER:6,-,CHAR_RAIDER:6 --helper CHAR_SEER:6 --seed 51 "
     "--runs 3",
     0xab9ef5550dc6baa0ULL},
};

std::string FightOf(const PinnedFight& fight) {
    const auto outcome =
        RunSim("--content " + kCoverage + " " + std::string(fight.arguments) + " --log");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    return FightLines(outcome.out);
}

TEST(CoveragePackTest, FixedFightsKeepTheirPinnedLogDigests) {
    for (const PinnedFight& fight : kFights) {
        SCOPED_TRACE(fight.arguments);
        const std::string log = FightOf(fight);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(Digest(log), fight.digest) << std::hex << "digest 0x" << Digest(log);
    }
}

TEST(CoveragePackTest, EachPinnedFightKeptAsAReplayFightsTheSameFightAgain) {
    for (const PinnedFight& fight : kFights) {
        SCOPED_TRACE(fight.arguments);
        const qelmo::testing::TempDirectory replays;
        const auto outcome = RunSim("--content " + kCoverage + " " + std::string(fight.arguments) +
                                    " --log --replays " + replays.Path().string());
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        qelmo::testing::ExpectEachRunReplaysLineForLine(outcome.out, replays, kCoverage);
    }
}

// The pack's features seen in its pinned fights, and nothing seen that its definitions rule
// out: each skill used, each buff that can land placed for its own turns, each attack
// striking, no skill back before its cool-down, and every feature on the list.
TEST(CoveragePackTest, EveryFeatureOfThePackHappensInItsPinnedFights) {
    const ContentPack pack = LoadContentPack(kCoverage);
    ASSERT_TRUE(pack.Ok());
    EXPECT_TRUE(pack.warnings.empty());
    const std::map<std::string, SkillPlan> plans = SkillPlans(*pack.database);
    FeatureLog seen(plans);
    for (const PinnedFight& fight : kFights) {
        const std::string arguments = fight.arguments;
        const std::size_t stageAt = arguments.find("STAGE_");
        seen.Read(arguments.substr(stageAt, arguments.find(' ', stageAt) - stageAt),
                  FightOf(fight));
    }

    EXPECT_TRUE(seen.faults.empty()) << seen.faults.front();
    for (const auto& [skill, plan] : plans) {
        SCOPED_TRACE(skill);
        EXPECT_TRUE(seen.skillsUsed.contains(skill)) << "never used";
        for (const auto& [buff, turns] : plan.heldBuffTurns) {
            EXPECT_TRUE(seen.placedBuffs.contains(buff)) << buff << " was never placed";
        }
        for (const std::string& buff : plan.neverPlaced) {
            EXPECT_FALSE(seen.placedBuffs.contains(buff)) << buff << " has no chance at all";
        }
        if (plan.attacks) {
            EXPECT_TRUE(seen.skillsThatStruck.contains(skill)) << "its attacks never struck";
        }
    }
    for (const std::string& feature : FeaturesToCover()) {
        EXPECT_TRUE(seen.covered.contains(feature)) << "the coverage fights show no " << feature;
    }
    EXPECT_FALSE(seen.reusedWhenReady.empty()) << "no skill came back the turn it was ready";
    EXPECT_GE(seen.drawnLineUps.size(), 2u) << "the drawn waves always drew the same foes";
}

} // namespace
} // namespace qelmo::cli
