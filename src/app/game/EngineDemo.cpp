/*
 * Runs the demo scene inside a ProgramShell, which does the work of each frame. Start opens the
 * shell, adds the sounds, builds the scene and links picking to a sound; it has to succeed before
 * RunFrame is called. Run does all of this itself and turns the outcome into an exit code, while
 * other callers can step the frames on their own.
 */
#include "app/game/EngineDemo.hpp"

#include "app/game/DemoPicker.hpp"
#include "app/game/EngineDemoScene.hpp"
#include "app/game/ProgramShell.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SoundSynth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "platform/Log.hpp"

namespace qelmo {

EngineDemo::EngineDemo(EngineDemoOptions options)
    : options_(std::move(options)), shell_(std::make_unique<ProgramShell>()) {}

// Defined here because the header only declares ProgramShell, and unique_ptr needs the full type
// to delete it.
EngineDemo::~EngineDemo() = default;

World& EngineDemo::GetWorld() {
    return shell_->GetWorld();
}
Engine& EngineDemo::GetEngine() {
    return shell_->GetEngine();
}
Platform& EngineDemo::GetPlatform() {
    return shell_->BackEnd();
}

bool EngineDemo::Start() {
    if (auto problem = shell_->Open(
            {"Qelmo engine demo", options_.windowSize, options_.headless, options_.vsync})) {
        Log::Error("Engine demo: " + *problem);
        return false;
    }
    AudioSystem& audio = shell_->Audio();
    audio.AddSound("pick", "Ui", Synthesize({Waveform::Triangle, 660.0f, 990.0f, 0.12f}));
    audio.AddSound(
        "theme", "Music",
        SynthesizeTune({262, 330, 392, 330, 294, 349, 440, 0}, 0.3f, Waveform::Triangle, 0.25f));
    audio.PlayMusic("theme", 0.15f);

    World& world = shell_->StartEngine().GetWorld();
    world.RegisterScene(kEngineDemoSceneName, BuildEngineDemoScene);
    world.LoadScene(kEngineDemoSceneName);
    world.Step(0.0); // builds the scene now, so the first frame shows it
    // The picker can be found only once the step above has built the scene.
    if (auto* picker = world.FindObjectOfType<DemoPicker>()) {
        // Wraps the callback the scene installed instead of replacing it. The old one is copied
        // into the lambda before the assignment overwrites it, and it may be empty. The sound is
        // left out when a press hits nobody.
        picker->onPick = [shown = picker->onPick, audio = &audio](GameObject* picked) {
            if (shown) {
                shown(picked);
            }
            if (picked != nullptr) {
                audio->PlaySound("pick", 0.6f);
            }
        };
    }
    return true;
}

void EngineDemo::RunFrame() {
    shell_->RunFrame();
}

void EngineDemo::CaptureNextFrame(std::string path) {
    shell_->CaptureNextFrame(std::move(path));
}

bool EngineDemo::CaptureWritten() const {
    return shell_->CaptureWritten();
}

int EngineDemo::Run() {
    // Checked before Start, so nothing is opened for a run that cannot succeed.
    if (!options_.screenshotPath.empty() && options_.headless) {
        Log::Error("Engine demo: a screenshot needs a window; run it without --headless");
        return 1;
    }
    if (!Start()) {
        return 1;
    }
    Engine& engine = GetEngine();
    // Frames count from 1, so a limit of 3 runs frames 1, 2 and 3 and stops at 4. A limit of 0
    // leaves only the quit request to end the loop.
    for (int frame = 1; !engine.QuitRequested(); ++frame) {
        if (options_.frames > 0 && frame > options_.frames) {
            break;
        }
        // Asked for before RunFrame, because the request applies to the next frame drawn.
        if (frame == options_.frames && !options_.screenshotPath.empty()) {
            CaptureNextFrame(options_.screenshotPath);
        }
        RunFrame();
    }
    if (!options_.screenshotPath.empty() && !CaptureWritten()) {
        return 1;
    }
    return 0;
}

} // namespace qelmo
