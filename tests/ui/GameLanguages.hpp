// Starts the text table in one of the game's own languages, read from the game's pack
// (content/default/languages.json), so a screenshot shows the translation a player gets and
// the readability check sees whether it fits. Only the languages are read from that pack.
#pragma once

#include "texts/LanguageManager.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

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

} // namespace qelmo::testing
