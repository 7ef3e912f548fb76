#include "app/game/GameProgram.hpp"

#include "app/cli/SimReplay.hpp"
#include "app/cli/WinChanceEstimator.hpp"
#include "app/game/BackKey.hpp"
#include "app/game/DrivenPlatform.hpp"
#include "app/game/FightRecorder.hpp"
#include "app/game/GameContext.hpp"
#include "app/game/GameScenes.hpp"
#include "app/game/ProgramShell.hpp"
#include "app/game/ReplayFolder.hpp"
#include "app/game/ReplayPlayback.hpp"
#include "app/game/ReplayScenes.hpp"
#include "app/game/ReplayShelf.hpp"
#include "app/game/UiDriver.hpp"
#include "audio/AudioManager.hpp"
#include "audio/GameSounds.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "content/ContentLoader.hpp"
#include "content/ContentPackHash.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "platform/Device.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "privacy/LocalAnalytics.hpp"
#include "service/PasswordHash.hpp"
#include "service/SQLiteGameService.hpp"
#include "settings/PlayerSaveActions.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UITheme.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

namespace qelmo {

namespace {

constexpr double kDrivenFrameInterval = 1.0 / 60.0;

bool Fail(const std::string& line) {
    std::fprintf(stderr, "qelmo: %s\n", line.c_str());
    return false;
}

// Each draw gives 32 bits: the first fills the upper half of the seed, the second the lower half.
std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

struct GameProgram::Parts {
    // First made, last gone: everything below may read the caches while it goes.
    ClientState clientState;
    ContentPack pack;
    DeviceClock clock;
    std::unique_ptr<Device> device;
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<SQLiteGameService> service;
    /// The preparation panel's odds, from fights of its own beside the player's.
    std::unique_ptr<cli::WinChanceEstimator> winChance;
    /// The last fights, kept in the data directory.
    std::unique_ptr<ReplayFolder> replays;
    std::unique_ptr<ReplayShelf> replayShelf;
    ContentPackHash contentHash;
    /// The kept fight a replay run shows, and the folder of its throw-away store.
    std::optional<BattleReplay> replay;
    std::filesystem::path scratch;
    LanguageManager languages;
    LocalAnalytics analytics;
    std::unique_ptr<GameContext> context;
    std::unique_ptr<PlayerSaveActions> saves;
    ProgramShell shell;
    /// The engine's platform, owned by the shell: the back-end with the script's input.
    DrivenPlatform* platform = nullptr;
};

GameProgram::GameProgram(GameOptions options)
    : options_(std::move(options)), parts_(std::make_unique<Parts>()) {}

// The shell goes first (members go in reverse order): the world's objects hold references to
// everything else.
GameProgram::~GameProgram() {
    const std::filesystem::path scratch = parts_->scratch;
    parts_.reset();
    if (!scratch.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
}

World& GameProgram::GetWorld() {
    return parts_->shell.GetWorld();
}
Engine& GameProgram::GetEngine() {
    return parts_->shell.GetEngine();
}
DrivenPlatform& GameProgram::GetPlatform() {
    return *parts_->platform;
}
GameContext& GameProgram::Context() {
    return *parts_->context;
}
bool GameProgram::Draws() const {
    return parts_->shell.Draws();
}

bool GameProgram::OpenData() {
    Parts& p = *parts_;
    // Named in the log, so an installed game shows which copy of its content it found.
    Log::Info("Content pack: " + options_.content.string());
    p.pack = LoadContentPack(options_.content);
    if (!p.pack.Ok()) {
        return Fail("the content pack " + options_.content.string() +
                    " has errors (qelmo-cli content check lists them)");
    }
    p.contentHash = ContentPackHash::Of(options_.content);
    if (!options_.replay.empty()) {
        if (auto problem = OpenReplay()) {
            return Fail(*problem);
        }
    }
    DeviceSettings deviceSettings = DeviceSettings::FromEnvironment();
    deviceSettings.dataDirectory = p.replay ? p.scratch : options_.data;
    p.device = std::make_unique<Device>(p.clock, std::move(deviceSettings));
    const std::filesystem::path data = p.device->PersistentDataPath();
    if (data.empty()) {
        return Fail("no data directory" +
                    (options_.data.empty() ? std::string("; give one with --data DIR")
                                           : ": " + options_.data.string() + " cannot be made"));
    }
    p.preferences = std::make_unique<PreferencesStore>((data / "preferences.json").string());
    SQLiteGameServiceSettings settings;
    settings.dbPath = (data / "qelmoDb.sqlite3").string();
    if (options_.storeInPage) {
        settings.storeUse = StoreUse::Page;
    }
    if (p.replay) {
        // The replay's guest and its store are thrown away with the run.
        settings.storeUse = StoreUse::Scratch;
        settings.passwordHashCost = PasswordHashCost::Minimum();
    }
    if (options_.afterStoreWrite) {
        settings.afterCommit = options_.afterStoreWrite;
        p.preferences->OnSaved(options_.afterStoreWrite);
    }
    try {
        p.service = std::make_unique<SQLiteGameService>(*p.pack.database, *p.preferences, p.clock,
                                                        settings);
    } catch (const std::exception& failure) {
        return Fail(std::string("cannot open the player store: ") + failure.what());
    }
    const std::uint64_t seed = options_.seed.value_or(FreshSeed());
    p.service->Seed(seed);
    p.languages.languageList = p.pack.languages;
    p.languages.defaultLanguageKey = p.pack.defaultLanguageKey;
    p.languages.Start();
    return true;
}

std::optional<std::string> GameProgram::OpenReplay() {
    Parts& p = *parts_;
    auto read = cli::ReadReplayFile(options_.replay);
    if (auto* problem = std::get_if<std::string>(&read)) {
        return *problem;
    }
    p.replay = std::get<BattleReplay>(std::move(read));
    if (auto problem = cli::CheckReplay(*p.replay, p.contentHash, *p.pack.database)) {
        return options_.replay.string() + ": " + *problem;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-replay-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return std::string("no temporary folder for the replay's throw-away store");
    }
    p.scratch = pattern;
    return std::nullopt;
}

bool GameProgram::OpenScreen() {
    ProgramShell& shell = parts_->shell;
    // Without a display SDL would fall back to drawing off screen, where nobody could play
    // (and the off-screen GL driver it loads and unloads again leaves memory behind).
    if (auto problem =
            shell.Open({"Qelmo", options_.windowSize, options_.headless, options_.vsync, true})) {
        return Fail(*problem + (options_.headless ? "" : "; try --headless --drive SCRIPT"));
    }
    GameSounds::AddAll(shell.Audio());
    return true;
}

std::function<std::uint64_t()> GameProgram::RunSeeds() const {
    if (!options_.seed) {
        return {}; // the map seeds from the device clock
    }
    // A seeded run of the program fights the same fights: each run takes the next seed.
    return [next = *options_.seed]() mutable { return next++; };
}

bool GameProgram::Start() {
    if (!OpenData() || !OpenScreen()) {
        return false;
    }
    Parts& p = *parts_;
    // Built in place: the actions it holds cannot be moved.
    p.context.reset(new GameContext{*p.pack.database, *p.preferences, *p.service, *p.device,
                                    p.analytics, p.languages, p.shell.Audio(),
                                    PrivacyLinks::Load(options_.content), UITheme::Default(),
                                    RunSeeds(), ClientActions(*p.service)});
    p.saves = std::make_unique<PlayerSaveActions>(*p.service, *p.preferences, *p.pack.database,
                                                  *p.device, p.context->actions);
    p.context->saves = p.saves.get();
    // The odds' throw-away stores live in the data directory, so that what a killed game left
    // there is cleared at the next start instead of piling up; the page keeps its own
    // temporary folder, which the browser's storage never copies.
    cli::WinChanceSettings odds;
    if (!options_.storeInPage) {
        odds.scratch = p.device->PersistentDataPath() / "scratch";
        std::error_code ignored;
        std::filesystem::remove_all(odds.scratch, ignored);
    }
    p.winChance = std::make_unique<cli::WinChanceEstimator>(*p.pack.database, odds);
    p.context->winChance = p.winChance.get();
    // A replay is not kept again; its fight log is written all the same.
    if (!p.replay) {
        const std::filesystem::path data = p.device->PersistentDataPath();
        p.replays = std::make_unique<ReplayFolder>(data / "replays");
        p.replayShelf = std::make_unique<ReplayShelf>(
            *p.replays, *p.pack.database,
            ReplayShelfSettings{options_.content, data / "exports",
                                !options_.headless && !options_.storeInPage});
        p.context->replays = p.replayShelf.get();
    }
    p.context->watchFight = [this](GamePlayManager& manager) {
        Parts& parts = *parts_;
        if (parts.replay) {
            manager.GetGameObject().AddComponent<ReplayPlayback>().Play(manager,
                                                                        parts.replay->inputs);
        }
        auto& recorder = manager.GetGameObject().AddComponent<FightRecorder>();
        recorder.Record(manager, *parts.pack.database,
                        {parts.replays.get(), parts.contentHash.id, parts.contentHash.hash,
                         options_.fightLog,
                         [&parts] { return parts.context->actions.ServiceTime(); }});
    };
    auto driven = std::make_unique<DrivenPlatform>(p.shell.BackEnd());
    if (options_.frameClock) {
        driven->UseFrameClock(kDrivenFrameInterval);
    }
    p.platform = driven.get();
    Engine& engine = p.shell.StartEngine(std::move(driven));
    p.device->SetQuitHandler([&engine] { engine.Quit(); });
    World& world = engine.GetWorld();
    world.Instantiate(ObjectTemplate{"AudioManager", [this](GameObject& root) {
                                         auto& manager = root.AddComponent<AudioManager>();
                                         manager.preferences = parts_->preferences.get();
                                         manager.audio = &parts_->shell.Audio();
                                         manager.headless = options_.headless;
                                         parts_->context->audioManager = &manager;
                                     }});
    RegisterGameScenes(world, *p.context);
    if (p.replay) {
        RegisterReplayScenes(world, *p.context, *p.replay, engine);
    }
    world.LoadScene(p.replay ? kReplayStartSceneName : kFirstSceneName);
    world.Step(0.0); // builds the first scene now, so the first frame shows it
    return true;
}

void GameProgram::RunFrame() {
    World& world = GetWorld();
    // Escape in a text input only ends the edit.
    const bool editing = world.GetSystem<UiEventSystem>().Focused() != nullptr;
    parts_->shell.RunFrame();
    if (world.GetInput().GetKeyDown(Key::F11)) {
        parts_->shell.ToggleFullScreen();
    }
    if (world.GetInput().GetKeyDown(Key::Escape) && !editing) {
        GoBack(world);
    }
}

void GameProgram::CaptureNextFrame(std::string path) {
    parts_->shell.CaptureNextFrame(std::move(path));
}

bool GameProgram::CaptureWritten() const {
    return parts_->shell.CaptureWritten();
}

// Gives 1 for a script that cannot be loaded or a start that failed, 0 when the player quits, and
// the driver's own result when a script ran.
int GameProgram::Run() {
    // A broken script is reported before anything starts.
    std::optional<DriverScript> script;
    if (!options_.drive.empty()) {
        auto loaded = DriverScript::Load(options_.drive);
        if (auto* problem = std::get_if<std::string>(&loaded)) {
            Fail("drive: " + *problem);
            return 1;
        }
        script = std::get<DriverScript>(std::move(loaded));
    }
    if (!Start()) {
        return 1;
    }
    if (script) {
        return UiDriver(*this, std::move(*script)).Run();
    }
    while (!GetEngine().QuitRequested()) {
        RunFrame();
    }
    return 0;
}

} // namespace qelmo
