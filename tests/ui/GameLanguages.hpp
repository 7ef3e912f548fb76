// Starts the text table in one of the game's own languages, read from the game's pack
// (content/default/languages.json), so a screenshot shows the translation a player gets and
// the readability check sees whether it fits. Only the languages are read from that pack.
#pragma once

#include "texts/LanguageManager.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/vec2.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace qelmo::testing {

inline void StartInGameLanguage(LanguageManager& texts, const std::string& languageKey) {
    texts.languageList.clear();
    std::ifstream file(std::filesystem::path(QELMO_SOURCE_DIR) / "content/default/languages.json");
    const nlohmann::json pack = nlohmann::json::parse(file);
    for (const nlohmann::json& language : pack.at("languages")) {
        Language read{language.at("languageKey").get<std::string>(), {}};
        for (const nlohmann::json& entry : language.at("dataList")) {
            read.dataList.push_back(
                {entry.at("key").get<std::string>(), entry.at("value").get<std::string>()});
        }
        texts.languageList.push_back(std::move(read));
    }
    texts.defaultLanguageKey = languageKey;
    texts.Start();
    ASSERT_EQ(LanguageManager::CurrentLanguageKey(), languageKey);
}

/// The game's languages at every checked window size, for screenshot tests that loop.
inline const std::pair<const char*, glm::ivec2> kLanguagesAndSizes[] = {
    {"ENG", {1280, 720}}, {"ENG", {800, 600}}, {"ENG", {844, 390}}, {"ENG", {390, 844}},
    {"FRA", {1280, 720}}, {"FRA", {800, 600}}, {"FRA", {844, 390}}, {"FRA", {390, 844}}};

/// A picture's name: `what`, with the language after it when it is not English.
inline std::string ShotName(const std::string& what, const std::string& language) {
    return language == "ENG" ? what : what + "-" + language;
}

} // namespace qelmo::testing
