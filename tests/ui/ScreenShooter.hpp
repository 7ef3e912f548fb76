// Draws screens in a real window (under a virtual X server in the test run) and saves the
// frame as a PNG in build/screenshots, for people to look at and for the checks to read
// back. One window per shooter; the world is built by the test and drawn at the window's
// size, so the same screen can be shot at several sizes.
#pragma once

#include "ReadableTexts.hpp"
#include "ScreenAccess.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/FrameCollector.hpp"
#include "engine/render/RenderFrame.hpp"
#include "engine/render/ScreenshotWriter.hpp"
#include "engine/sdl/GlRenderer.hpp"
#include "engine/sdl/SdlPlatform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "ui/UIControls.hpp"

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qelmo::testing {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Picture Load(const std::string& path) {
        Picture picture;
        int channels = 0;
        stbi_uc* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
        if (data != nullptr) {
            picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) *
                                                 picture.height * 4);
            stbi_image_free(data);
        }
        return picture;
    }
    /// How many different colours (coarsely binned) the part `rect` shows.
    std::size_t Shades(const UiRect& rect) const {
        std::set<int> shades;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.Bottom()); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Right()); ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) {
                    continue;
                }
                const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
                shades.insert((rgba[i] / 8) << 10 | (rgba[i + 1] / 8) << 5 | rgba[i + 2] / 8);
            }
        }
        return shades.size();
    }
    /// The largest sum of red, green and blue of a pixel in `rect`.
    int Brightest(const UiRect& rect) const {
        int brightest = 0;
        for (int y = std::max(static_cast<int>(rect.y), 0);
             y < std::min(static_cast<int>(rect.Bottom()), height); ++y) {
            for (int x = std::max(static_cast<int>(rect.x), 0);
                 x < std::min(static_cast<int>(rect.Right()), width); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
                brightest = std::max(brightest, rgba[i] + rgba[i + 1] + rgba[i + 2]);
            }
        }
        return brightest;
    }
};

class ScreenShooter : public ScreenAccess {
public:
    explicit ScreenShooter(glm::ivec2 size) {
        if (!platform_.Open("Qelmo screens", size, false)) {
            return;
        }
        renderer_ = std::make_unique<GlRenderer>();
        engine_ = std::make_unique<Engine>(platform_);
        engine_->SetDrawHook([this](World& world) { Draw(world); });
        engine_->RunFrame(); // the window's real size reaches the world
    }
    ~ScreenShooter() {
        engine_.reset(); // the world's objects go before the renderer
        renderer_.reset();
    }

    bool Ready() const { return renderer_ != nullptr && renderer_->IsReady(); }
    World& GetWorld() override { return engine_->GetWorld(); }
    void Frame() override { engine_->RunFrame(); }
    Engine& GetEngine() { return *engine_; }
    glm::ivec2 Size() const { return platform_.ScreenSize(); }
    const TextMeasurer& Measurer() const { return renderer_->Measurer(); }

    /// Runs `frames` frames and saves the last one as build/screenshots/<name>-<w>x<h>.png;
    /// returns the file's path (empty when it could not be written).
    std::string Shoot(const std::string& name, int frames = 3) {
        const glm::ivec2 size = Size();
        capturePath_ = std::string(QELMO_SCREENSHOT_DIR) + "/" + name + "-" +
                       std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        written_ = false;
        for (int i = 0; i < frames; ++i) {
            capture_ = i == frames - 1;
            engine_->RunFrame();
        }
        ExpectTextsReadable(GetWorld(), glm::vec2(size), renderer_->Measurer());
        return written_ ? capturePath_ : std::string();
    }

private:
    void Draw(World& world) {
        frame_ = RenderFrame{};
        CollectRenderFrame(world, frame_);
        UiCanvas::BuildDrawList(world, frame_.ui, renderer_->Measurer());
        const glm::ivec2 size = platform_.ScreenSize();
        renderer_->Render(frame_, size.x, size.y);
        if (capture_) {
            written_ = WritePng(capturePath_, renderer_->ReadPixels(size.x, size.y));
            capture_ = false;
        }
    }

    SdlPlatform platform_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<Engine> engine_;
    RenderFrame frame_;
    std::string capturePath_;
    bool capture_ = false;
    bool written_ = false;
};

} // namespace qelmo::testing
