// A headless engine with one canvas for the screen tests, and the ways a player (or the UI
// driver) reaches controls: by their stable name, pressed through the event system at their
// place on the screen, their visible text read back.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/UIControls.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qelmo::testing {

class ScreenScene {
public:
    ScreenScene()
        : engine(platform), world(engine.GetWorld()), canvas(UiCanvas::Create(world, "canvas")) {}

    /// The test's own canvas (gone once a scene is loaded).
    GameObject& Root() { return canvas.GetGameObject(); }

    /// The active control with that stable name; fails the test when there is none.
    GameObject& Find(const std::string& name) {
        GameObject* found = world.Find(name);
        EXPECT_NE(found, nullptr) << "no control named " << name;
        if (found == nullptr) {
            throw std::runtime_error("no control named " + name);
        }
        return *found;
    }
    bool Shown(const std::string& name) {
        GameObject* found = world.Find(name);
        return found != nullptr && found->ActiveInHierarchy();
    }
    /// Presses the control where it is on the screen, as a player would.
    void Click(const std::string& name) {
        for (UiCanvas* shown : UiCanvas::InDrawingOrder(world)) {
            shown->ApplyLayout();
        }
        const auto* rect = Find(name).GetComponent<RectTransform>();
        world.GetSystem<UiEventSystem>().Tap(rect->ScreenRect().Center());
    }
    /// The control's visible text: its first text control, on it or below it.
    std::string Text(const std::string& name) {
        const UiText* text = Find(name).GetComponentInChildren<UiText>();
        return text != nullptr ? text->Text() : std::string();
    }

    void Frame() { engine.RunFrame(); }
    void Frames(int count) { engine.RunFrames(count); }

    HeadlessPlatform platform;
    Engine engine;
    World& world;
    UiCanvas& canvas;
    UIControls controls;
};

} // namespace qelmo::testing
