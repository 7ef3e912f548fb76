// The game's kept fights as the replay list shows them (ui/IReplayShelf.hpp): read from the
// data directory's replays folder, newest first. Playing one starts the program again beside
// the game, on the kept file (`qelmo --replay`, a window of its own, a store of its own);
// exporting one copies it into the data directory's `exports` folder, written whole and never
// through a link.
#pragma once

#include "ui/IReplayShelf.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace qelmo {

class GameDatabase;
class ReplayFolder;

struct ReplayShelfSettings {
    /// The content directory the replays are played on.
    std::filesystem::path content;
    /// Where exports go.
    std::filesystem::path exports;
    /// Whether a fight can be opened in a window of its own (a desktop program with a window).
    bool canPlay = false;
};

class ReplayShelf : public IReplayShelf {
public:
    /// `folder` and `database` must outlive the shelf.
    ReplayShelf(const ReplayFolder& folder, const GameDatabase& database,
                ReplayShelfSettings settings);

    std::vector<KeptFight> List() const override;
    bool CanPlay() const override { return settings_.canPlay; }
    std::string Play(std::size_t index) override;
    std::string Export(std::size_t index) override;

private:
    const ReplayFolder& folder_;
    const GameDatabase& database_;
    ReplayShelfSettings settings_;
    /// The files of the last List, in its order.
    mutable std::vector<std::filesystem::path> files_;
};

} // namespace qelmo
