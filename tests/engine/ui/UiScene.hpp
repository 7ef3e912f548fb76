// A headless engine with one canvas, and short ways to build controls on it and press them,
// for the UI tests.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/ui/FixedWidthTextMeasurer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiImage.hpp"

#include <string>

namespace qelmo::testing {

class UiScene {
public:
    UiScene()
        : engine(platform), world(engine.GetWorld()), canvas(UiCanvas::Create(world, "canvas")) {}

    /// A white image of `size` whose top-left corner is at `position` (canvas units) inside
    /// `parent` (the canvas when null).
    RectTransform& Box(const std::string& name, glm::vec2 position, glm::vec2 size,
                       GameObject* parent = nullptr) {
        RectTransform& rect =
            RectTransform::Create(world, name, parent ? parent : &canvas.GetGameObject(),
                                  RectLayout::Fixed({0, 0}, {0, 0}, position, size));
        rect.GetGameObject().AddComponent<UiImage>();
        return rect;
    }

    UiEventSystem& Events() { return world.GetSystem<UiEventSystem>(); }
    void Tap(glm::vec2 pixels) { Events().Tap(pixels); }
    void Tap(const RectTransform& rect) { Tap(rect.ScreenRect().Center()); }
    std::string HitName(glm::vec2 pixels) {
        GameObject* hit = UiCanvas::HitTest(world, pixels);
        return hit ? hit->Name() : "";
    }

    UiDrawList Draw() {
        UiDrawList list;
        UiCanvas::BuildDrawList(world, list, measurer);
        return list;
    }

    void Frame() { engine.RunFrame(); }
    void Push(PlatformEvent event) { platform.Push(std::move(event)); }
    void Resize(glm::ivec2 size) {
        platform.SetScreenSize(size);
        world.SetScreenSize(size);
    }

    HeadlessPlatform platform;
    Engine engine;
    World& world;
    UiCanvas& canvas;
    FixedWidthTextMeasurer measurer;
};

} // namespace qelmo::testing
