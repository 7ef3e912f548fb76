// Reading driver scripts: every verb with its arguments, and the line-numbered message for
// each kind of bad line.
#include "app/game/DriverScript.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using Verb = DriverStep::Verb;

TEST(DriverScriptTest, ReadsEveryVerbAndSkipsBlankAndCommentLines) {
    const auto parsed = DriverScript::Parse("# a comment\n"
                                            "click map.stage.STAGE_1\n"
                                            "\n"
                                            "  type  Hello there  \r\n"
                                            "key Escape\n"
                                            "wait 2.5\n"
                                            "until battle.win 90\n"
                                            "until map.start\n"
                                            "expect topbar.gold 1,200 gold\n"
                                            "selected Iron Sword\n"
                                            "absent win.title\n"
                                            "shot map.png\n"
                                            "dump");
    // The message after the assertion is evaluated only when it fails, which is when the variant
    // holds the error string. Reading the string from a successful parse would throw.
    ASSERT_TRUE(std::holds_alternative<DriverScript>(parsed)) << std::get<std::string>(parsed);
    const std::vector<DriverStep>& steps = std::get<DriverScript>(parsed).steps;
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0].verb, Verb::Click);
    EXPECT_EQ(steps[0].name, "map.stage.STAGE_1");
    EXPECT_EQ(steps[0].line, 2);
    // Spaces around the argument and the carriage return are trimmed, while the space inside the
    // text stays.
    EXPECT_EQ(steps[1].value, "Hello there");
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[2].key, Key::Escape);
    EXPECT_DOUBLE_EQ(steps[3].seconds, 2.5);
    EXPECT_EQ(steps[4].name, "battle.win");
    EXPECT_DOUBLE_EQ(steps[4].seconds, 90.0);
    EXPECT_DOUBLE_EQ(steps[5].seconds, 60.0) << "the default timeout";
    EXPECT_EQ(steps[6].name, "topbar.gold");
    // The first word after expect is the control's name and the rest of the line is the text,
    // spaces and comma included.
    EXPECT_EQ(steps[6].value, "1,200 gold");
    EXPECT_EQ(steps[7].verb, Verb::Selected);
    // Unlike expect, selected takes the whole rest of the line as one name, so a name with a space
    // needs no quotes.
    EXPECT_EQ(steps[7].name, "Iron Sword") << "a control may be named by its visible text";
    EXPECT_EQ(steps[8].verb, Verb::Absent);
    EXPECT_EQ(steps[8].name, "win.title");
    EXPECT_EQ(steps[9].name, "map.png");
    // The script ends without a line break, so this also covers a last line that is not
    // terminated.
    EXPECT_EQ(steps[10].verb, Verb::Dump);
}

TEST(DriverScriptTest, BadLinesAreNamedWithTheirNumber) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"dump\njump map", "line 2: unknown step 'jump'"},
        {"click", "line 1: click needs a control's name"},
        {"type", "line 1: type needs the text to type"},
        {"key Hyper", "line 1: unknown key 'Hyper'"},
        {"wait soon", "line 1: wait needs seconds (0 to 3600)"},
        {"wait -1", "line 1: wait needs seconds (0 to 3600)"},
        {"wait 1e9", "line 1: wait needs seconds (0 to 3600)"},
        {"until", "line 1: until needs a control's name"},
        {"until map.start later", "line 1: until's timeout must be seconds (0 to 3600)"},
        {"expect map.start", "line 1: expect needs a control's name and a text"},
        {"selected", "line 1: selected needs a control's name"},
        {"absent", "line 1: absent needs a control's name"},
        {"shot ../escape.png", "line 1: shot needs a file name"},
        {"shot", "line 1: shot needs a file name"},
        {"dump now", "line 1: dump takes no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = DriverScript::Parse(c.script);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        // Only the beginning is compared, so a message may go on after the expected words.
        EXPECT_TRUE(std::get<std::string>(parsed).starts_with(c.message))
            << std::get<std::string>(parsed);
    }
}

// Names are case-sensitive and must be complete: "Q" is a key but "q" is not, and "Digit" without
// its number gives no key instead of a default one.
TEST(DriverScriptTest, KeysAreNamedLikeTheEngineNamesThem) {
    EXPECT_EQ(KeyNamed("Enter"), Key::Enter);
    EXPECT_EQ(KeyNamed("F11"), Key::F11);
    EXPECT_EQ(KeyNamed("Q"), Key::Q);
    EXPECT_EQ(KeyNamed("Digit7"), Key::Digit7);
    EXPECT_EQ(KeyNamed("q"), std::nullopt);
    EXPECT_EQ(KeyNamed("Digit"), std::nullopt);
}

} // namespace
} // namespace qelmo
