#include "app/cli/SimCommand.hpp"

#include "battle/BaseGamePlayManager.hpp"
#include "battle/BattleObserver.hpp"
#include "battle/BattleScene.hpp"
#include "battle/BattleScreens.hpp"
#include "battle/CharacterEntity.hpp"
#include "battle/GamePlayManager.hpp"
#include "battle/UnitName.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/Player.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "service/GameServiceResult.hpp"
#include "service/SQLiteGameService.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "shell/IMessageDialog.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qelmo::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage = "usage: qelmo-cli sim --content DIR --stage ID --team LIST "
                               "[--helper ID:LEVEL] [--seed N] [--runs K] [--log]";
// A fight that has not ended after this many turns cannot end (neither side can hurt the
// other): it is stopped and counts as lost.
constexpr int kMaxTurns = 10000;
// Each run moves the frozen service clock on by a day, so stamina is always full again.
constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;
// Physics only carries walking models and carriers between timed ends.
constexpr float kPhysicsStep = 0.25f;
// A run whose frames stop moving the clock forward (nothing due, nothing timed) is stuck.
constexpr long long kMaxFramesPerRun = 1000000;
// The service clock starts at 2026-01-01 on the year-one millisecond scale.
constexpr std::int64_t kStartTime = 63902908800000;

struct TeamEntry {
    std::string id; // empty: the slot stays empty
    int level = 1;
};

struct SimOptions {
    std::string content;
    std::string stage;
    std::vector<TeamEntry> team;
    std::optional<TeamEntry> helper;
    std::uint64_t seed = 1;
    int runs = 1;
    bool log = false;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "qelmo-cli: sim: %s\n", message.c_str());
    return 1;
}

bool ParseNumber(std::string_view text, long long minimum, long long& value) {
    if (text.empty() || text.size() > 18) {
        return false;
    }
    long long parsed = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        parsed = parsed * 10 + (c - '0');
    }
    if (parsed < minimum) {
        return false;
    }
    value = parsed;
    return true;
}

// "ID" or "ID:LEVEL".
bool ParseEntry(std::string_view text, TeamEntry& entry) {
    const std::size_t colon = text.find(':');
    entry.id = std::string(text.substr(0, colon));
    entry.level = 1;
    if (entry.id.empty()) {
        return false;
    }
    if (colon == std::string_view::npos) {
        return true;
    }
    long long level = 0;
    if (!ParseNumber(text.substr(colon + 1), 1, level) || level > 100000) {
        return false;
    }
    entry.level = static_cast<int>(level);
    return true;
}

std::optional<std::string> ParseOptions(std::span<const std::string_view> arguments,
                                        SimOptions& options) {
    bool hasTeam = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        if (flag == "--log") {
            options.log = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return "missing value after " + std::string(flag);
        }
        const std::string_view value = arguments[++i];
        long long number = 0;
        if (flag == "--content") {
            options.content = value;
        } else if (flag == "--stage") {
            options.stage = value;
        } else if (flag == "--team") {
            hasTeam = true;
            std::size_t start = 0;
            while (start <= value.size()) {
                const std::size_t comma = std::min(value.find(',', start), value.size());
                const std::string_view part = value.substr(start, comma - start);
                TeamEntry entry;
                if (part != "-" && !ParseEntry(part, entry)) {
                    return "bad team entry '" + std::string(part) + "' (ID[:LEVEL] or -)";
                }
                options.team.push_back(entry);
                start = comma + 1;
            }
        } else if (flag == "--helper") {
            TeamEntry entry;
            if (!ParseEntry(value, entry)) {
                return "bad helper '" + std::string(value) + "' (ID:LEVEL)";
            }
            options.helper = entry;
        } else if (flag == "--seed") {
            if (!ParseNumber(value, 0, number)) {
                return "bad seed '" + std::string(value) + "'";
            }
            options.seed = static_cast<std::uint64_t>(number);
        } else if (flag == "--runs") {
            if (!ParseNumber(value, 1, number) || number > 100000000) {
                return "bad run count '" + std::string(value) + "'";
            }
            options.runs = static_cast<int>(number);
        } else {
            return "unknown option " + std::string(flag);
        }
    }
    if (options.content.empty() || options.stage.empty() || !hasTeam) {
        return std::string(kUsage);
    }
    return std::nullopt;
}

// The events of one run as JSON lines, and what its summary needs.
class RunRecorder : public IBattleObserver {
public:
    bool log = false;
    std::string lines;
    int turns = 0;
    std::optional<int> result;
    double endedAt = 0;
    int waves = 0;
    int deadCharacters = 0;
    const Time* time = nullptr;

    void Reset() {
        lines.clear();
        turns = 0;
        result.reset();
    }

    void OnWave(int wave) override { Write({{"ev", "wave"}, {"wave", wave}}); }
    void OnTurn(const CharacterEntity& unit, int count) override {
        ++turns;
        Write({{"ev", "turn"}, {"unit", UnitName(&unit)}, {"count", count}});
    }
    void OnAction(const CharacterEntity& unit, int action, const CharacterEntity* target) override {
        Write({{"ev", "action"},
               {"unit", UnitName(&unit)},
               {"action", action},
               {"target", target ? Json(UnitName(target)) : Json(nullptr)}});
    }
    void OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
               bool critical, bool blocked) override {
        Write({{"ev", "hit"},
               {"attacker", UnitName(attacker)},
               {"target", UnitName(&target)},
               {"amount", amount},
               {"critical", critical},
               {"blocked", blocked}});
    }
    void OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) override {
        Write({{"ev", "miss"}, {"attacker", UnitName(attacker)}, {"target", UnitName(&target)}});
    }
    void OnHeal(const CharacterEntity& unit, int amount) override {
        Write({{"ev", "heal"}, {"unit", UnitName(&unit)}, {"amount", amount}});
    }
    void OnPoison(const CharacterEntity& unit, int amount) override {
        Write({{"ev", "poison"}, {"unit", UnitName(&unit)}, {"amount", amount}});
    }
    void OnBuff(const CharacterEntity& unit, std::string_view id, int buffTurns) override {
        Write({{"ev", "buff"}, {"unit", UnitName(&unit)}, {"id", id}, {"turns", buffTurns}});
    }
    void OnBuffEnd(const CharacterEntity& unit, std::string_view id) override {
        Write({{"ev", "buffEnd"}, {"unit", UnitName(&unit)}, {"id", id}});
    }
    void OnDeath(const CharacterEntity& unit) override {
        Write({{"ev", "death"}, {"unit", UnitName(&unit)}});
    }
    void OnRevive(const CharacterEntity& unit) override {
        Write({{"ev", "revive"}, {"unit", UnitName(&unit)}});
    }
    void OnEnd(int battleResult) override {
        result = battleResult;
        endedAt = time ? time->ScaledTime() : 0;
        // Kept now: a lost fight's scene is gone by the time its run is summed up.
        if (const GamePlayManager* manager = GamePlayManager::Singleton) {
            waves = manager->CurrentWave;
            deadCharacters = manager->CountDeadCharacters();
        }
        Write(
            {{"ev", "end"},
             {"result", battleResult == BaseGamePlayManager::BATTLE_RESULT_WIN ? "win" : "lose"}});
    }

private:
    void Write(const Json& line) {
        if (log) {
            lines += line.dump();
            lines += '\n';
        }
    }
};

class WinRecorder : public IUIWin {
public:
    void Show(const FinishStageResult& result) override { shown = result; }
    std::optional<FinishStageResult> shown;
};

// Service errors end the sim: there is nobody to confirm a dialog. The game instance's log
// line names the error key; the dialog shows only its localised text.
std::vector<std::string>& ServiceErrors() {
    static std::vector<std::string> errors;
    return errors;
}

class SilentDialog : public IMessageDialog {
public:
    bool IsVisible() const override { return false; }
    void Show(const Data&) override {}
    void Hide() override {}
};

class Sim {
public:
    Sim(const SimOptions& options, GameDatabase& database, const std::filesystem::path& directory)
        : options_(options), database_(database),
          preferences_((directory / "prefs.json").string()) {
        clock_.Freeze(kStartTime);
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory / "qelmoDb.sqlite3").string();
        service_ = std::make_unique<SQLiteGameService>(database_, preferences_, clock_, settings);
        service_->Seed(options.seed);
        recorder_.log = options.log;
        engine_ = std::make_unique<Engine>(platform_);
        World& world = engine_->GetWorld();
        // Game time moves only by jumps to the next due timer; the frames between take no
        // time. Every wait of a fight is timed (walks and flights included), so the fight
        // runs exactly as with the smallest steps: timers come due one by one, in order.
        // Positions are settled at the end of each walk, so coarse physics steps lose nothing.
        platform_.SetFrameInterval(0);
        world.GetTime().SetFixedDeltaTime(kPhysicsStep);
        recorder_.time = &world.GetTime();
        for (const char* scene : {"LoginSceneSQLite", "ManageScene"}) {
            world.RegisterScene(scene, [](World&) {});
        }
        world.RegisterScene(kBattleSceneName, [this](World& into) {
            BuildBattleScene(into, {[this](GamePlayManager& manager) {
                                 manager.preferences = &preferences_;
                                 manager.observer = &recorder_;
                                 manager.uiWin = &win_;
                                 manager.isAutoPlay = true;
                                 startedAt_ = recorder_.time->ScaledTime();
                             }});
        });
        world.Instantiate(ObjectTemplate{"GameInstance", [this](GameObject& root) {
                                             root.AddComponent<GameServiceComponent>(*service_);
                                             auto& instance = root.AddComponent<GameInstance>();
                                             instance.gameDatabase = &database_;
                                             instance.messageDialog = &errors_;
                                             // The busy indicator: an object nobody sees.
                                             instance.loadingObject =
                                                 &root.GetWorld().CreateObject("Loading", &root);
                                         }});
        engine_->RunFrame();
    }

    ~Sim() {
        engine_.reset();
        Player::SetCurrentPlayer(nullptr);
    }

    std::optional<std::string> SignIn() {
        service_->GuestLogin("qelmo-sim", [](const PlayerResult& result) {
            GameInstance::Singleton()->OnGameServiceLogin(result);
        });
        if (!Player::CurrentPlayer()) {
            return "the sim player could not sign in";
        }
        GameInstance::Singleton()->GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
        engine_->RunFrame();
        return Error();
    }

    /// Fights one run; its summary line (and its events before it) go to `out`.
    std::optional<std::string> Run(int index, const Stage& stage, std::string& out) {
        const std::uint64_t seed = options_.seed + static_cast<std::uint64_t>(index);
        clock_.Advance(kDayMilliseconds);
        service_->Seed(seed);
        PlaceTeam();
        recorder_.Reset();
        recorder_.waves = 0;
        recorder_.deadCharacters = 0;
        win_.shown.reset();
        BaseGamePlayManager::RunSeed = seed;
        BaseGamePlayManager::StartStage(&stage, Helper());
        if (auto error = Error()) {
            return error;
        }
        World& world = engine_->GetWorld();
        bool inBattle = false;
        bool givenUp = false;
        long long frames = 0;
        while (!win_.shown && !givenUp && recorder_.turns <= kMaxTurns &&
               ++frames < kMaxFramesPerRun) {
            if (!engine_->SkipToNextTimer(1.0)) {
                engine_->RunFrame();
            }
            if (auto error = Error()) {
                return error;
            }
            inBattle = inBattle || world.ActiveSceneName() == kBattleSceneName;
            givenUp = inBattle && world.ActiveSceneName() != kBattleSceneName;
        }
        const bool won = win_.shown && recorder_.result == BaseGamePlayManager::BATTLE_RESULT_WIN;
        if (!recorder_.result) {
            recorder_.OnEnd(BaseGamePlayManager::BATTLE_RESULT_LOSE); // stopped: nobody can win
        }
        const double seconds = recorder_.endedAt - startedAt_;
        out += recorder_.lines;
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
        return std::nullopt;
    }

    int Wins() const { return wins_; }
    long long TotalTurns() const { return totalTurns_; }

private:
    std::optional<std::string> Error() {
        if (ServiceErrors().empty()) {
            return std::nullopt;
        }
        return "the service answered " + ServiceErrors().front();
    }

    // The team goes straight into the client caches: the slots of the selected formation
    // point at records of our own making, at the asked levels.
    void PlaceTeam() {
        const std::shared_ptr<Player> player = Player::CurrentPlayer();
        const std::string& formation = player->selectedFormation;
        for (std::size_t slot = 0; slot < options_.team.size(); ++slot) {
            PlayerFormation record;
            record.playerId = player->id;
            record.dataId = formation;
            record.position = static_cast<std::int32_t>(slot);
            const TeamEntry& entry = options_.team[slot];
            if (!entry.id.empty()) {
                PlayerItem item = PlayerItem::CreateActorItemWithLevel(
                    *database_.Items.Find(entry.id), entry.level);
                item.id = "sim-" + std::to_string(slot);
                item.playerId = player->id;
                PlayerItem::SetData(item);
                record.itemId = item.id;
            }
            PlayerFormation::SetData(record);
        }
        // Slots past the team are emptied, so only the asked team fights.
        for (std::int32_t slot = static_cast<std::int32_t>(options_.team.size()); slot < 16;
             ++slot) {
            if (auto record = PlayerFormation::TryGetData(formation, slot)) {
                record->itemId.clear();
            }
        }
    }

    std::shared_ptr<Player> Helper() const {
        if (!options_.helper) {
            return nullptr;
        }
        auto helper = std::make_shared<Player>();
        helper->id = "sim-helper";
        helper->mainCharacter = options_.helper->id;
        helper->mainCharacterExp =
            PlayerItem::CreateActorItemWithLevel(*database_.Items.Find(options_.helper->id),
                                                 options_.helper->level)
                .exp;
        helper->isFriend = true; // no friend request after a win
        return helper;
    }

    const SimOptions& options_;
    GameDatabase& database_;
    PreferencesStore preferences_;
    DeviceClock clock_;
    std::unique_ptr<SQLiteGameService> service_;
    HeadlessPlatform platform_;
    std::unique_ptr<Engine> engine_;
    RunRecorder recorder_;
    WinRecorder win_;
    SilentDialog errors_;
    double startedAt_ = 0;
    int wins_ = 0;
    long long totalTurns_ = 0;
};

std::optional<std::string> CheckCharacter(const GameDatabase& database, const std::string& id) {
    if (!dynamic_cast<const CharacterItem*>(database.Items.Find(id))) {
        return "unknown character '" + id + "'";
    }
    return std::nullopt;
}

} // namespace

int RunSimCommand(std::span<const std::string_view> arguments) {
    SimOptions options;
    if (auto problem = ParseOptions(arguments, options)) {
        return Fail(*problem);
    }
    // Only warnings and errors reach stderr: a thousand runs would bury them in info lines.
    Log::Sink previous = Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) {
            return;
        }
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        constexpr std::string_view kServiceError = "OnGameServiceError: ";
        if (level == LogLevel::Error && line.rfind(kServiceError, 0) == 0) {
            ServiceErrors().emplace_back(line.substr(kServiceError.size()));
        }
    });
    struct RestoreSink {
        Log::Sink sink;
        ~RestoreSink() { Log::SetSink(std::move(sink)); }
    } restore{std::move(previous)};

    ContentPack pack = LoadContentPack(options.content);
    if (!pack.Ok()) {
        return Fail("content " + options.content + " has errors");
    }
    GameDatabase& database = *pack.database;
    const auto* stage = dynamic_cast<const Stage*>(database.Stages.Find(options.stage));
    if (!stage) {
        return Fail("unknown stage '" + options.stage + "'");
    }
    for (const TeamEntry& entry : options.team) {
        if (!entry.id.empty()) {
            if (auto problem = CheckCharacter(database, entry.id)) {
                return Fail(*problem);
            }
        }
    }
    if (options.helper) {
        if (auto problem = CheckCharacter(database, options.helper->id)) {
            return Fail(*problem);
        }
    }

    std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return Fail("no temporary directory for the throw-away store");
    }
    const std::filesystem::path directory = pattern;
    int code = 0;
    {
        const auto started = std::chrono::steady_clock::now();
        Sim sim(options, database, directory);
        std::optional<std::string> problem = sim.SignIn();
        std::string out;
        for (int run = 0; run < options.runs && !problem; ++run) {
            problem = sim.Run(run, *stage, out);
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
        if (problem) {
            code = Fail(*problem);
        } else {
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            const std::string summary = Json{
                {"runs", options.runs},
                {"wins", sim.Wins()},
                {"winRate", static_cast<double>(sim.Wins()) / options.runs},
                {"meanTurns", static_cast<double>(sim.TotalTurns()) / options.runs},
                {"wallSeconds", std::round(wall * 1000) /
                                    1000}}.dump();
            std::printf("%s\n", summary.c_str());
        }
    }
    std::filesystem::remove_all(directory);
    return code;
}

} // namespace qelmo::cli
