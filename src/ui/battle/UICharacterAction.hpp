// The buttons of the action menu. Each is a toggle of the menu's group, so exactly one is
// on; switching one on while a unit of ours waits for its orders chooses that action (the
// unit then marks the units it may be aimed at); tapping the chosen one again aims it at the
// first of those. The attack button chooses the normal
// attack; a skill button chooses the skill at its index and shows the skill's title, the
// turns until it is ready and a gauge that charges over the cool-down: full when ready,
// dimmed while it charges.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace qelmo {

class CharacterSkill;
class UICharacterActionManager;
class UISkill;
class UiImage;
class UiText;
class UiToggle;

class UICharacterAction : public Component {
public:
    UICharacterActionManager* actionManager = nullptr;
    Ref<UiToggle> toggle;

    /// Joins the menu's group, switched off.
    void Attach(UICharacterActionManager& manager);
    virtual void OnActionSelected() = 0;
};

class UICharacterActionAttack final : public UICharacterAction {
public:
    void OnActionSelected() override;
};

class UICharacterActionSkill final : public UICharacterAction {
public:
    /// The skill's card: its title on the button.
    UISkill* uiSkill = nullptr;
    Ref<UiText> textRemainsTurns;
    Ref<UiImage> imageRemainsTurnsGage;
    /// The gauge's colour when the skill is ready.
    UiColor readyColor{1.0f};
    int skillIndex = 0;
    /// Bound each frame by the menu; none while the button is hidden.
    const CharacterSkill* skill = nullptr;

    void OnActionSelected() override;
    /// Draws the bound skill now (the menu calls it after binding, every frame).
    void Refresh();
};

} // namespace qelmo
