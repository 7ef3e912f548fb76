// The action menu of the unit of ours whose turn it is: the attack button and one button per
// skill (as many as there are buttons; spare ones hidden). Showing it chooses the normal
// attack. While shown it follows the turn every frame: it hides itself as soon as no unit
// of ours waits for orders (a foe's turn, an action under way, the end of the fight) and
// binds the waiting unit's skills to its skill buttons. Above the buttons a line explains the
// chosen action (a skill's description, whom it may target, its cool-down) and a prompt asks
// for a target while units wait to be picked.
#pragma once

#include "battle/BattleScreens.hpp"
#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

#include <string>
#include <vector>

namespace qelmo {

class CharacterEntity;
class GamePlayManager;
class UICharacterAction;
class UICharacterActionSkill;
class UIControls;
class UiText;
class UiToggleGroup;
struct UITheme;

class UICharacterActionManager : public UIBase, public IUICharacterActionManager {
public:
    /// The attack button first, then the skill buttons.
    std::vector<UICharacterAction*> uiActions;
    std::vector<UICharacterActionSkill*> uiCharacterSkills;
    GamePlayManager* manager = nullptr;

    void Show() override;
    /// The panel's hide; declared here so it also answers the battle's interface.
    void Hide() override;
    UiToggleGroup* ToggleGroup() const { return group_; }
    /// The unit of ours waiting for its orders now, or none.
    CharacterEntity* WaitingUnit() const;

    /// Builds the menu (hidden) at the bottom of `parent`: "battle.attack" and
    /// "battle.skill.0", "battle.skill.1", … for `skillButtons` skills, with
    /// "battle.actions.info" and "battle.prompt" above them.
    static UICharacterActionManager& Create(GameObject& parent, const UITheme& theme,
                                            int skillButtons);

protected:
    void Update() override;

private:
    /// Gives every button this menu and numbers the skill buttons.
    void AttachButtons();
    void BuildInfo(const UIControls& controls, GameObject& menu);
    /// What the unit's chosen action does: its description, then its targets and cool-down.
    std::string ChosenActionInfo(const CharacterEntity& unit) const;
    void RefreshInfo(const CharacterEntity& unit);

    UiToggleGroup* group_ = nullptr;
    Ref<UiText> textInfo_;
    Ref<GameObject> promptObject_;
};

} // namespace qelmo
