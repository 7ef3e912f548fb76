/*
 * Turns a press on a menu button into an order for the waiting unit. The toggle's listener asks
 * the menu for that unit at the moment of the press, then the derived class passes it the attack
 * code or the skill's index.
 */
#include "ui/battle/UICharacterAction.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/CharacterSkill.hpp"
#include "definitions/Skill.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "engine/ui/UiToggleGroup.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UISkill.hpp"
#include "ui/battle/UICharacterActionManager.hpp"

namespace qelmo {

void UICharacterAction::Attach(UICharacterActionManager& manager) {
    actionManager = &manager;
    UiToggle* own = toggle.Get();
    if (!own) {
        return;
    }
    own->SetIsOnWithoutNotify(false);
    own->SetGroup(manager.ToggleGroup());
    // Runs for both directions of the toggle, so `on` is checked; without a waiting unit the press
    // gives no order.
    own->OnValueChanged().AddListener([this](bool on) {
        if (on && actionManager && actionManager->WaitingUnit()) {
            OnActionSelected();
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
        unit->SetAction(skillIndex);
    }
}

void UICharacterActionSkill::Refresh() {
    if (!skill) {
        return;
    }
    // The binding is repeated every frame, so the card is set again only when the skill differs.
    if (uiSkill && uiSkill->data != skill->Skill) {
        uiSkill->SetData(skill->Skill);
    }
    const float remains = skill->GetCoolDownDuration();
    if (UiText* text = textRemainsTurns.Get()) {
        text->SetText(remains <= 0 ? "" : LanguageManager::FormatNumber(remains));
    }
    if (UiImage* gauge = imageRemainsTurnsGage.Get()) {
        // Inverted: a rate of 0.25 leaves the gauge 0.75 full.
        gauge->SetFillAmount(1.0f - skill->GetCoolDownDurationRate());
    }
}

} // namespace qelmo
