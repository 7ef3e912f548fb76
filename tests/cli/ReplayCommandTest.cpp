// `qelmo-cli replay` on kept fights of the starter pack: a choice the player made by hand is
// made again where the file puts it, and a file that is not this fight on this content (other
// content, a newer format, a stage or a choice the fight does not have, a missing or
// oversized file) is refused with one line saying why. That every pinned fight replays line
// for line is checked beside its digest (SimCommandTest, CoveragePackTest).
#include "SimProcess.hpp"
#include "TempDirectory.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace qelmo::cli {
namespace {

using qelmo::testing::RunCli;
using qelmo::testing::RunSim;

const std::string kStarter = QELMO_SOURCE_DIR "/tests/packs/starter";
const std::string kCoverage = QELMO_SOURCE_DIR "/tests/packs/coverage";

class ReplayCommandTest : public ::testing::Test {
protected:
    ReplayCommandTest() {
        const auto sim = RunSim("--content " + kStarter +
                                " --stage STAGE_3 --team CHAR_KNIGHT,CHAR_ARCHER --seed 3 --log "
                                "--replays " +
                                directory_.Path().string());
        EXPECT_EQ(sim.code, 0) << sim.err;
        automatic_ = qelmo::testing::RunEventLines(sim.out).at(0);
        std::ifstream in(directory_.File("run-0.qreplay"));
        kept_.assign(std::istreambuf_iterator<char>(in), {});
    }

    qelmo::testing::SimOutcome Replay(const std::string& text, const std::string& pack = kStarter) {
        const std::string file = directory_.File("edited.qreplay");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return RunCli("replay", file + " --content " + pack);
    }

    /// The number (from 1) of the first turn of `unit` in the automatic fight.
    int FirstTurnOf(const std::string& unit) const {
        std::istringstream lines(automatic_);
        int turn = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("\"ev\":\"turn\"") != std::string::npos) {
                ++turn;
                if (line.find("\"unit\":\"" + unit + "\"") != std::string::npos) {
                    return turn;
                }
            }
        }
        return 0;
    }

    qelmo::testing::TempDirectory directory_;
    std::string automatic_;
    std::string kept_;
};

TEST_F(ReplayCommandTest, AChoiceMadeByHandIsMadeAgainAtItsTurn) {
    const int turn = FirstTurnOf("P0");
    ASSERT_GT(turn, 0);
    // The automatic play attacks F0 or uses a skill; the player attacked F1.
    const auto replayed = Replay(kept_ + "action " + std::to_string(turn) + " -100 F1\n");
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_NE(replayed.out.find("{\"ev\":\"action\",\"unit\":\"P0\",\"action\":-100,\"target\":"
                                "\"F1\"}"),
              std::string::npos);
    EXPECT_NE(replayed.out, automatic_);
    // The same file fights the same fight every time.
    EXPECT_EQ(Replay(kept_ + "action " + std::to_string(turn) + " -100 F1\n").out, replayed.out);
    // Without choices the file is the automatic fight.
    EXPECT_EQ(Replay(kept_).out, automatic_);
}

TEST_F(ReplayCommandTest, AFileThatIsNotThisFightOnThisContentIsRefusedSayingWhy) {
    const auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    struct Case {
        const char* what;
        std::function<qelmo::testing::SimOutcome()> replay;
        const char* reason;
    };
    const Case cases[] = {
        {"other content", [&] { return Replay(kept_, kCoverage); },
         "the fight was kept with the content 'starter'"},
        {"a content file changed since",
         [&] {
             const std::size_t at = kept_.find("content starter ") + 16;
             std::string edited = kept_;
             edited[at] = edited[at] == '0' ? '1' : '0';
             return Replay(edited);
         },
         "the fight was kept with the content 'starter'"},
        {"a newer format",
         [&] { return Replay(replace(kept_, "qelmo-replay 1", "qelmo-replay 7")); },
         "line 1: made by a newer game (format 7; this one reads format 1)"},
        {"a stage the content lacks", [&] { return Replay(replace(kept_, "STAGE_3", "STAGE_99")); },
         "the content has no stage 'STAGE_99'"},
        {"a choice at a foe's turn",
         [&] {
             return Replay(kept_ + "action " + std::to_string(FirstTurnOf("F0")) + " -100 P0\n");
         },
         "is F0's, not one of the player's units"},
        {"a target that is not there",
         [&] {
             return Replay(kept_ + "action " + std::to_string(FirstTurnOf("P0")) + " -100 F7\n");
         },
         "cannot act on F7"},
        {"choices past the fight's end", [&] { return Replay(kept_ + "action 9999 -100 F0\n"); },
         "the fight ended before turn 9999"},
        {"a missing file", [&] { return RunCli("replay", directory_.File("none.qreplay")); },
         "no such replay file"},
        {"an oversized file", [&] { return Replay(kept_ + std::string(600 * 1024, '\n')); },
         "larger than a replay can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = c.replay();
        EXPECT_EQ(outcome.code, 1);
        EXPECT_TRUE(outcome.out.empty()) << outcome.out.substr(0, 200);
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("qelmo-cli: replay: "), std::string::npos) << outcome.err;
    }
}

} // namespace
} // namespace qelmo::cli
