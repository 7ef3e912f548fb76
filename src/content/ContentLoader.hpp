// Loads a content pack (a directory holding database.json and the files it includes) into a
// game database. This is the only way content gets into the game, qelmo-cli and the tests.
// The format is a public interface; docs/content-format.md describes it.
#pragma once

#include "content/ContentMessage.hpp"
#include "definitions/GameDatabase.hpp"
#include "texts/Language.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qelmo {

class LanguageManager;

struct ContentPack {
    /// The loaded database, already `Setup` (running `Setup` again rebuilds the same
    /// indexes). Null when the pack has errors: a half-loaded pack is never handed out.
    std::unique_ptr<GameDatabase> database;
    /// The pack's authored languages, for the language manager.
    std::vector<Language> languages;
    std::string defaultLanguageKey = "ENG";
    std::vector<ContentMessage> errors;
    std::vector<ContentMessage> warnings;

    bool Ok() const { return database != nullptr; }
    /// Hands the languages and the default language key to `manager` (before its start-up).
    void ApplyLanguages(LanguageManager& manager) const;
};

/// Loads the pack in `directory`. Every error and warning is also written to the log.
ContentPack LoadContentPack(const std::filesystem::path& directory);

} // namespace qelmo
