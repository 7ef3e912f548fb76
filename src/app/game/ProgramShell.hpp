// What the game and the engine demo share as programs: the window with its GL renderer (or
// the headless back-end: a simulated clock, no window, no GL), the sound device, and the
// engine stepping frame by frame, each frame drawn, optionally saved as a PNG, and followed
// by the on-screen keyboard when a text input has the focus. Each program adds its own
// scenes and keys on top.
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

namespace qelmo {

class AudioSystem;
class Engine;
class GlRenderer;
class Platform;
struct RenderFrame;
class World;

struct ProgramShellOptions {
    std::string title;
    glm::ivec2 windowSize{1280, 720};
    bool headless = false;
    bool vsync = true;
    /// Refuse SDL's off-screen fallback when there is no display (nobody could play).
    bool onScreenOnly = false;
};

class ProgramShell {
public:
    ProgramShell();
    /// The engine goes first, then the renderer and the window it drew with.
    ~ProgramShell();
    ProgramShell(const ProgramShell&) = delete;
    ProgramShell& operator=(const ProgramShell&) = delete;

    /// Opens the window and its renderer (unless headless) and the sound device. Returns
    /// why not when no window or GL 3.3 context can be had.
    std::optional<std::string> Open(const ProgramShellOptions& options);
    /// Makes the engine on `runOn`, a platform wrapped around the back-end (owned from now
    /// on; none: the back-end itself), and draws its frames when there is a window.
    Engine& StartEngine(std::unique_ptr<Platform> runOn = nullptr);

    /// One frame: input, the world's step, drawing, presenting, the keyboard following.
    void RunFrame();
    /// The next frame drawn is also written to `path` as a PNG (windowed only).
    void CaptureNextFrame(std::string path);
    /// Whether the last capture was written.
    bool CaptureWritten() const;
    /// Switches a window between full screen and windowed; nothing when headless.
    void ToggleFullScreen();

    /// Whether frames are drawn (a window); headless runs draw nothing.
    bool Draws() const;
    /// The window or the headless back-end.
    Platform& BackEnd();
    /// The platform the engine runs on.
    Platform& EnginePlatform();
    AudioSystem& Audio();
    Engine& GetEngine();
    World& GetWorld();

private:
    void Draw(World& world);

    std::unique_ptr<Platform> backEnd_;
    std::unique_ptr<GlRenderer> renderer_; // windowed only
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Platform> runOn_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RenderFrame> frame_;
    std::optional<std::string> capturePath_;
    bool captureWritten_ = false;
    /// What the platform was last told; unknown until the first frame, because a back-end
    /// may start with text input on (SDL does), which would keep a phone's keyboard from
    /// ever being asked for.
    std::optional<bool> textInputActive_;
};

} // namespace qelmo
