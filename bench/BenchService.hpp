// What the benchmarks that act through the game service start from: the starter pack and a
// real SQLite game service over a fresh store and preferences file, in a directory of the
// process's own that is removed at the end.
#pragma once

#include "content/ContentLoader.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "service/SQLiteGameService.hpp"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace qelmo {

class BenchService {
public:
    /// `name` tells the directory apart from other benchmarks' while both run.
    explicit BenchService(const std::string& name)
        : directory_(std::filesystem::temp_directory_path() /
                     (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        pack_ = LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests" / "packs" /
                                "starter");
        preferences_ = std::make_unique<PreferencesStore>((directory_ / "prefs.json").string());
        SQLiteGameServiceSettings settings;
        settings.dbPath = StorePath();
        service_ =
            std::make_unique<SQLiteGameService>(*pack_.database, *preferences_, clock_, settings);
    }
    ~BenchService() {
        service_.reset();
        std::filesystem::remove_all(directory_);
    }
    BenchService(const BenchService&) = delete;
    BenchService& operator=(const BenchService&) = delete;

    SQLiteGameService& Service() { return *service_; }
    GameDatabase& Database() { return *pack_.database; }
    std::string StorePath() const { return (directory_ / "store.sqlite3").string(); }

private:
    std::filesystem::path directory_;
    ContentPack pack_;
    DeviceClock clock_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<SQLiteGameService> service_;
};

} // namespace qelmo
