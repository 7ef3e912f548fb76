/*
 * Measures how well a team recorded on arrival at one chapter does in the following one. Run pairs
 * neighbouring arrivals, and FightChapter gives each pair its own SimRunner, signs it in and
 * fights the matching stages kRuns times each. Each stage fought to the end prints one JSON line
 * and may raise highest_, which gathers over all pairs. The first error text ends the whole check.
 */
#include "app/cli/SkippedUpgradesCheck.hpp"

#include "app/cli/SimTeamList.hpp"
#include "definitions/Stage.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace qelmo::cli {

namespace {
using Json = nlohmann::ordered_json;
} // namespace

std::string ChapterOf(const Stage& stage) {
    return stage.stageNumber.substr(0, stage.stageNumber.find('-'));
}

SkippedUpgradesCheck::SkippedUpgradesCheck(GameDatabase& database, std::uint64_t seed,
                                           std::filesystem::path directory)
    : database_(database), seed_(seed), directory_(std::move(directory)) {}

std::optional<std::string> SkippedUpgradesCheck::Run(const std::vector<ChapterArrival>& arrivals,
                                                     const std::vector<const Stage*>& stages) {
    // Starts at 1 because each chapter needs an arrival before it: with arrivals at 1, 2 and 3,
    // the team of 1 fights chapter 2 and the team of 2 fights chapter 3. Fewer than two arrivals
    // fight nothing and count as success. `next` also numbers the store folder, which keeps the
    // folders distinct.
    for (std::size_t next = 1; next < arrivals.size(); ++next) {
        if (auto problem = FightChapter(arrivals[next - 1], arrivals[next].chapter, stages,
                                        static_cast<int>(next))) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string>
SkippedUpgradesCheck::FightChapter(const ChapterArrival& skipped, const std::string& chapter,
                                   const std::vector<const Stage*>& stages, int index) {
    SimSettings settings;
    settings.team = skipped.team;
    settings.helper = skipped.helper;
    settings.seed = seed_;
    // Each chapter's sim keeps a store of its own, so nothing of one check reaches the next.
    const std::filesystem::path store = directory_ / ("skipped-" + std::to_string(index));
    std::filesystem::create_directories(store);
    // `store` is declared before the runner and so destroyed after it, as SimRunner requires of
    // its directory.
    SimRunner sim(settings, database_, store);
    if (auto problem = sim.SignIn()) {
        return problem;
    }
    for (const Stage* stage : stages) {
        if (ChapterOf(*stage) != chapter) {
            continue;
        }
        // One runner serves all stages of the chapter and its win count keeps growing, so the
        // stage's own wins are the difference. With 130 before and 225 after, the stage has 95
        // wins and a rate of 0.95.
        const int winsBefore = sim.Wins();
        std::string out;
        // Every stage's runs are seeded from the same seed, so `qelmo-cli sim` with the
        // line's team, helper and seed fights them again.
        for (int run = 0; run < kRuns; ++run) {
            if (auto problem = sim.Run(run, *stage, out)) {
                return problem;
            }
            out.clear();
        }
        // The cast comes before the division; in whole numbers any count below kRuns would give 0.
        const double winRate = static_cast<double>(sim.Wins() - winsBefore) / kRuns;
        highest_ = std::max(highest_, winRate);
        std::printf("%s\n", Json{{"check", "skippedUpgrades"},
                                 {"stage", stage->stageNumber},
                                 {"id", stage->Id()},
                                 {"chapterSkipped", skipped.chapter},
                                 {"team", SimTeamText(skipped.team)},
                                 {"helper", skipped.helper ? Json(SimTeamText({*skipped.helper}))
                                                           : Json(nullptr)},
                                 {"runs", kRuns},
                                 {"winRate", winRate}}
                                .dump()
                                .c_str());
        // Pushes the line out at once, since a piped stdout is buffered and a chapter's fights can
        // take long.
        std::fflush(stdout);
    }
    return std::nullopt;
}

} // namespace qelmo::cli
