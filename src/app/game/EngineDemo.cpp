/*
 * Puts a platform, a renderer, sound and an engine around the demo scene and steps them frame by
 * frame. Run calls Start once and then RunFrame until the frame limit or a quit request; in a
 * window the engine calls back into Draw through its draw hook. The accessors dereference what
 * Start creates, so they may be used only after it has succeeded. A capture is a request left in
 * Parts, which the next Draw carries out.
 */
#include "app/game/EngineDemo.hpp"

#include <optional>

#include "app/game/DemoPicker.hpp"
#include "app/game/EngineDemoScene.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SoundSynth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/render/FrameCollector.hpp"
#include "engine/render/ScreenshotWriter.hpp"
#include "engine/sdl/GlRenderer.hpp"
#include "engine/sdl/SdlPlatform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "platform/Log.hpp"

namespace qelmo {

struct EngineDemo::Parts {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<GlRenderer> renderer; // windowed only
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<Engine> engine;
    RenderFrame frame;
    // Set while a capture is waiting; Draw clears it, so one request saves one frame.
    std::optional<std::string> capturePath;
    bool captureWritten = false;
    // The state last sent to the platform, which is told only when it changes.
    bool textInputActive = false;
};

EngineDemo::EngineDemo(EngineDemoOptions options)
    : options_(std::move(options)), parts_(std::make_unique<Parts>()) {}

EngineDemo::~EngineDemo() {
    // The world's objects go before the renderer and the window they were drawn with.
    parts_->engine.reset();
    parts_->renderer.reset();
    // Sound goes after the engine because the picker's callback, living in the world, holds a
    // plain pointer to it. After a failed or headless Start some of these pointers are empty, and
    // resetting those does nothing.
    parts_->audio.reset();
    parts_->platform.reset();
}

World& EngineDemo::GetWorld() {
    return parts_->engine->GetWorld();
}
Engine& EngineDemo::GetEngine() {
    return *parts_->engine;
}
Platform& EngineDemo::GetPlatform() {
    return *parts_->platform;
}

bool EngineDemo::Start() {
    Parts& p = *parts_;
    if (options_.headless) {
        p.platform = std::make_unique<HeadlessPlatform>(options_.windowSize);
    } else {
        auto window = std::make_unique<SdlPlatform>();
        if (!window->Open("Qelmo engine demo", options_.windowSize, options_.vsync)) {
            return false;
        }
        p.platform = std::move(window);
        p.renderer = std::make_unique<GlRenderer>();
        if (!p.renderer->IsReady()) {
            Log::Error("Engine demo: the renderer did not start");
            return false;
        }
    }
    p.audio = std::make_unique<AudioSystem>(options_.headless ? "dummy" : "");
    p.audio->AddSound("pick", "Ui", Synthesize({Waveform::Triangle, 660.0f, 990.0f, 0.12f}));
    p.audio->AddSound(
        "theme", "Music",
        SynthesizeTune({262, 330, 392, 330, 294, 349, 440, 0}, 0.3f, Waveform::Triangle, 0.25f));
    p.audio->PlayMusic("theme", 0.15f);

    p.engine = std::make_unique<Engine>(*p.platform);
    World& world = p.engine->GetWorld();
    world.RegisterScene(kEngineDemoSceneName, BuildEngineDemoScene);
    world.LoadScene(kEngineDemoSceneName);
    world.Step(0.0); // builds the scene now, so the first frame shows it
    // The picker exists only once the step above has built the scene.
    if (auto* picker = world.FindObjectOfType<DemoPicker>()) {
        // Wraps the handler the scene installed instead of replacing it: the panel still hears the
        // pick first, and the sound is added for hits only.
        picker->onPick = [shown = picker->onPick, audio = p.audio.get()](GameObject* picked) {
            if (shown) {
                shown(picked);
            }
            if (picked != nullptr) {
                audio->PlaySound("pick", 0.6f);
            }
        };
    }
    // Headless there is no renderer, so no hook is set and Draw, which uses the renderer
    // unchecked, is not called.
    if (p.renderer) {
        p.engine->SetDrawHook([this](World& drawn) { Draw(drawn); });
    }
    return true;
}

void EngineDemo::Draw(World& world) {
    Parts& p = *parts_;
    CollectRenderFrame(world, p.frame);
    // The UI list goes into the same frame as the scene, so both must be gathered before Render.
    UiCanvas::BuildDrawList(world, p.frame.ui, p.renderer->Measurer());
    const glm::ivec2 size = p.platform->ScreenSize();
    p.renderer->Render(p.frame, size.x, size.y);
    if (p.capturePath) {
        // Reads back what Render has just drawn, with the same size.
        p.captureWritten = WritePng(*p.capturePath, p.renderer->ReadPixels(size.x, size.y));
        p.capturePath.reset();
    }
}

void EngineDemo::RunFrame() {
    Parts& p = *parts_;
    p.engine->RunFrame();
    // On-screen keyboards and input methods follow the focused text input.
    const bool wantsText = GetWorld().GetSystem<UiEventSystem>().WantsTextInput();
    if (wantsText != p.textInputActive) {
        p.textInputActive = wantsText;
        p.platform->SetTextInputActive(wantsText);
    }
}

void EngineDemo::CaptureNextFrame(std::string path) {
    parts_->capturePath = std::move(path);
    // Cleared so that an earlier success cannot pass for this capture's.
    parts_->captureWritten = false;
}

bool EngineDemo::CaptureWritten() const {
    return parts_->captureWritten;
}

int EngineDemo::Run() {
    if (!options_.screenshotPath.empty() && options_.headless) {
        Log::Error("Engine demo: a screenshot needs a window; run it without --headless");
        return 1;
    }
    if (!Start()) {
        return 1;
    }
    Engine& engine = GetEngine();
    // Counting from 1 makes `frame == options_.frames` the last frame: with 3, frames 1 to 3 run,
    // the third is captured, and the loop breaks at 4.
    for (int frame = 1; !engine.QuitRequested(); ++frame) {
        if (options_.frames > 0 && frame > options_.frames) {
            break;
        }
        if (frame == options_.frames && !options_.screenshotPath.empty()) {
            CaptureNextFrame(options_.screenshotPath);
        }
        RunFrame();
    }
    // Closing the window before the capture frame also ends here, with exit code 1.
    if (!options_.screenshotPath.empty() && !CaptureWritten()) {
        return 1;
    }
    return 0;
}

} // namespace qelmo
