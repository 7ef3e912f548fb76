// The kept-fight file: what is written reads back as the same fight, every way a file can
// be wrong is refused with a reason naming the line, and seeded mutations of a good file
// never crash the reader; whatever it accepts writes back to a file it reads the same.
// QELMO_FUZZ_REPLAYS sets the number of mutations (3000 by default).
#include "battle/BattleReplay.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace qelmo {
namespace {

// A fight that fills every part of the format used here: a team with and without equipment, a
// helper, and inputs of both kinds. The round trip test compares against it and the mutation test
// starts from its text, so it has to stay a replay that Parse accepts.
BattleReplay Sample() {
    BattleReplay replay;
    replay.contentId = "default";
    replay.contentHash = "0123456789abcdef";
    replay.stage = "STAGE_3";
    // The largest value of 64 unsigned bits. It catches a reader that goes through a signed or
    // floating type; a number one higher is refused in the table of bad files.
    replay.seed = 18446744073709551615ULL;
    // Slots 0 and 2 are taken and 1 is left free, so a member's slot has to be written out and
    // cannot be taken from its place in the list. The free slot also lets a mutation add a member
    // line for slot 1.
    replay.team = {{0, "CHAR_SQUIRE", 8, {{"EQ_IRON_SWORD", 5, "WEAPON"}, {"EQ_VEST", 2, "ARMOR"}}},
                   {2, "CHAR_ACOLYTE", 12, {}}};
    replay.helper = BattleReplay::Helper{"CHAR_MAGE", 6};
    // The turns run 3, 3, 9, 12. Equal turns may follow each other, but a turn lower than the one
    // before is refused.
    replay.inputs = {
        {3, false, -100, "F1"}, {3, true, 0, ""}, {9, false, 2, "P0"}, {12, false, 0, "-"}};
    return replay;
}

TEST(BattleReplayTest, WhatIsWrittenReadsBackAsTheSameFight) {
    const BattleReplay replay = Sample();
    const auto read = BattleReplay::Parse(replay.ToText());
    // Parse returns either the replay or the reason for refusing it. The reason after the
    // assertion is fetched only when the assertion fails, so it does not throw on a good read.
    ASSERT_TRUE(std::holds_alternative<BattleReplay>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<BattleReplay>(read), replay);

    // Line ends of another system and blank lines change nothing.
    std::string crlf;
    // Each line end becomes two CR LF pairs: the first ends the line, the second makes an empty
    // line after it.
    for (const char c : replay.ToText()) {
        crlf += c == '\n' ? std::string("\r\n\r\n") : std::string(1, c);
    }
    const auto fromCrlf = BattleReplay::Parse(crlf);
    ASSERT_TRUE(std::holds_alternative<BattleReplay>(fromCrlf));
    EXPECT_EQ(std::get<BattleReplay>(fromCrlf), replay);
}

TEST(BattleReplayTest, EveryWayAFileCanBeWrongIsRefusedWithItsReason) {
    const std::string head = "qelmo-replay 1\ncontent default 0123456789abcdef\nstage S\nseed 1\n";
    const std::string member = "member 0 CHAR_A 1\n";
    struct Case {
        std::string text;
        const char* reason;
    };
    // Some cases also fix which reason wins. The second seed line holds a number too large for 64
    // bits, yet it has to be reported as a second seed, so repetition is checked before the value.
    // The last case adds line ends only, which are harmless as blank lines, so its size alone is
    // what gets it refused.
    const Case cases[] = {
        {"", "the file is empty"},
        {"\n\n", "the file is empty"},
        {"hello\n", "line 1: not a replay"},
        {"qelmo-replay 2\n" + member,
         "line 1: made by a newer game (format 2; this one reads format 1)"},
        {"qelmo-replay 0\n", "line 1: the format version '0'"},
        {"qelmo-replay 1\nstage S\nseed 1\n" + member, "the 'content' line is missing"},
        {"qelmo-replay 1\ncontent default 0123456789abcdef\nseed 1\n" + member,
         "the 'stage' line is missing"},
        {head, "no 'member' line"},
        {head + "stage T\n" + member, "line 5: a second 'stage' line"},
        {head + member + member, "line 6: slot 0 is given twice"},
        {"qelmo-replay 1\ncontent default 0123456789ABCDEF\n", "line 2: the content hash"},
        {"qelmo-replay 1\ncontent default 01234\n", "line 2: the content hash"},
        {head + "member 3 CHAR_A 1\n", "line 5: the slot '3'"},
        {head + "member 0 CHAR_A 0\n", "line 5: the level '0'"},
        {head + "member 0 CHAR_A 1x\n", "line 5: the level '1x'"},
        {head + "member 0 CHAR/A 1\n", "line 5: the character id 'CHAR/A'"},
        {head + "member 0 " + std::string(65, 'A') + " 1\n", "line 5: the character id must be"},
        {head + "member 0 CHAR_A 1 EQ_X:1\n",
         "line 5: equipment 'EQ_X:1' is not ID:LEVEL:POSITION"},
        {head + "member 0 CHAR_A\n", "line 5: 'member' takes 3 to 19 values"},
        {head + member + "seed 18446744073709551616\n", "line 6: a second 'seed' line"},
        {"qelmo-replay 1\nseed 18446744073709551616\n", "line 2: the seed"},
        {head + member + "action 5 -100 F1\naction 4 -100 F1\n",
         "line 7: turn 4 comes after turn 5"},
        {head + member + "action 0 -100 F1\n", "line 6: the turn '0'"},
        {head + member + "action 10001 -100 F1\n", "line 6: the turn '10001'"},
        {head + member + "action 1 -7 F1\n", "line 6: the action '-7'"},
        {head + member + "action 1 -100 Q1\n", "line 6: the target 'Q1'"},
        {head + member + "revive 1 2\n", "line 6: 'revive' takes 1 values"},
        {head + member + "cheat 1\n", "line 6: unknown line 'cheat'"},
        {head + member + "stage\tS\n", "line 6: the line holds a character"},
        {head + member + std::string(1025, 'x') + "\n", "line 6: the line is longer than 1024"},
        {head + member + std::string(BattleReplay::kMaxBytes, '\n'),
         "the file is larger than 512 KiB"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 200 characters because the largest case is over half a megabyte.
        SCOPED_TRACE(c.text.substr(0, 200));
        const auto read = BattleReplay::Parse(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the reason begins with the expected text. What follows that text may change freely.
        EXPECT_EQ(std::get<std::string>(read).rfind(c.reason, 0), 0u)
            << std::get<std::string>(read);
    }
}

TEST(BattleReplayTest, MutatedFilesNeverCrashTheReaderAndWhatItTakesWritesBackTheSame) {
    const char* configured = std::getenv("QELMO_FUZZ_REPLAYS");
    // A setting that is not a number reads as 0. No mutation runs then, and the check on accepted
    // files at the end fails instead of passing on nothing.
    const int mutations = configured ? std::atoi(configured) : 3000;
    const std::string good = Sample().ToText();
    // Separators, a number beyond 64 bits and whole lines of the format get further into the
    // reader than random bytes would, since many of them leave the rest of the file readable.
    const std::string pieces[] = {" ",
                                  "\n",
                                  ":",
                                  "-",
                                  "-100",
                                  "0",
                                  "99999999999999999999",
                                  "PH",
                                  "F",
                                  "\r",
                                  "\t",
                                  "#",
                                  "member 1 CHAR_B 3\n",
                                  "revive 99\n",
                                  "action 1 0 P0\n",
                                  "qelmo-replay 1\n"};
    // A fixed seed gives the same mutations on each run, so a failure can be repeated. The draws
    // use the remainder and not a standard distribution, whose results may differ between
    // libraries.
    std::mt19937_64 random(20270104);
    int accepted = 0;
    for (int i = 0; i < mutations; ++i) {
        std::string text = good;
        // One to four edits per file: few enough that some files are still accepted and go through
        // the round trip.
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            // The position may equal the size, meaning the end of the text. Erase, insert and
            // substr accept that; changing a byte does not, hence the check in the first case.
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 4) {
            case 0: // a byte changed to anything
                if (at < text.size()) {
                    text[at] = static_cast<char>(random() % 256);
                }
                break;
            case 1: // a stretch cut out
                // Removes 0 to 23 bytes, fewer when the text ends sooner.
                text.erase(at, random() % 24);
                break;
            case 2: // a telling piece put in
                text.insert(at, pieces[random() % std::size(pieces)]);
                break;
            default: // a stretch repeated
                // substr makes its own copy of up to 63 bytes before the text grows, so the
                // insertion does not read from what it is changing.
                text.insert(at, text.substr(at, random() % 64));
                break;
            }
        }
        const auto read = BattleReplay::Parse(text);
        if (const auto* replay = std::get_if<BattleReplay>(&read)) {
            ++accepted;
            // The mutated file may describe another fight than the sample, so the replay is
            // compared with the reading of its own text. Comparing the texts would fail on blank
            // lines, which are accepted but leave nothing in the replay.
            const auto again = BattleReplay::Parse(replay->ToText());
            ASSERT_TRUE(std::holds_alternative<BattleReplay>(again)) << text;
            EXPECT_EQ(std::get<BattleReplay>(again), *replay) << text;
        } else {
            EXPECT_FALSE(std::get<std::string>(read).empty()) << text;
        }
    }
    // Mutations that keep a file whole happen too, or the round trip above proved nothing.
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace qelmo
