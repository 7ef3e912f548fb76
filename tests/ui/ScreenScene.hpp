// A headless engine with one canvas for the screen tests.
#pragma once

#include "ScreenAccess.hpp"
#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "ui/UIControls.hpp"

namespace qelmo::testing {

class ScreenScene : public ScreenAccess {
public:
    ScreenScene()
        : engine(platform), world(engine.GetWorld()), canvas(UiCanvas::Create(world, "canvas")) {}

    World& GetWorld() override { return world; }
    void Frame() override { engine.RunFrame(); }

    /// The test's own canvas (gone once a scene is loaded).
    GameObject& Root() { return canvas.GetGameObject(); }

    HeadlessPlatform platform;
    Engine engine;
    World& world;
    UiCanvas& canvas;
    UIControls controls;
};

} // namespace qelmo::testing
