#include "app/cli/CampaignCommand.hpp"

#include "app/CommandLine.hpp"
#include "app/cli/CampaignPlayer.hpp"
#include "app/cli/SimRunner.hpp"
#include "app/cli/SimTeamList.hpp"
#include "app/cli/SkippedUpgradesCheck.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "definitions/Stamina.hpp"
#include "platform/DeviceClock.hpp"
#include "player/Player.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/GameInstance.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace qelmo::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kMinute = 60 * 1000;
constexpr std::int64_t kDay = 24 * 60 * kMinute;
// What a run costs the player besides the fight: picking the stage and the helper,
// the preparation panel and the result screen.
constexpr double kSecondsAroundAFight = 30;
// A stage not cleared after this many runs (attempts and farm runs) stops the campaign:
// the player is stuck.
constexpr int kRunsBeforeStuck = 60;
// A player of a few sessions a day plays them between 08:00 and 22:00, evenly spread.
constexpr std::int64_t kFirstSession = 8 * 60 * kMinute;
constexpr std::int64_t kLastSession = 22 * 60 * kMinute;

struct CampaignOptions {
    std::string content;
    std::string policy = "greedy";
    std::uint64_t seed = 1;
    int sessionsPerDay = 0;
    bool helpers = true;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "qelmo-cli: campaign: %s\n", message.c_str());
    return 1;
}

// The stages in the order they open: those open from the start, then what each clear
// unlocks, breadth first.
std::vector<const Stage*> StagesInPlayOrder(const GameDatabase& database) {
    std::vector<const Stage*> order;
    std::set<const BaseStage*> seen;
    std::vector<const BaseStage*> open(database.unlockStages.begin(), database.unlockStages.end());
    for (std::size_t next = 0; next < open.size(); ++next) {
        const BaseStage* stage = open[next];
        if (stage == nullptr || !seen.insert(stage).second) {
            continue;
        }
        if (const auto* playable = dynamic_cast<const Stage*>(stage)) {
            order.push_back(playable);
        }
        open.insert(open.end(), stage->unlockStages.begin(), stage->unlockStages.end());
    }
    return order;
}

// The account's time: play, the waits for stamina and the points recovery gives, all from
// the stamina rules and the frozen service clock.
class CampaignClock {
public:
    CampaignClock(SimRunner& sim, const GameDatabase& database, int sessionsPerDay)
        : sim_(sim), database_(database), sessionsPerDay_(sessionsPerDay) {}

    void Play(double seconds) {
        playSeconds_ += seconds;
        sim_.Clock().Advance(static_cast<std::int64_t>(std::llround(seconds * 1000)));
    }

    /// Waits, as the player would, until the stored stamina with its recovery covers
    /// `cost`; false when it never can (the cost is above the cap).
    bool WaitFor(int cost) {
        const PlayerStamina stored = StoredStamina();
        const std::int64_t period = Period();
        const int cap = StaminaCap();
        if (stored.amount >= cost) {
            return true;
        }
        if (cost > cap || period <= 0) {
            return false;
        }
        const std::int64_t now = sim_.Clock().LocalMilliseconds();
        std::int64_t readyAt = stored.recoveredTime + (cost - stored.amount) * period;
        if (sessionsPerDay_ > 0) {
            readyAt = NextSessionFrom(readyAt);
        }
        if (readyAt > now) {
            waitingMilliseconds_ += readyAt - now;
            sim_.Clock().Advance(readyAt - now);
        }
        return true;
    }

    /// Counts the points lost at the cap since the last run ended; called right before a
    /// start, when the service applies the recovery.
    void CountWasteBeforeStart() {
        const std::int64_t period = Period();
        if (period <= 0 || !lastStored_) {
            return;
        }
        const std::int64_t now = sim_.Clock().LocalMilliseconds();
        const int cap = StaminaCap();
        if (lastStored_->amount >= cap) {
            // A full balance does not recover: all that time recovered nothing.
            wasted_ += (now - lastEndedAt_) / period;
        } else {
            const std::int64_t due =
                lastStored_->amount + (now - lastStored_->recoveredTime) / period;
            wasted_ += std::max<std::int64_t>(0, due - cap);
        }
    }

    /// Notes the balance a run (or the sign-up, which starts the account's time) left
    /// behind.
    void NoteRunEnded() {
        if (!lastStored_) {
            startedAt_ = sim_.Clock().LocalMilliseconds();
        }
        lastStored_ = StoredStamina();
        lastEndedAt_ = sim_.Clock().LocalMilliseconds();
    }

    double PlayMinutes() const { return playSeconds_ / 60; }
    double WaitingMinutes() const { return static_cast<double>(waitingMilliseconds_) / kMinute; }
    double ElapsedHours() const {
        return static_cast<double>(sim_.Clock().LocalMilliseconds() - startedAt_) / (60 * kMinute);
    }
    /// Every point the elapsed time could have recovered.
    std::int64_t RecoverablePoints() const {
        const std::int64_t period = Period();
        return period > 0 ? (sim_.Clock().LocalMilliseconds() - startedAt_) / period : 0;
    }
    /// The points lost at the cap.
    std::int64_t WastedPoints() const { return wasted_; }

    PlayerStamina StoredStamina() const {
        PlayerStamina stamina;
        sim_.Service().GetStaminaList([&](const StaminaListResult& result) {
            for (const PlayerStamina& record : result.list) {
                if (record.dataId == database_.stageStamina.id) {
                    stamina = record;
                }
            }
        });
        return stamina;
    }

    int StaminaCap() const {
        const auto player = Player::CurrentPlayer();
        return database_.stageStamina.maxAmountTable.Calculate(player ? player->Level() : 1,
                                                               database_.playerMaxLevel);
    }

private:
    std::int64_t Period() const {
        const Stamina& table = database_.stageStamina;
        return UnitMilliseconds(table.recoverUnit) * table.recoverDuration;
    }

    // The first session start at or after `time`.
    std::int64_t NextSessionFrom(std::int64_t time) const {
        const std::int64_t day = time / kDay * kDay;
        const std::int64_t gap =
            sessionsPerDay_ > 1 ? (kLastSession - kFirstSession) / (sessionsPerDay_ - 1) : 0;
        for (int session = 0; session < sessionsPerDay_; ++session) {
            const std::int64_t start = day + kFirstSession + session * gap;
            if (start >= time) {
                return start;
            }
        }
        return day + kDay + kFirstSession;
    }

    SimRunner& sim_;
    const GameDatabase& database_;
    const int sessionsPerDay_;
    std::int64_t startedAt_ = 0;
    double playSeconds_ = 0;
    std::int64_t waitingMilliseconds_ = 0;
    std::int64_t wasted_ = 0;
    std::optional<PlayerStamina> lastStored_;
    std::int64_t lastEndedAt_ = 0;
};

int Balance(const std::shared_ptr<PlayerCurrency>& balance) {
    return balance ? balance->amount : 0;
}

double Rounded(double value) {
    return std::round(value * 10) / 10;
}

class Campaign {
public:
    Campaign(const CampaignOptions& options, GameDatabase& database,
             const std::filesystem::path& directory)
        : options_(options), database_(database), sim_(Settings(options), database, directory),
          clock_(sim_, database, options.sessionsPerDay), player_(sim_.Service(), database) {}

    /// Plays the whole campaign; its summary (without the checks after it) goes to
    /// `summary`.
    std::optional<std::string> Play(Json& summary) {
        // A player of a few sessions a day starts with the first of them.
        if (options_.sessionsPerDay > 0) {
            sim_.Clock().Advance(kFirstSession);
        }
        if (auto problem = sim_.SignIn()) {
            return problem;
        }
        clock_.NoteRunEnded();
        const std::vector<const Stage*> stages = StagesInPlayOrder(database_);
        bool finished = true;
        for (std::size_t index = 0; index < stages.size() && finished; ++index) {
            const Stage* farm = index > 0 ? stages[index - 1] : nullptr;
            if (auto problem = ClearStage(*stages[index], farm, finished)) {
                return problem;
            }
        }
        const std::int64_t wasted = clock_.WastedPoints();
        const std::int64_t recoverable = clock_.RecoverablePoints();
        summary = Json{
            {"summary", true},
            {"seed", options_.seed},
            {"finished", finished},
            {"stagesCleared", stagesCleared_},
            {"runs", runs_},
            {"losses", losses_},
            {"playMinutes", Rounded(clock_.PlayMinutes())},
            {"waitingMinutes", Rounded(clock_.WaitingMinutes())},
            {"realHours", Rounded(clock_.ElapsedHours())},
            {"staminaRecoverable", recoverable},
            {"staminaWasted", wasted},
            {"wastedShare", recoverable > 0 ? Rounded(100.0 * wasted / recoverable) / 100 : 0.0},
            {"gold", Balance(PlayerCurrency::SoftCurrency())},
            {"gems", Balance(PlayerCurrency::HardCurrency())}};
        return std::nullopt;
    }

    /// The team and helper the player brought to the first stage of each chapter reached.
    const std::vector<ChapterArrival>& Arrivals() const { return arrivals_; }

private:
    static SimSettings Settings(const CampaignOptions& options) {
        SimSettings settings;
        settings.seed = options.seed;
        settings.ownTeam = true;
        return settings;
    }

    // Attempts the stage until it is won, with a farm run of the stage before after every
    // loss; `cleared` turns false when the player is stuck.
    std::optional<std::string> ClearStage(const Stage& stage, const Stage* farm, bool& cleared) {
        int attempts = 0;
        int farmRuns = 0;
        while (attempts + farmRuns < kRunsBeforeStuck) {
            ++attempts;
            bool won = false;
            if (auto problem = RunOnce(stage, won, attempts == 1)) {
                return problem;
            }
            if (won) {
                ++stagesCleared_;
                PrintStage(stage, attempts, farmRuns);
                return std::nullopt;
            }
            if (farm != nullptr) {
                ++farmRuns;
                if (auto problem = RunOnce(*farm, won)) {
                    return problem;
                }
            }
        }
        cleared = false;
        return std::nullopt;
    }

    // `arriving`: the stage's first attempt, where a new chapter's arrival is noted.
    std::optional<std::string> RunOnce(const Stage& stage, bool& won, bool arriving = false) {
        if (auto problem = player_.Upgrade()) {
            return problem;
        }
        if (!clock_.WaitFor(stage.requireStamina)) {
            return "stage " + stage.Id() + " costs more stamina than the cap";
        }
        // The helper list follows the player's level.
        const std::optional<SimTeamEntry> helper =
            options_.helpers ? player_.ChooseHelper() : std::nullopt;
        sim_.SetHelper(helper);
        helper_ = helper;
        if (arriving && (arrivals_.empty() || arrivals_.back().chapter != ChapterOf(stage))) {
            arrivals_.push_back({ChapterOf(stage), player_.TeamAsSimTeam(), helper});
        }
        clock_.CountWasteBeforeStart();
        std::string out;
        if (auto problem = sim_.Run(runs_, stage, out)) {
            return problem;
        }
        ++runs_;
        const SimRunOutcome& outcome = sim_.LastRun();
        clock_.Play(outcome.gameSeconds + kSecondsAroundAFight);
        clock_.NoteRunEnded();
        losses_ += outcome.won ? 0 : 1;
        won = outcome.won;
        return std::nullopt;
    }

    void PrintStage(const Stage& stage, int attempts, int farmRuns) {
        Json levels = Json::array();
        for (const auto& hero : player_.Team()) {
            levels.push_back(hero->Level());
        }
        const auto player = Player::CurrentPlayer();
        std::printf("%s\n",
                    Json{{"stage", stage.stageNumber},
                         {"id", stage.Id()},
                         {"runsToFirstClear", attempts + farmRuns},
                         {"attempts", attempts},
                         {"farmRuns", farmRuns},
                         {"turns", sim_.LastRun().turns},
                         {"cumulativeRuns", runs_},
                         {"playMinutes", Rounded(clock_.PlayMinutes())},
                         {"waitingMinutes", Rounded(clock_.WaitingMinutes())},
                         {"playerLevel", player ? player->Level() : 0},
                         {"teamLevels", levels},
                         {"team", SimTeamText(player_.TeamAsSimTeam())},
                         {"helper", helper_ ? Json(SimTeamText({*helper_})) : Json(nullptr)},
                         {"gold", Balance(PlayerCurrency::SoftCurrency())},
                         {"gems", Balance(PlayerCurrency::HardCurrency())}}
                        .dump()
                        .c_str());
        std::fflush(stdout);
    }

    const CampaignOptions options_;
    GameDatabase& database_;
    SimRunner sim_;
    CampaignClock clock_;
    CampaignPlayer player_;
    std::vector<ChapterArrival> arrivals_;
    // The helper of the last run.
    std::optional<SimTeamEntry> helper_;
    int runs_ = 0;
    int losses_ = 0;
    int stagesCleared_ = 0;
};

// The campaign, then the check of its chapter arrivals (each with a sim of its own, once the
// campaign's is gone: one client state at a time), then the summary line.
int PlayAndCheck(const CampaignOptions& options, GameDatabase& database,
                 const std::filesystem::path& directory) {
    Json summary;
    std::vector<ChapterArrival> arrivals;
    {
        std::filesystem::create_directories(directory / "campaign");
        Campaign campaign(options, database, directory / "campaign");
        if (auto problem = campaign.Play(summary)) {
            return Fail(*problem);
        }
        arrivals = campaign.Arrivals();
    }
    SkippedUpgradesCheck check(database, options.seed, directory);
    if (auto problem = check.Run(arrivals, StagesInPlayOrder(database))) {
        return Fail("skipped-upgrades check: " + *problem);
    }
    summary["skippedUpgradesWinRate"] = check.HighestWinRate();
    std::printf("%s\n", summary.dump().c_str());
    return 0;
}

bool ParseWhole(std::string_view text, std::uint64_t& value) {
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

int RunCampaignCommand(std::span<const std::string_view> arguments) {
    CampaignOptions options;
    std::optional<std::string> seed;
    std::optional<std::string> sessions;
    bool noHelpers = false;
    const auto app = MakeCommandLine("Plays a fresh account through the whole game with the "
                                     "real service and fights; one JSON line per stage, then "
                                     "a summary line.",
                                     "qelmo-cli campaign");
    app->add_option("--content", options.content, "the content pack's directory");
    app->add_option("--seed", seed, "the seed of the account's fights and rewards");
    app->add_option("--policy", options.policy, "how the player upgrades: greedy (the only one)");
    app->add_option("--sessions", sessions,
                    "sessions a day between 08:00 and 22:00 (default 0: plays straight "
                    "through, waiting only for stamina)");
    app->add_flag("--no-helpers", noHelpers, "fight without the helpers the service offers");
    if (auto code = ParseCommandLine(*app, arguments, "qelmo-cli: campaign: ")) {
        return *code;
    }
    if (options.content.empty()) {
        return Fail("usage: qelmo-cli campaign --content DIR [--seed N] [--policy greedy] "
                    "[--sessions N] [--no-helpers]");
    }
    if (options.policy != "greedy") {
        return Fail("unknown policy '" + options.policy + "' (greedy is the only one)");
    }
    if (seed && !ParseWhole(*seed, options.seed)) {
        return Fail("bad seed '" + *seed + "'");
    }
    std::uint64_t sessionCount = 0;
    if (sessions && (!ParseWhole(*sessions, sessionCount) || sessionCount > 24)) {
        return Fail("bad session count '" + *sessions + "' (0 to 24)");
    }
    options.sessionsPerDay = static_cast<int>(sessionCount);
    options.helpers = !noHelpers;
    ContentPack pack = LoadContentPack(options.content);
    if (!pack.Ok()) {
        return Fail("content " + options.content + " has errors");
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qelmo-campaign-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return Fail("no temporary directory for the account's store");
    }
    const std::filesystem::path directory = pattern;
    const int code = PlayAndCheck(options, *pack.database, directory);
    std::filesystem::remove_all(directory);
    return code;
}

} // namespace qelmo::cli
