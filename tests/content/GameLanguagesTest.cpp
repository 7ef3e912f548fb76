// The game's own pack must translate every built-in text: a key missing from a language
// leaves that label in English (or, for a language switched to after another, in the
// previous language). This one check reads content/default, since what it checks is the
// game's own pack and nothing else.
#include "content/ContentLoader.hpp"
#include "texts/DefaultLocale.hpp"
#include "texts/BlankText.hpp"
#include "texts/ScreenLocale.hpp"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace qelmo {
namespace {

// The placeholders a text fills ("{0}", "{1}", ...).
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), placeholder);
         at != std::sregex_iterator(); ++at) {
        found.insert(at->str());
    }
    return found;
}

TEST(GameLanguages, EnglishAndFrenchListEveryBuiltInKeyWithTheSamePlaceholders) {
    const ContentPack pack =
        LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "content/default");
    std::map<std::string, std::map<std::string, std::string>> textsByLanguage;
    for (const Language& language : pack.languages) {
        for (const LanguageData& entry : language.dataList) {
            textsByLanguage[language.languageKey][entry.key] = entry.value;
        }
    }
    std::vector<DefaultLocale::Entry> builtIn = DefaultLocale::Texts();
    builtIn.insert(builtIn.end(), ScreenLocale::Texts().begin(), ScreenLocale::Texts().end());
    for (const char* languageKey : {"ENG", "FRA"}) {
        const auto& texts = textsByLanguage[languageKey];
        for (const auto& [key, english] : builtIn) {
            SCOPED_TRACE(std::string(languageKey) + " " + key);
            const auto found = texts.find(key);
            ASSERT_NE(found, texts.end());
            EXPECT_FALSE(IsBlankText(found->second));
            EXPECT_EQ(Placeholders(found->second), Placeholders(english));
        }
    }
}

} // namespace
} // namespace qelmo
