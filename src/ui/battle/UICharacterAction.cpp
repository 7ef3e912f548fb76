/*
 * Turns taps on the action menu's buttons into orders for the waiting unit and draws the state of
 * a skill button. Attach hooks a button's toggle to the menu, and the toggle's events then lead to
 * OnActionSelected, where each kind of button sets its own action. The unit is asked from the menu
 * at the moment of the tap, so buttons hold no unit of their own.
 */
#include "ui/battle/UICharacterAction.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/CharacterSkill.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "definitions/Skill.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "engine/ui/UiToggleGroup.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UISkill.hpp"
#include "ui/battle/UICharacterActionManager.hpp"

#include <algorithm>

namespace qelmo {

// Needs `toggle` to be set already; without one the button only learns its menu. The toggle is
// switched off silently and before the listeners are added, so joining chooses no action.
void UICharacterAction::Attach(UICharacterActionManager& manager) {
    actionManager = &manager;
    UiToggle* own = toggle.Get();
    if (!own) {
        return;
    }
    own->SetIsOnWithoutNotify(false);
    own->SetGroup(manager.ToggleGroup());
    // Switching to another button also reports the old one going off, hence the test for `on`.
    own->OnValueChanged().AddListener([this](bool on) {
        if (on && actionManager && actionManager->WaitingUnit()) {
            OnActionSelected();
        }
    });
    // A second tap on the chosen action aims it at the first unit it may be aimed at.
    own->OnClickWhileOn().AddListener([this] {
        if (actionManager && actionManager->manager && actionManager->WaitingUnit()) {
            actionManager->manager->PickFirstTarget();
        }
    });
}

void UICharacterActionAttack::OnActionSelected() {
    if (CharacterEntity* unit = actionManager->WaitingUnit()) {
        unit->SetAction(CharacterEntity::ACTION_ATTACK);
    }
}

void UICharacterActionSkill::OnActionSelected() {
    if (CharacterEntity* unit = actionManager->WaitingUnit()) {
        // The index is given by the menu's AttachButtons and matches the position in the unit's
        // skill list.
        unit->SetAction(skillIndex);
    }
}

void UICharacterActionSkill::Refresh() {
    // An unbound button keeps its last drawing, which is not seen because the menu hides it.
    if (!skill) {
        return;
    }
    if (uiSkill && uiSkill->data != skill->Skill) {
        uiSkill->SetData(skill->Skill);
    }
    const float remains = skill->GetCoolDownDuration();
    if (UiText* text = textRemainsTurns.Get()) {
        text->SetText(remains <= 0 ? "" : LanguageManager::FormatNumber(remains));
    }
    // The gauge charges up over the cool-down: full and bright when the skill is ready,
    // dimmed while it still charges.
    if (UiImage* gauge = imageRemainsTurnsGage.Get()) {
        gauge->SetFillAmount(std::clamp(skill->GetCoolDownDurationRate(), 0.0f, 1.0f));
        UiColor color = readyColor;
        color.a = skill->IsReady() ? 1.0f : 0.4f;
        gauge->SetColor(color);
    }
}

} // namespace qelmo
