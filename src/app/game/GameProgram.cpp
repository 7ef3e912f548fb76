#include "app/game/GameProgram.hpp"

#include "app/game/BackKey.hpp"
#include "app/game/DrivenPlatform.hpp"
#include "app/game/GameContext.hpp"
#include "app/game/GameScenes.hpp"
#include "app/game/UiDriver.hpp"
#include "audio/AudioManager.hpp"
#include "audio/GameSounds.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/render/FrameCollector.hpp"
#include "engine/render/RenderFrame.hpp"
#include "engine/render/ScreenshotWriter.hpp"
#include "engine/sdl/GlRenderer.hpp"
#include "engine/sdl/SdlPlatform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "platform/Device.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "privacy/LocalAnalytics.hpp"
#include "service/SQLiteGameService.hpp"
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
    LanguageManager languages;
    LocalAnalytics analytics;
    std::unique_ptr<Platform> backEnd;
    std::unique_ptr<DrivenPlatform> platform;
    std::unique_ptr<GlRenderer> renderer; // windowed only
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<GameContext> context;
    std::unique_ptr<Engine> engine;
    RenderFrame frame;
    std::optional<std::string> capturePath;
    bool captureWritten = false;
    bool textInputActive = false;
};

GameProgram::GameProgram(GameOptions options)
    : options_(std::move(options)), parts_(std::make_unique<Parts>()) {}

GameProgram::~GameProgram() {
    // The world's objects go first: they hold references to everything else.
    parts_->engine.reset();
    parts_->renderer.reset();
    parts_->audio.reset();
    parts_->platform.reset();
    parts_->backEnd.reset();
    parts_->service.reset();
}

World& GameProgram::GetWorld() {
    return parts_->engine->GetWorld();
}
Engine& GameProgram::GetEngine() {
    return *parts_->engine;
}
DrivenPlatform& GameProgram::GetPlatform() {
    return *parts_->platform;
}
GameContext& GameProgram::Context() {
    return *parts_->context;
}
bool GameProgram::Draws() const {
    return parts_->renderer != nullptr;
}

bool GameProgram::OpenData() {
    Parts& p = *parts_;
    p.pack = LoadContentPack(options_.content);
    if (!p.pack.Ok()) {
        return Fail("the content pack " + options_.content.string() +
                    " has errors (qelmo-cli content check lists them)");
    }
    DeviceSettings deviceSettings = DeviceSettings::FromEnvironment();
    deviceSettings.dataDirectory = options_.data;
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

bool GameProgram::OpenScreen() {
    Parts& p = *parts_;
    if (options_.headless) {
        p.backEnd = std::make_unique<HeadlessPlatform>(options_.windowSize);
    } else {
        // Without a display SDL would fall back to drawing off screen, where nobody could
        // play (and the off-screen GL driver it loads and unloads again leaves memory behind).
        auto window = std::make_unique<SdlPlatform>();
        window->Window().onScreenOnly = true;
        if (!window->Open("Qelmo", options_.windowSize, options_.vsync)) {
            return Fail("no window could be opened (no display, or no OpenGL 3.3); try "
                        "--headless --drive SCRIPT");
        }
        p.backEnd = std::move(window);
        p.renderer = std::make_unique<GlRenderer>();
        if (!p.renderer->IsReady()) {
            return Fail("the renderer did not start");
        }
    }
    p.platform = std::make_unique<DrivenPlatform>(*p.backEnd);
    if (options_.frameClock) {
        p.platform->UseFrameClock(kDrivenFrameInterval);
    }
    p.audio = std::make_unique<AudioSystem>(options_.headless ? "dummy" : "");
    GameSounds::AddAll(*p.audio);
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
                                    p.analytics, p.languages, *p.audio,
                                    PrivacyLinks::Load(options_.content), UITheme::Default(),
                                    RunSeeds(), ClientActions(*p.service)});
    p.engine = std::make_unique<Engine>(*p.platform);
    p.device->SetQuitHandler([engine = p.engine.get()] { engine->Quit(); });
    World& world = p.engine->GetWorld();
    world.Instantiate(ObjectTemplate{"AudioManager", [this](GameObject& root) {
                                         auto& manager = root.AddComponent<AudioManager>();
                                         manager.preferences = parts_->preferences.get();
                                         manager.audio = parts_->audio.get();
                                         manager.headless = options_.headless;
                                         parts_->context->audioManager = &manager;
                                     }});
    RegisterGameScenes(world, *p.context);
    world.LoadScene(kFirstSceneName);
    world.Step(0.0); // builds the first scene now, so the first frame shows it
    if (p.renderer) {
        p.engine->SetDrawHook([this](World& drawn) { Draw(drawn); });
    }
    return true;
}

void GameProgram::Draw(World& world) {
    Parts& p = *parts_;
    CollectRenderFrame(world, p.frame);
    UiCanvas::BuildDrawList(world, p.frame.ui, p.renderer->Measurer());
    const glm::ivec2 size = p.platform->ScreenSize();
    p.renderer->Render(p.frame, size.x, size.y);
    if (p.capturePath) {
        p.captureWritten = WritePng(*p.capturePath, p.renderer->ReadPixels(size.x, size.y));
        p.capturePath.reset();
    }
}

void GameProgram::ToggleFullScreen() {
    if (auto* window = dynamic_cast<SdlPlatform*>(parts_->backEnd.get())) {
        window->Window().SetFullScreen(!window->Window().IsFullScreen());
    }
}

void GameProgram::RunFrame() {
    Parts& p = *parts_;
    World& world = GetWorld();
    // Escape in a text input only ends the edit.
    const bool editing = world.GetSystem<UiEventSystem>().Focused() != nullptr;
    p.engine->RunFrame();
    // On-screen keyboards and input methods follow the focused text input.
    const bool wantsText = world.GetSystem<UiEventSystem>().WantsTextInput();
    if (wantsText != p.textInputActive) {
        p.textInputActive = wantsText;
        p.platform->SetTextInputActive(wantsText);
    }
    if (world.GetInput().GetKeyDown(Key::F11)) {
        ToggleFullScreen();
    }
    if (world.GetInput().GetKeyDown(Key::Escape) && !editing) {
        GoBack(world);
    }
}

void GameProgram::CaptureNextFrame(std::string path) {
    parts_->capturePath = std::move(path);
    parts_->captureWritten = false;
}

bool GameProgram::CaptureWritten() const {
    return parts_->captureWritten;
}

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
