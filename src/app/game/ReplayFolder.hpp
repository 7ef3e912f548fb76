// The last fights the player fought, kept as replay files in the data directory's
// `replays` folder: one file per fight, named after the moment it ended, the oldest dropped
// past twenty. Each file is written whole or not at all (a sibling file made durable, then
// renamed over), and no link is followed: the folder, the file and its sibling are refused
// when they are links, as the preferences are.
#pragma once

#include "battle/BattleReplay.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qelmo {

class ReplayFolder {
public:
    static constexpr std::size_t kKept = 20;

    explicit ReplayFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Keeps `replay` as the fight that ended at `endedMs` (service-clock milliseconds); an
    /// error text when it could not be written (nothing is left half written).
    std::optional<std::string> Keep(const BattleReplay& replay, std::int64_t endedMs) const;
    /// The kept files, newest first.
    std::vector<std::filesystem::path> List() const;
    /// Copies the kept `file` to `destination` (a file, or a folder to put it in), written
    /// whole like a kept one; an error text when it could not be.
    std::optional<std::string> Export(const std::filesystem::path& file,
                                      const std::filesystem::path& destination) const;
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace qelmo
