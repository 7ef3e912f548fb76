// How the screen tests reach a running world's controls, the way a player (or the UI
// driver) does: by their stable name, pressed through the event system at their place on
// the screen, their visible text read back. Headless scenes and windowed ones share it.
#pragma once

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiInputField.hpp"
#include "engine/ui/UiText.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qelmo::testing {

class ScreenAccess {
public:
    virtual ~ScreenAccess() = default;
    virtual World& GetWorld() = 0;
    virtual void Frame() = 0;
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    /// The active control with that stable name; fails the test when there is none.
    GameObject& Find(const std::string& name) {
        GameObject* found = GetWorld().Find(name);
        EXPECT_NE(found, nullptr) << "no control named " << name;
        if (found == nullptr) {
            throw std::runtime_error("no control named " + name);
        }
        return *found;
    }
    bool Shown(const std::string& name) {
        GameObject* found = GetWorld().Find(name);
        return found != nullptr && found->ActiveInHierarchy();
    }
    /// Presses the control where it is on the screen, as a player would.
    void Click(const std::string& name) {
        for (UiCanvas* shown : UiCanvas::InDrawingOrder(GetWorld())) {
            shown->ApplyLayout();
        }
        const auto* rect = Find(name).GetComponent<RectTransform>();
        GetWorld().GetSystem<UiEventSystem>().Tap(rect->ScreenRect().Center());
    }
    /// The control's visible text: its first text control, on it or below it.
    std::string Text(const std::string& name) {
        const UiText* text = Find(name).GetComponentInChildren<UiText>();
        return text != nullptr ? text->Text() : std::string();
    }
    /// Taps the text input and types into it.
    void Type(const std::string& input, const std::string& text) {
        Click(input);
        Frame();
        Find(input).GetComponent<UiInputField>()->ReceiveText(text);
    }
};

} // namespace qelmo::testing
