/*
 * Checks how game texts are looked up, translated and formatted through the static calls of
 * LanguageManager. Those calls read one live table, which belongs to the manager started last:
 * Start fills it with the built-in English texts and applies the default language, and
 * ChangeLanguage then overlays another. A test that starts a second manager therefore takes the
 * table away from the fixture's. The formatting tests run against that same table, so their
 * expected strings depend on which language is applied. When the manager started last is
 * destroyed, the table is empty and only the calls that fall back to English still give text.
 */
#include "texts/LanguageManager.hpp"
#include "texts/DefaultLocale.hpp"
#include "texts/GameText.hpp"
#include "texts/ScreenLocale.hpp"
#include "texts/ScreenText.hpp"

#include "platform/Log.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>

namespace qelmo {
namespace {

// The live table holds the general built-in keys and the screens' keys.
std::size_t BuiltInKeyCount() {
    return DefaultLocale::Texts().size() + ScreenLocale::Texts().size();
}

// Each test gets a fresh fixture, whose manager stays alive for the whole test body. The static
// calls thus have a table to read, until a test starts a manager of its own.
class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The global locale is shared by the whole process, so it is set to a known one before any
        // number is formatted.
        std::locale::global(std::locale::classic());
        // One entry is a built-in key and the other is not, so tests can tell a replaced text from
        // an ignored one.
        manager.languageList.push_back(
            Language{"THA", {{"TEXT_TITLE_LEVEL", "Lv"}, {"TEXT_NOT_BUILT_IN", "x"}}});
        // This language also replaces a format pattern, which shows that patterns are translated
        // like any other text.
        manager.languageList.push_back(
            Language{"DEU", {{"TEXT_TITLE_PRICE", "Preis"}, {"FORMAT_FORMAT_INFO", "{0}: {1}"}}});
        // Comes after the lists are filled, because Start applies the default language from them.
        manager.Start();
    }

    LanguageManager manager;
};

// Pins positions as well as texts: AddNewLanguage appends missing keys in this order, so moving a
// key also changes the lists it completes.
TEST_F(LanguageManagerTest, BuiltInTableHasSixtyTwoKeysInOrderWithDerivedTexts) {
    const auto& texts = DefaultLocale::Texts();
    ASSERT_EQ(texts.size(), 62u);
    EXPECT_EQ(texts.front().first, "TEXT_TITLE_INFO_DIALOG");
    EXPECT_EQ(texts[18].first, "TEXT_TITLE_ATTRIBUTE_HP");
    EXPECT_EQ(texts[38].first, GameText::FORMAT_INFO);
    EXPECT_EQ(texts.back().first, "ERROR_UNKNOW");
    EXPECT_EQ(LanguageManager::GetText("ERROR_NOT_ENOUGH_SOFT_CURRENCY"), "Not enough Gold(s)");
    EXPECT_EQ(LanguageManager::GetText("ERROR_NOT_ENOUGH_STAGE_STAMINA"), "Not enough Stamina");
    EXPECT_EQ(LanguageManager::GetText("TEXT_TITLE_ATTRIBUTE_BLOCK_DAMAGE_RATE"),
              "Block Damage Rate");
    EXPECT_EQ(LanguageManager::Texts().size(), BuiltInKeyCount());
}

TEST_F(LanguageManagerTest, UnknownKeyIsEmptyText) {
    EXPECT_EQ(LanguageManager::GetText("TEXT_NO_SUCH_KEY"), "");
}

TEST_F(LanguageManagerTest, ChangeLanguageReplacesOnlyBuiltInKeysAndKeepsTheRest) {
    manager.ChangeLanguage("THA");
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "THA");
    EXPECT_EQ(LanguageManager::GetText(GameText::TITLE_LEVEL), "Lv");
    // The language has this key, but applying it adds no key to the table, so the lookup stays
    // empty and the size below is unchanged.
    EXPECT_EQ(LanguageManager::GetText("TEXT_NOT_BUILT_IN"), "");
    EXPECT_EQ(LanguageManager::Texts().size(), BuiltInKeyCount());

    // A later language does not restore English first.
    manager.ChangeLanguage("DEU");
    EXPECT_EQ(LanguageManager::GetText(GameText::TITLE_LEVEL), "Lv");
    EXPECT_EQ(LanguageManager::GetText(GameText::TITLE_PRICE), "Preis");
    // FormatInfo takes both its title and its pattern from the live table: "{0}: {1}" with "Preis"
    // and 5 gives "Preis: 5", where the English pattern has no separator.
    EXPECT_EQ(LanguageManager::FormatInfo(GameText::TITLE_PRICE, 5), "Preis: 5");
}

TEST_F(LanguageManagerTest, ChangeLanguageWithUnknownKeyChangesNothing) {
    manager.ChangeLanguage("THA");
    manager.ChangeLanguage("XXX");
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "THA");
    EXPECT_EQ(LanguageManager::GetText(GameText::TITLE_LEVEL), "Lv");
}

TEST_F(LanguageManagerTest, StartAppliesDefaultLanguageAndLaterLanguageOfSameKeyWins) {
    LanguageManager other;
    other.languageList.push_back(Language{"FRA", {{"TEXT_TITLE_PRICE", "Prix1"}}});
    other.languageList.push_back(Language{"FRA", {{"TEXT_TITLE_PRICE", "Prix2"}}});
    // Must be set before Start, which reads it to choose the language to apply.
    other.defaultLanguageKey = "FRA";
    other.Start();
    EXPECT_EQ(LanguageManager::GetText(GameText::TITLE_PRICE), "Prix2");
    // Starting again resets the table to English before applying.
    LanguageManager english;
    english.Start();
    EXPECT_EQ(LanguageManager::GetText(GameText::TITLE_PRICE), "Price");
}

TEST_F(LanguageManagerTest, AddNewLanguageCompletesTheListOnceAndKeepsExistingEntries) {
    manager.newLanguageKey = "THA";
    manager.AddNewLanguage();
    Language* thai = manager.GetLanguageFromList("THA");
    ASSERT_NE(thai, nullptr);
    // Two authored entries (one built-in key) plus every other built-in key.
    EXPECT_EQ(thai->dataList.size(), BuiltInKeyCount() + 1);
    EXPECT_EQ(thai->dataList[0].value, "Lv");
    // The two authored entries keep indexes 0 and 1, so the first appended one, at index 2, is the
    // first built-in key with its English text.
    EXPECT_EQ(thai->dataList[2].key, "TEXT_TITLE_INFO_DIALOG");
    EXPECT_EQ(thai->dataList[2].value, "Info");
    // A second run finds no key missing, so the list doesn't grow.
    manager.AddNewLanguage();
    EXPECT_EQ(manager.GetLanguageFromList("THA")->dataList.size(), BuiltInKeyCount() + 1);

    manager.newLanguageKey = "SPA";
    manager.AddNewLanguage();
    ASSERT_NE(manager.GetLanguageFromList("SPA"), nullptr);
    EXPECT_EQ(manager.GetLanguageFromList("SPA")->dataList.size(), BuiltInKeyCount());
}

TEST_F(LanguageManagerTest, ScreenTextsAreTranslatedLikeTheOthersAndFallBackToEnglish) {
    LanguageManager french;
    french.languageList.push_back(Language{
        "FRA", {{ScreenText::CLOSE, "Fermer"}, {ScreenText::FORMAT_OPEN_AMOUNT, "Ouvrir x{0}"}}});
    french.defaultLanguageKey = "FRA";
    french.Start();
    EXPECT_EQ(LanguageManager::GetText(ScreenText::CLOSE), "Fermer");
    EXPECT_EQ(LanguageManager::Format(ScreenText::FORMAT_OPEN_AMOUNT, {"10"}), "Ouvrir x10");
    EXPECT_EQ(LanguageManager::TextOrEnglish(ScreenText::SELL), "Sell"); // not translated
}

TEST_F(LanguageManagerTest, WithoutALiveManagerTheTableIsEmptyAndScreensReadEnglish) {
    {
        // The inner scope ends this manager's life before the checks below, while the fixture's
        // manager is still alive.
        LanguageManager french;
        french.languageList.push_back(Language{"FRA", {{ScreenText::CLOSE, "Fermer"}}});
        french.defaultLanguageKey = "FRA";
        french.Start();
        ASSERT_EQ(LanguageManager::GetText(ScreenText::CLOSE), "Fermer");
    }
    // The manager started last is gone, so nobody's table is read, not even the fixture's.
    EXPECT_TRUE(LanguageManager::Texts().empty());
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "");
    EXPECT_EQ(LanguageManager::GetText(ScreenText::CLOSE), "");
    EXPECT_EQ(LanguageManager::TextOrEnglish(ScreenText::CLOSE), "Close");
    EXPECT_EQ(LanguageManager::Format(ScreenText::FORMAT_WAVE, {"1", "3"}), "Wave 1/3");
    // A key that is not built in has no English text to fall back to either.
    EXPECT_EQ(LanguageManager::TextOrEnglish("TEXT_NOT_BUILT_IN"), "");
}

TEST_F(LanguageManagerTest, AddNewLanguageWithoutKeyWarns) {
    std::string warning;
    // SetSink hands back the sink it replaces. It is put back before the checks, since this one
    // refers to a local string that ends with the test.
    const auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            warning = line;
        }
    });
    manager.AddNewLanguage();
    Log::SetSink(previous);
    EXPECT_EQ(warning, "`New Language Key` is null or empty");
    EXPECT_EQ(manager.languageList.size(), 2u);
}

struct NumberCase {
    // Literals are rounded to float first: 3e10f is really 30000001024, which is why that number
    // is expected.
    float value;
    bool asPercent;
    const char* expected;
};

// Halves round away from zero, a value that rounds to zero loses its minus sign (-0.004 gives
// "0.00"), and zero decimals leave out the point.
TEST_F(LanguageManagerTest, FormatDecimalKeepsItsPlacesAndGroupsTheWholePart) {
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {100.0, 2, "100.00"},  {1234.5, 2, "1,234.50"}, {0.005, 2, "0.01"}, {-0.004, 2, "0.00"},
        {-12.345, 1, "-12.3"}, {33.333, 2, "33.33"},    {2.5, 0, "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageManager::FormatDecimal(c.value, c.decimals), c.expected) << c.value;
    }
}

// Percent multiplies by 100 before rounding: 0.125 becomes 12.5, then "13%". For 1e37f the product
// passes the largest float, hence "Infinity%".
TEST_F(LanguageManagerTest, FormatNumberGroupsThousandsAndRoundsHalvesAwayFromZero) {
    const NumberCase cases[] = {
        {1234567, false, "1,234,567"},
        {0.25f, true, "25%"},
        {999, false, "999"},
        {1000, false, "1,000"},
        {2.5f, false, "3"},
        {-2.5f, false, "-3"},
        {0.125f, true, "13%"},
        {-1234.4f, false, "-1,234"},
        {0, false, "0"},
        {0.05f, true, "5%"},
        // Beyond every integer type, and the non-numbers: printed, never undefined.
        {3e10f, false, "30,000,001,024"},
        {-1e19f, false, "-9,999,999,980,506,447,872"},
        {std::numeric_limits<float>::max(), false,
         "340,282,346,638,528,859,811,704,183,484,516,925,440"},
        {1e37f, true, "Infinity%"},
        {std::numeric_limits<float>::infinity(), false, "Infinity"},
        {-std::numeric_limits<float>::infinity(), false, "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), false, "NaN"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(LanguageManager::FormatNumber(c.value, c.asPercent), c.expected) << c.value;
    }
    EXPECT_EQ(LanguageManager::FormatNumber(1234567), "1,234,567");
    EXPECT_EQ(LanguageManager::FormatNumber(-1000), "-1,000");
    EXPECT_EQ(LanguageManager::FormatNumber(12, true), "1,200%");
    // The smallest int has no positive counterpart in int, so its digits can't come from a plain
    // negation.
    EXPECT_EQ(LanguageManager::FormatNumber(std::numeric_limits<int>::min()), "-2,147,483,648");
    // The product, 214748364700, doesn't fit in an int, and going through float would change its
    // last digits.
    EXPECT_EQ(LanguageManager::FormatNumber(std::numeric_limits<int>::max(), true),
              "214,748,364,700%");
}

// The plus is added for positive values only, as a negative number brings its own minus. Zero
// gives empty text, so a bonus can be appended without a check.
TEST_F(LanguageManagerTest, FormatBonusHasOneSignAndIsEmptyForZero) {
    EXPECT_EQ(LanguageManager::FormatBonus(0), "");
    EXPECT_EQ(LanguageManager::FormatBonus(15), "+15");
    EXPECT_EQ(LanguageManager::FormatBonus(-15), "-15");
    EXPECT_EQ(LanguageManager::FormatBonus(0.0f, true), "");
    EXPECT_EQ(LanguageManager::FormatBonus(-0.1f, true), "-10%");
    EXPECT_EQ(LanguageManager::FormatBonus(1500.0f), "+1,500");
}

TEST_F(LanguageManagerTest, FormatInfoAndAttributeFollowTheEnglishFormats) {
    EXPECT_EQ(LanguageManager::FormatInfo(GameText::TITLE_LEVEL, 5), "Level5");
    EXPECT_EQ(LanguageManager::FormatAttribute(GameText::TITLE_ATTRIBUTE_HP, 1200, 150),
              "Hp: 1,200+150");
    // A zero bonus adds nothing, not even "+0".
    EXPECT_EQ(LanguageManager::FormatAttribute(GameText::TITLE_ATTRIBUTE_HP, 1200, 0), "Hp: 1,200");
    EXPECT_EQ(
        LanguageManager::FormatAttribute(GameText::TITLE_ATTRIBUTE_CRIT_CHANCE, 0.05f, 0.0f, true),
        "Critical Chance: 5%");
}

TEST_F(LanguageManagerTest, ReplaceFormatReplacesEveryOccurrence) {
    EXPECT_EQ(LanguageManager::ReplaceFormat("n", "7", "{n} and {n}, not {m}"), "7 and 7, not {m}");
    // Without a value, the key serves twice: as the placeholder's name and as the text to look up.
    EXPECT_EQ(LanguageManager::ReplaceFormat(GameText::TITLE_LEVEL, "[{TEXT_TITLE_LEVEL}]"),
              "[Level]");
    EXPECT_EQ(LanguageManager::ReplaceFormatAsFormatBonus("b", 3, "x{b}"), "x+3");
    EXPECT_EQ(LanguageManager::ReplaceFormatAsFormatBonus("b", 0.0f, "x{b}"), "x");
}

// Arguments are not scanned again: filling {0} and then {1} in turn would give "b-b" here. A
// placeholder with no matching argument stays as written.
TEST_F(LanguageManagerTest, FillFormatDoesNotRefillPlaceholdersInArguments) {
    EXPECT_EQ(LanguageManager::FillFormat("{0}-{1}", {"{1}", "b"}), "{1}-b");
    EXPECT_EQ(LanguageManager::FillFormat("{2}{x}", {"a"}), "{2}{x}");
    // An index too long to count (2^64 would wrap to 0) is text, not argument 0.
    EXPECT_EQ(LanguageManager::FillFormat("{18446744073709551616}", {"a"}),
              "{18446744073709551616}");
}

} // namespace
} // namespace qelmo
