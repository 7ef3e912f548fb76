/*
 * Holds the platform, the renderer, the sound and the engine for one program and drives them a
 * frame at a time. Open must succeed before StartEngine, which must run before RunFrame or
 * GetWorld, because each uses what the earlier call made. With a window, the engine calls Draw
 * through a hook: the world is collected into one reused frame, the UI list is added, and the
 * renderer draws both. Without a window no renderer exists and no hook is set.
 */
#include "app/game/ProgramShell.hpp"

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

namespace qelmo {

ProgramShell::ProgramShell() : frame_(std::make_unique<RenderFrame>()) {}

ProgramShell::~ProgramShell() {
    // The world's objects go before the renderer and the window they were drawn with.
    engine_.reset();
    // A wrapping platform stands on the back-end, so it goes before it, and after the engine that
    // runs on it.
    runOn_.reset();
    renderer_.reset();
    audio_.reset();
    backEnd_.reset();
}

std::optional<std::string> ProgramShell::Open(const ProgramShellOptions& options) {
    if (options.headless) {
        backEnd_ = std::make_unique<HeadlessPlatform>(options.windowSize);
    } else {
        auto window = std::make_unique<SdlPlatform>();
        window->Window().onScreenOnly = options.onScreenOnly;
        if (!window->Open(options.title, options.windowSize, options.vsync)) {
            return "no window could be opened (no display, or no OpenGL 3.3)";
        }
        backEnd_ = std::move(window);
        renderer_ = std::make_unique<GlRenderer>();
        if (!renderer_->IsReady()) {
            return "the renderer did not start";
        }
    }
    audio_ = std::make_unique<AudioSystem>(options.headless ? "dummy" : "");
    return std::nullopt;
}

Engine& ProgramShell::StartEngine(std::unique_ptr<Platform> runOn) {
    runOn_ = std::move(runOn);
    engine_ = std::make_unique<Engine>(EnginePlatform());
    if (renderer_) {
        // The hook keeps a plain pointer to this shell, which cannot be copied. It is set only
        // when a renderer exists, so Draw uses renderer_ without a check.
        engine_->SetDrawHook([this](World& drawn) { Draw(drawn); });
    }
    return *engine_;
}

void ProgramShell::Draw(World& world) {
    CollectRenderFrame(world, *frame_);
    UiCanvas::BuildDrawList(world, frame_->ui, renderer_->Measurer());
    const glm::ivec2 size = EnginePlatform().ScreenSize();
    renderer_->Render(*frame_, size.x, size.y);
    if (capturePath_) {
        captureWritten_ = WritePng(*capturePath_, renderer_->ReadPixels(size.x, size.y));
        // Clearing the path makes one request give one picture; later frames skip this branch.
        capturePath_.reset();
    }
}

void ProgramShell::RunFrame() {
    engine_->RunFrame();
    // On-screen keyboards and input methods follow the focused text input.
    const bool wantsText = GetWorld().GetSystem<UiEventSystem>().WantsTextInput();
    // An empty optional is unequal to both true and false, so the first frame tells the platform
    // even when no text is wanted. After that, only changes are passed on.
    if (textInputActive_ != wantsText) {
        textInputActive_ = wantsText;
        EnginePlatform().SetTextInputActive(wantsText);
    }
}

void ProgramShell::CaptureNextFrame(std::string path) {
    capturePath_ = std::move(path);
    // Cleared with each request, so an earlier success is not taken for this one.
    captureWritten_ = false;
}

bool ProgramShell::CaptureWritten() const {
    return captureWritten_;
}

void ProgramShell::ToggleFullScreen() {
    if (auto* window = dynamic_cast<SdlPlatform*>(backEnd_.get())) {
        window->Window().SetFullScreen(!window->Window().IsFullScreen());
    }
}

bool ProgramShell::Draws() const {
    return renderer_ != nullptr;
}

Platform& ProgramShell::BackEnd() {
    return *backEnd_;
}

Platform& ProgramShell::EnginePlatform() {
    return runOn_ ? *runOn_ : *backEnd_;
}

AudioSystem& ProgramShell::Audio() {
    return *audio_;
}

Engine& ProgramShell::GetEngine() {
    return *engine_;
}

World& ProgramShell::GetWorld() {
    return engine_->GetWorld();
}

} // namespace qelmo
