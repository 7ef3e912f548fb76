// Whether a chapter's rewards are needed: the team (and helper) a player brought to one
// chapter, without anything that chapter gave, fights every stage of the next chapter through
// the sim. A chapter that such a team wins almost every time asks nothing of the one before.
#pragma once

#include "app/cli/SimRunner.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qelmo {
class GameDatabase;
class Stage;
} // namespace qelmo

namespace qelmo::cli {

/// The team the player brought to the first stage of a chapter, before its first fight.
struct ChapterArrival {
    std::string chapter;
    std::vector<SimTeamEntry> team;
    std::optional<SimTeamEntry> helper;
};

/// The part of a stage number before its '-' ("2" of "2-7"); the whole number without one.
std::string ChapterOf(const Stage& stage);

class SkippedUpgradesCheck {
public:
    /// Fights per stage.
    static constexpr int kRuns = 100;

    SkippedUpgradesCheck(GameDatabase& database, std::uint64_t seed,
                         std::filesystem::path directory);

    /// Fights every stage of each chapter after the first with the arrival of the chapter
    /// before it, printing one line per stage; an error text when the sim refused a run.
    std::optional<std::string> Run(const std::vector<ChapterArrival>& arrivals,
                                   const std::vector<const Stage*>& stages);
    /// The highest win rate of the stages fought (0 when none was).
    double HighestWinRate() const { return highest_; }

private:
    std::optional<std::string> FightChapter(const ChapterArrival& skipped,
                                            const std::string& chapter,
                                            const std::vector<const Stage*>& stages, int index);

    GameDatabase& database_;
    const std::uint64_t seed_;
    const std::filesystem::path directory_;
    double highest_ = 0;
};

} // namespace qelmo::cli
