// The engine demo as a program: the demo scene in the program shell the game runs in too
// (a window with GL and sound, or headless), stepped frame by frame, with the last frame
// optionally saved as a PNG. The game binary's
// `--engine-demo` runs it; the rendering test and the benchmark drive it too.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace qelmo {

class Engine;
class Platform;
class ProgramShell;
class World;

struct EngineDemoOptions {
    int frames = 0;             ///< frames to run; 0 runs until the window is closed
    std::string screenshotPath; ///< where the last frame goes as a PNG; empty: nowhere
    bool headless = false;
    glm::ivec2 windowSize{1280, 720};
    bool vsync = true;
};

class EngineDemo {
public:
    explicit EngineDemo(EngineDemoOptions options);
    ~EngineDemo();
    EngineDemo(const EngineDemo&) = delete;
    EngineDemo& operator=(const EngineDemo&) = delete;

    /// Opens the window (unless headless), starts sound and builds the scene. False, with a
    /// log line, when no window or GL 3.3 context can be had.
    bool Start();

    /// One frame: input, the world's step, drawing, presenting.
    void RunFrame();
    /// The next frame drawn is also written to `path` as a PNG (windowed only).
    void CaptureNextFrame(std::string path);
    /// Whether the last capture was written.
    bool CaptureWritten() const;

    /// Runs the frames the options ask for (or until closed), saving the screenshot of the
    /// last one when asked. Returns the process exit code: 0, or 1 on failure.
    int Run();

    World& GetWorld();
    Engine& GetEngine();
    /// The back-end the demo runs on (a HeadlessPlatform when headless).
    Platform& GetPlatform();

private:
    EngineDemoOptions options_;
    std::unique_ptr<ProgramShell> shell_;
};

} // namespace qelmo
