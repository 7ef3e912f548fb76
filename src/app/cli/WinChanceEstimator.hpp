// The preparation panel's odds, worked out by the sim's own fights (`SimRunner`, the engine
// of `qelmo-cli sim`) beside the game: the same team, helper, stage and automatic play, on a
// throw-away store of the sim's own, with seeds of its own. Nothing of the player's is read
// but the cached team; the player's store, caches and random sources are never touched.
// The fights run a slice at a time, on the game's one thread, so a browser page keeps going.
#pragma once

#include "app/cli/SimRunner.hpp"
#include "ui/IWinChanceSource.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelmo {
class GameDatabase;
} // namespace qelmo

namespace qelmo::cli {

struct WinChanceSettings {
    /// Fights per question; run i is seeded with seed + i, as `qelmo-cli sim --seed` does.
    int runs = 200;
    std::uint64_t seed = 1;
    /// Each slice fights on while its time lasts (at least one fight).
    std::chrono::microseconds slice{4000};
    /// Where the throw-away stores are made (a folder of their own each); empty: the system's
    /// temporary folder.
    std::filesystem::path scratch;
};

class WinChanceEstimator : public IWinChanceSource {
public:
    /// `database` must outlive the estimator.
    explicit WinChanceEstimator(GameDatabase& database, WinChanceSettings settings = {});
    ~WinChanceEstimator() override;
    WinChanceEstimator(const WinChanceEstimator&) = delete;
    WinChanceEstimator& operator=(const WinChanceEstimator&) = delete;

    void Ask(const Stage& stage, const Player* helper) override;
    void Step() override;
    const WinChanceEstimate& Estimate() const override { return estimate_; }

private:
    struct Question {
        const Stage* stage = nullptr;
        std::vector<SimTeamEntry> team;
        std::optional<SimTeamEntry> helper;

        bool operator==(const Question&) const = default;
    };

    /// The question about the cached selected formation; its team is empty when the first
    /// slot holds nobody.
    Question QuestionOf(const Stage& stage, const Player* helper) const;
    /// The sim's runner, made at the first question; an error text when it cannot be.
    std::optional<std::string> PrepareRunner();
    /// Gives up on the question: the panel shows no odds for it.
    void Fail(const std::string& problem);
    void DropRunner();

    GameDatabase& database_;
    const WinChanceSettings settings_;
    std::filesystem::path directory_;
    std::unique_ptr<SimRunner> runner_;
    std::optional<Question> question_;
    WinChanceEstimate estimate_;
};

} // namespace qelmo::cli
