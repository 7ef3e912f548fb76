#include "app/cli/SimRunner.hpp"

#include "app/cli/BattleLogLines.hpp"
#include "app/cli/CachedTeam.hpp"
#include "app/cli/ReplayChoices.hpp"

#include "battle/BattleObserver.hpp"
#include "battle/BattleScreens.hpp"
#include "battle/scene/BaseGamePlayManager.hpp"
#include "battle/scene/BattleScene.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "battle/scene/UnitName.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "service/BaseGameService.hpp"
#include "service/GameServiceResult.hpp"
#include "service/PasswordHash.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "shell/IMessageDialog.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace qelmo::cli {

namespace {

using Json = nlohmann::ordered_json;

// A fight that has not ended after this many turns cannot end (neither side can hurt the
// other): it is stopped and counts as lost.
constexpr int kMaxTurns = 10000;
// Each run moves the frozen service clock on by a day, so stamina is always full again.
constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;
// Where nobody watches, physics carries nothing a fight needs: walks and flights are timed
// and their bodies stay put until their ends, so it may step as seldom as the clock jumps.
constexpr float kPhysicsStep = 10.0f;
// The clock may jump this far at once when nothing is due sooner.
constexpr double kLongestJump = 10.0;
// A run whose frames stop moving the clock forward (nothing due, nothing timed) is stuck.
constexpr long long kMaxFramesPerRun = 1000000;
// The service clock starts at 2026-01-01 on the year-one millisecond scale.
constexpr std::int64_t kStartTime = 63902908800000;

// Only warnings and errors reach stderr: a thousand runs would bury them in info lines.
Log::Sink InstallSink() {
    return Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) {
            return;
        }
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
}

// The sim's caches and quiet log while it runs beside another client; nothing otherwise,
// since the sim then owns both for its whole life. Beside a client, warnings and errors go on
// to the client's own log.
class BesideScope {
public:
    BesideScope(bool beside, ClientState& state) {
        if (beside) {
            activation_.emplace(state);
            previousSink_ = Log::SetSink({});
            Log::SetSink([this](LogLevel level, std::string_view line) {
                if (level == LogLevel::Info) {
                    return;
                }
                if (previousSink_) {
                    previousSink_(level, line);
                } else {
                    std::fprintf(stderr, "[%s] %.*s\n",
                                 level == LogLevel::Error ? "error" : "warning",
                                 static_cast<int>(line.size()), line.data());
                }
            });
        }
    }
    ~BesideScope() {
        if (activation_) {
            Log::SetSink(std::move(previousSink_));
        }
    }
    BesideScope(const BesideScope&) = delete;
    BesideScope& operator=(const BesideScope&) = delete;

private:
    std::optional<ClientState::Activation> activation_;
    Log::Sink previousSink_;
};

class SilentDialog : public IMessageDialog {
public:
    bool IsVisible() const override { return false; }
    void Show(const Data&) override {}
    void Hide() override {}
};

// What one run's summary needs, and its events as JSON lines when they are kept.
class RunRecorder : public IBattleObserver {
public:
    /// Subscribed beside the recorder only when the log is kept: without it, fights go as
    /// fast as they can.
    BattleLogLines events;
    bool log = false;
    int turns = 0;
    std::optional<int> result;
    double endedAt = 0;
    int waves = 0;
    int deadCharacters = 0;
    const Time* time = nullptr;

    void Reset() {
        events.lines.clear();
        turns = 0;
        result.reset();
    }

    void OnTurn(const CharacterEntity&, int) override { ++turns; }
    void OnEnd(int battleResult) override {
        result = battleResult;
        endedAt = time ? time->ScaledTime() : 0;
        // Kept now: a lost fight's scene is gone by the time its run is summed up.
        if (const GamePlayManager* manager = GamePlayManager::Singleton()) {
            waves = manager->currentWave;
            deadCharacters = manager->CountDeadCharacters();
        }
    }
    /// A fight stopped because nobody can win: it ends lost, in the log too.
    void Stop() {
        OnEnd(BaseGameService::BATTLE_RESULT_LOSE);
        if (log) {
            events.OnEnd(BaseGameService::BATTLE_RESULT_LOSE);
        }
    }
};

// Finished battle records are forgotten every this many runs (see SimGameService).
constexpr int kRunsBetweenCleanUps = 100;

// The real service, plus two things a player cannot do, each one transaction: topping up
// the stage stamina, because stamina does not limit simulated fights (a day of recovery is
// not always enough, and a stage may cost more than the largest balance), and forgetting
// the runs already finished. No rule reads a finished battle record again, and keeping one
// per run would make the store, and every search of it, grow with the sim.
class SimGameService : public SQLiteGameService {
public:
    using SQLiteGameService::SQLiteGameService;

    void TopUpStamina(const std::string& playerId, const BaseStage& stage) {
        RunOperation([&] {
            PlayerStamina stamina;
            stamina.playerId = playerId;
            stamina.dataId = Database().stageStamina.id;
            Store().ExecuteNonQuery("UPDATE playerStamina SET amount=@amount "
                                    "WHERE id=@id AND amount<@amount",
                                    {{"@amount", stage.requireStamina}, {"@id", stamina.Id()}});
        });
    }

    void ForgetFinishedBattles(const std::string& playerId) {
        RunOperation([&] {
            static_assert(BATTLE_RESULT_NONE == 0);
            Store().ExecuteNonQuery(
                "DELETE FROM playerBattle WHERE playerId=@playerId AND battleResult<>0",
                {{"@playerId", playerId}});
        });
    }
};

class WinRecorder : public IUIWin {
public:
    void Show(const FinishStageResult& result) override { shown = result; }
    std::optional<FinishStageResult> shown;
};

} // namespace

class SimRunner::Impl {
public:
    Impl(const SimSettings& options, GameDatabase& database, const std::filesystem::path& directory)
        : options_(options), helper_(options.helper), team_(options.team), database_(database),
          preferences_((directory / "prefs.json").string()) {
        if (options.besideClient) {
            clientState_.emplace(ClientState::Standby{});
        } else {
            clientState_.emplace();
            previousSink_ = InstallSink();
        }
        const BesideScope beside = Beside();
        clock_.Freeze(kStartTime);
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory / "qelmoDb.sqlite3").string();
        // The guest and its store are thrown away with the sim, so the password hash that
        // guards a real account would only cost time: the lowest cost does.
        settings.passwordHashCost = PasswordHashCost::Minimum();
        settings.storeUse = StoreUse::Scratch;
        service_ = std::make_unique<SimGameService>(database_, preferences_, clock_, settings);
        service_->Seed(options.seed);
        actions_ = std::make_unique<ClientActions>(*service_);
        recorder_.log = options.log;
        replay_.inputs = options.inputs;
        engine_ = std::make_unique<Engine>(platform_);
        World& world = engine_->GetWorld();
        // Game time moves only by jumps to the next due timer; the frames between take no
        // time. Every wait of a fight is timed (walks and flights included), so the fight
        // runs exactly as with the smallest steps: timers come due one by one, in order.
        // Positions are settled at the end of each walk, so rare physics steps lose nothing.
        platform_.SetFrameInterval(0);
        world.SetDrawn(false);
        world.GetTime().SetFixedDeltaTime(kPhysicsStep);
        recorder_.time = &world.GetTime();
        for (const char* scene : {"LoginSceneSQLite", "ManageScene"}) {
            world.RegisterScene(scene, [](World&) {});
        }
        world.RegisterScene(kBattleSceneName, [this](World& into) {
            BuildBattleScene(into, BattleRunOf(into), {[this](GamePlayManager& manager) {
                                 manager.preferences = &preferences_;
                                 manager.actions = actions_.get();
                                 manager.observers.Subscribe(recorder_);
                                 if (recorder_.log) {
                                     manager.observers.Subscribe(recorder_.events);
                                 }
                                 manager.uiWin = &win_;
                                 manager.isAutoPlay = true;
                                 if (!replay_.inputs.empty()) {
                                     replay_.manager = &manager;
                                     manager.observers.Subscribe(replay_);
                                     manager.uiLose = &replay_;
                                 }
                                 startedAt_ = recorder_.time->ScaledTime();
                             }});
        });
        world.Instantiate(ObjectTemplate{
            "GameInstance", [this](GameObject& root) {
                root.AddComponent<GameServiceComponent>(*service_);
                auto& instance = root.AddComponent<GameInstance>();
                instance.gameDatabase = &database_;
                instance.actions = actions_.get();
                instance.messageDialog = &errors_;
                // Service errors end the sim: there is nobody
                // to confirm a dialog.
                instance.onServiceError.Add(
                    [this](const std::string& errorKey) { serviceErrors_.push_back(errorKey); });
                // The busy indicator: an object nobody sees.
                instance.loadingObject = &root.GetWorld().CreateObject("Loading", &root);
            }});
        engine_->RunFrame();
    }

    ~Impl() {
        {
            const BesideScope beside = Beside();
            engine_.reset();
        }
        if (!options_.besideClient) {
            Log::SetSink(std::move(previousSink_));
        }
    }

    std::optional<std::string> SignIn() {
        const BesideScope beside = Beside();
        actions_->GuestLogin("qelmo-sim", {});
        if (!Player::CurrentPlayer()) {
            return "the sim player could not sign in";
        }
        GameInstance::Singleton()->GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
        engine_->RunFrame();
        return Error();
    }

    /// Fights one run; its summary line (and its events before it) go to `out`.
    std::optional<std::string> Run(int index, const Stage& stage, std::string& out) {
        const BesideScope beside = Beside();
        const std::uint64_t seed = options_.seed + static_cast<std::uint64_t>(index);
        service_->Seed(seed);
        const std::string& playerId = Player::CurrentPlayer()->id;
        if (!options_.ownTeam) {
            clock_.Advance(kDayMilliseconds);
            // The cached balance is the stored one: the last charge reported it, and nothing
            // else spends or recovers stamina between runs.
            if (!PlayerStamina::HaveEnoughStageStamina(stage.requireStamina)) {
                service_->TopUpStamina(playerId, stage);
            }
            PlaceTeam();
        }
        if (index % kRunsBetweenCleanUps == 0) {
            service_->ForgetFinishedBattles(playerId);
        }
        recorder_.Reset();
        recorder_.waves = 0;
        recorder_.deadCharacters = 0;
        win_.shown.reset();
        replay_.Reset();
        BaseGamePlayManager::StartStage(*actions_, BattleRun{&stage, Helper(), seed, {}});
        if (auto error = Error()) {
            return error;
        }
        World& world = engine_->GetWorld();
        bool inBattle = false;
        bool givenUp = false;
        long long frames = 0;
        while (!win_.shown && !givenUp && recorder_.turns < kMaxTurns &&
               ++frames < kMaxFramesPerRun) {
            if (!engine_->SkipToNextTimer(kLongestJump)) {
                engine_->RunFrame();
            }
            if (auto error = Error()) {
                return error;
            }
            if (auto problem = replay_.MakeChoice()) {
                return "the kept fight cannot be replayed: " + *problem;
            }
            inBattle = inBattle || world.ActiveSceneName() == kBattleSceneName;
            givenUp = inBattle && world.ActiveSceneName() != kBattleSceneName;
        }
        if (auto problem = replay_.Unused()) {
            return "the kept fight cannot be replayed: " + *problem;
        }
        const bool won = win_.shown && recorder_.result == BaseGameService::BATTLE_RESULT_WIN;
        if (!recorder_.result) {
            recorder_.Stop();
        }
        const double seconds = recorder_.endedAt - startedAt_;
        out += recorder_.events.lines;
        out += Json{{"run", index},
                    {"seed", seed},
                    {"result", won ? "win" : "lose"},
                    {"rating", won ? win_.shown->rating : 0},
                    {"waves", recorder_.waves},
                    {"turns", recorder_.turns},
                    {"deadCharacters", recorder_.deadCharacters},
                    {"gameSeconds", std::round(seconds * 1000) / 1000}}
                   .dump();
        out += '\n';
        wins_ += won ? 1 : 0;
        totalTurns_ += recorder_.turns;
        lastRun_ = {won, won ? win_.shown->rating : 0, recorder_.turns, seconds};
        return std::nullopt;
    }

    int Wins() const { return wins_; }
    long long TotalTurns() const { return totalTurns_; }
    const SimRunOutcome& LastRun() const { return lastRun_; }
    void SetHelper(const std::optional<SimTeamEntry>& helper) { helper_ = helper; }
    void SetTeam(const std::vector<SimTeamEntry>& team) { team_ = team; }
    SQLiteGameService& Service() { return *service_; }
    DeviceClock& Clock() { return clock_; }

private:
    BesideScope Beside() { return BesideScope(options_.besideClient, *clientState_); }

    std::optional<std::string> Error() {
        if (serviceErrors_.empty()) {
            return std::nullopt;
        }
        return "the service answered " + serviceErrors_.front();
    }

    // The team goes straight into the client caches, at the asked levels. Only the team's
    // own records stay in the item cache: the rewards of earlier runs are of no use to the
    // sim, and a cache that grew with every run would make each run slower than the last.
    void PlaceTeam() { PlaceTeamInCaches(team_, database_); }

    std::shared_ptr<Player> Helper() const { return HelperPlayer(helper_, database_); }

    const SimSettings options_;
    std::optional<SimTeamEntry> helper_;
    std::vector<SimTeamEntry> team_;
    // The sim is a client of its own: its caches and guest live as long as it does.
    std::optional<ClientState> clientState_;
    Log::Sink previousSink_;
    GameDatabase& database_;
    PreferencesStore preferences_;
    DeviceClock clock_;
    std::unique_ptr<SimGameService> service_;
    std::unique_ptr<ClientActions> actions_;
    HeadlessPlatform platform_;
    std::unique_ptr<Engine> engine_;
    RunRecorder recorder_;
    ReplayChoices replay_;
    WinRecorder win_;
    SilentDialog errors_;
    std::vector<std::string> serviceErrors_;
    double startedAt_ = 0;
    int wins_ = 0;
    long long totalTurns_ = 0;
    SimRunOutcome lastRun_;
};

SimRunner::SimRunner(const SimSettings& settings, GameDatabase& database,
                     const std::filesystem::path& directory)
    : impl_(std::make_unique<Impl>(settings, database, directory)) {}

SimRunner::~SimRunner() = default;

std::optional<std::string> SimRunner::SignIn() {
    return impl_->SignIn();
}

std::optional<std::string> SimRunner::Run(int index, const Stage& stage, std::string& out) {
    return impl_->Run(index, stage, out);
}

int SimRunner::Wins() const {
    return impl_->Wins();
}

long long SimRunner::TotalTurns() const {
    return impl_->TotalTurns();
}

const SimRunOutcome& SimRunner::LastRun() const {
    return impl_->LastRun();
}

void SimRunner::SetHelper(const std::optional<SimTeamEntry>& helper) {
    impl_->SetHelper(helper);
}

void SimRunner::SetTeam(const std::vector<SimTeamEntry>& team) {
    impl_->SetTeam(team);
}

SQLiteGameService& SimRunner::Service() {
    return impl_->Service();
}

DeviceClock& SimRunner::Clock() {
    return impl_->Clock();
}

} // namespace qelmo::cli
