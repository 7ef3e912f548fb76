/*
 * Turns a pack directory into a game database: read the files, build the objects, resolve
 * references, check limits, then set up and warn. One report passes through all steps. The
 * database is handed over only if the files are complete and no error was recorded, but the
 * messages reach the caller either way.
 */
#include "content/ContentLoader.hpp"

#include "content/ContentBuilder.hpp"
#include "content/PackFiles.hpp"
#include "texts/LanguageManager.hpp"

namespace qelmo {

void ContentPack::ApplyLanguages(LanguageManager& manager) const {
    manager.languageList = languages;
    manager.defaultLanguageKey = defaultLanguageKey;
}

ContentPack LoadContentPack(const std::filesystem::path& directory) {
    ContentReport report;
    ContentPack pack;
    const PackFiles files = ReadPackFiles(directory, report);
    if (files.complete) {
        auto database = std::make_unique<GameDatabase>();
        ContentBuilder builder(*database, report);
        builder.Build(files);
        builder.ResolveReferences();
        builder.CheckLimits(files);
        if (!report.HasErrors()) {
            // Setup comes first because the warnings walk its indexes.
            database->Setup();
            builder.WarnAboutSetUpDatabase();
            pack.database = std::move(database);
            pack.languages = std::move(builder.languages);
            pack.defaultLanguageKey = std::move(builder.defaultLanguageKey);
        }
    }
    pack.errors = std::move(report.errors);
    pack.warnings = std::move(report.warnings);
    return pack;
}

} // namespace qelmo
