// Headless fights with the battle's real screens attached, and the ways a player reaches
// them: controls found by their stable names, pressed through the event system where they
// are on the screen, their texts read back.
#pragma once

#include "BuffedFightFixture.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/battle/UIBattleScreens.hpp"
#include "ui/battle/UICharacterActionManager.hpp"
#include "ui/battle/UILose.hpp"
#include "ui/battle/UIWin.hpp"

#include <string>

namespace qelmo::testing {

class BattleScreensFixture : public BuffedFightFixture {
protected:
    BattleScreensFixture() {
        configureManager = [this](GamePlayManager& manager) {
            screens = &UIBattleScreens::Attach(manager.GetWorld(), manager);
        };
    }

    /// The screens of the loaded battle scene.
    UIBattleScreens* screens = nullptr;

    World& GameWorld() { return engine->GetWorld(); }
    /// Whether a control of that name is on screen.
    bool Shown(const std::string& name) {
        const GameObject* found = GameWorld().Find(name);
        return found != nullptr && found->ActiveInHierarchy();
    }
    GameObject& Find(const std::string& name) {
        GameObject* found = GameWorld().Find(name);
        if (found == nullptr) {
            ADD_FAILURE() << "no control named " << name;
            throw std::runtime_error("no control named " + name);
        }
        return *found;
    }
    /// The control's visible text: its first text control, on it or below it.
    std::string Text(const std::string& name) {
        const UiText* text = Find(name).GetComponentInChildren<UiText>();
        return text != nullptr ? text->Text() : std::string();
    }
    /// Presses the control where it is on the screen, as a player would, and runs a frame.
    void Click(const std::string& name) {
        Find("battle.canvas").GetComponent<UiCanvas>()->ApplyLayout();
        const UiRect rect = Find(name).GetComponent<RectTransform>()->ScreenRect();
        GameWorld().GetSystem<UiEventSystem>().Tap(rect.Center());
        engine->RunFrame();
    }
    /// Runs until a unit of ours waits with the action menu up; false when none did.
    bool RunUntilMenu() {
        auto waiting = [&] {
            return screens->actionMenu->IsVisible() && screens->actionMenu->WaitingUnit();
        };
        return RunUntil([&] { return waiting() || FightEnded(); }) && waiting();
    }
    bool FightEnded() const {
        return screens && (screens->win->IsVisible() || screens->lose->IsVisible());
    }
};

} // namespace qelmo::testing
