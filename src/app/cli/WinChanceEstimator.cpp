/*
 * Works out the odds for one question at a time, a slice of fights per call. Ask stores the
 * question and resets the estimate; Step makes the runner when there is none, fights on and adds
 * the outcomes to estimate_. The runner and its folder are kept from question to question, until a
 * failure or the destructor drops both.
 */
#include "app/cli/WinChanceEstimator.hpp"

#include "app/cli/CachedTeam.hpp"
#include "platform/Log.hpp"

#include <cstdlib>
#include <exception>
#include <string>
#include <system_error>

namespace qelmo::cli {

WinChanceEstimator::WinChanceEstimator(GameDatabase& database, WinChanceSettings settings)
    : database_(database), settings_(settings) {}

WinChanceEstimator::~WinChanceEstimator() {
    DropRunner();
}

WinChanceEstimator::Question WinChanceEstimator::QuestionOf(const Stage& stage,
                                                            const Player* helper) const {
    Question question;
    question.stage = &stage;
    question.team = CachedTeam();
    // The fight starts only with a character in the first slot.
    if (question.team.empty() || question.team.front().id.empty()) {
        // An empty team marks a question without a fight: Ask sets its runs to 0, so Step returns
        // before it would make a runner.
        question.team.clear();
        return question;
    }
    question.helper = HelperEntry(helper, database_);
    return question;
}

void WinChanceEstimator::Ask(const Stage& stage, const Player* helper) {
    Question question = QuestionOf(stage, helper);
    // Asking the same question again keeps the fights already counted, and also keeps a failure.
    // Stages are compared by address, and Step reads through that pointer later, so the stage must
    // outlive the question.
    if (question_ && *question_ == question) {
        return;
    }
    question_ = std::move(question);
    estimate_ = {};
    estimate_.runs = question_->team.empty() ? 0 : settings_.runs;
    // Without a runner nothing is lost here: PrepareRunner takes team and helper from question_
    // when it makes one.
    if (runner_) {
        runner_->SetTeam(question_->team);
        runner_->SetHelper(question_->helper);
    }
}

void WinChanceEstimator::Step() {
    if (!question_ || estimate_.failed || estimate_.done >= estimate_.runs) {
        return;
    }
    if (auto problem = PrepareRunner()) {
        Fail(*problem);
        return;
    }
    // Taken after PrepareRunner, so the set-up does not eat into the slice. The time is checked
    // only between fights: with a slice of 4 ms and fights of 1.5 ms, the third starts at 3 ms and
    // ends the step at 4.5 ms.
    const auto end = std::chrono::steady_clock::now() + settings_.slice;
    std::string lines; // the summary lines, unread: the outcome says it all
    do {
        // The count of finished fights is the run index, so each question begins again at run 0
        // and uses the same seeds.
        if (auto problem = runner_->Run(estimate_.done, *question_->stage, lines)) {
            Fail(*problem);
            return;
        }
        lines.clear();
        const SimRunOutcome& outcome = runner_->LastRun();
        estimate_.wins += outcome.won ? 1 : 0;
        estimate_.stars += outcome.rating;
        ++estimate_.done;
    } while (estimate_.done < estimate_.runs && std::chrono::steady_clock::now() < end);
}

std::optional<std::string> WinChanceEstimator::PrepareRunner() {
    if (runner_) {
        return std::nullopt;
    }
    std::error_code ignored;
    const std::filesystem::path base =
        settings_.scratch.empty() ? std::filesystem::temp_directory_path() : settings_.scratch;
    std::filesystem::create_directories(base, ignored);
    std::string pattern = (base / "qelmo-odds-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return "no temporary directory for the throw-away store";
    }
    // Set before the runner is made, so that DropRunner can remove the folder if the constructor
    // throws or the sign-in fails.
    directory_ = pattern;
    SimSettings settings;
    settings.team = question_->team;
    settings.helper = question_->helper;
    settings.seed = settings_.seed;
    settings.besideClient = true;
    try {
        runner_ = std::make_unique<SimRunner>(settings, database_, directory_);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return runner_->SignIn();
}

void WinChanceEstimator::Fail(const std::string& problem) {
    Log::Warning("The win chance could not be worked out: " + problem);
    estimate_.failed = true;
    // The next question starts on a fresh store.
    DropRunner();
}

void WinChanceEstimator::DropRunner() {
    // The runner goes before the folder because its store lives there. Clearing the path
    // afterwards makes a second call do nothing.
    runner_.reset();
    if (!directory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
        directory_.clear();
    }
}

} // namespace qelmo::cli
