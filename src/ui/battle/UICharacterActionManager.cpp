/*
 * Builds and runs the menu through which the player gives a unit its orders. Create lays out the
 * toggles, fills `uiActions` and attaches the buttons, which also numbers the skill buttons. Show
 * then selects the normal attack, and Update, every frame, looks up the waiting unit, binds its
 * skills to the buttons and refreshes the explanation and the target prompt. The unit itself is
 * the source of truth for the chosen action: buttons write to it, and the texts are read back from
 * it. WaitingUnit decides for the menu and its buttons alike whether orders are accepted.
 */
#include "ui/battle/UICharacterActionManager.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/CharacterSkill.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "definitions/Skill.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "engine/ui/UiToggleGroup.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UISkill.hpp"
#include "ui/battle/UICharacterAction.hpp"

namespace qelmo {

namespace {

// A button that stays pressed: a rim in the accent colour shows while it is on.
UiToggle& ActionToggle(const UIControls& controls, GameObject& parent, const std::string& name) {
    // Three layers make the button: a transparent base that carries the toggle, a gold sheet over
    // all of it, and a face drawn later and inset by 4. When the gold sheet shows, just its outer
    // 4 units stay visible as the rim. The two upper layers ignore touches, which leaves them to
    // the base.
    const UITheme& theme = controls.Theme();
    UiImage& rim = controls.Panel(parent, name, UIControls::Sized(theme.actionButtonSize),
                                  UiColor{0, 0, 0, 0});
    GameObject& object = rim.GetGameObject();
    UiImage& on = controls.Panel(object, name + ".on", RectLayout::Stretch(), theme.gold);
    on.SetRaycastTarget(false);
    UiImage& face = controls.Panel(object, name + ".face", RectLayout::Stretch(4), theme.secondary);
    face.SetRaycastTarget(false);
    auto& toggle = object.AddComponent<UiToggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetGraphic(&on);
    return toggle;
}

// The menu's size for its buttons `columns` to a row.
glm::vec2 MenuSize(const UITheme& theme, int count, int columns) {
    const glm::vec2 button = theme.actionButtonSize;
    // Rounds up, so a partly filled row counts as a whole one: 5 buttons in 2 columns give (5 + 2
    // - 1) / 2 = 3 rows. `columns` must be at least 1.
    const int rows = (count + columns - 1) / columns;
    return {columns * button.x + (columns - 1) * theme.spacing,
            rows * button.y + (rows - 1) * theme.spacing};
}

} // namespace

UICharacterActionManager& UICharacterActionManager::Create(GameObject& parent, const UITheme& theme,
                                                           int skillButtons) {
    const UIControls controls(theme);
    const glm::vec2 button = theme.actionButtonSize;
    // The attack button comes on top of the skill buttons, so 3 skills make 4 buttons: one row of
    // 4 in landscape, two rows of 2 upright.
    const int count = skillButtons + 1;
    // Along the bottom edge, or two to a row on a phone held upright.
    const auto bottom = [&](glm::vec2 size) {
        // Anchor and pivot are both the middle of the bottom edge, so a taller menu grows upwards
        // and keeps its distance from the edge.
        return RectLayout::Fixed({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -theme.padding}, size);
    };
    GameObject& object =
        controls.Group(parent, "battle.actions", bottom(MenuSize(theme, count, count)))
            .GetGameObject();
    object.AddComponent<UiPortraitLayout>(bottom(MenuSize(theme, count, count)),
                                          bottom(MenuSize(theme, count, 2)));
    GameObject& buttons =
        controls.Grid(object, "battle.actions.buttons", UIControls::Across(0.0f), button)
            .GetGameObject();
    auto& menu = object.AddComponent<UICharacterActionManager>();
    menu.hideAtStartup = true;
    menu.group_ = &object.AddComponent<UiToggleGroup>(false);

    UiToggle& attackToggle = ActionToggle(controls, buttons, "battle.attack");
    GameObject& attackObject = attackToggle.GetGameObject();
    UiText& attackLabel =
        controls.Label(attackObject, "battle.attack.label", RectLayout::Stretch(8), "",
                       theme.bodySize, UiTextAlignment::Center);
    attackLabel.SetVerticalAlignment(UiVerticalAlignment::Middle);
    UIControls::KeepTranslated(attackLabel, ScreenText::ATTACK, std::string(UIIcon::Attack) + " ");
    auto& attack = attackObject.AddComponent<UICharacterActionAttack>();
    attack.toggle = attackToggle;
    // The attack button has to be the first entry, because Show switches on the front of this list
    // as the default action.
    menu.uiActions.push_back(&attack);

    for (int i = 0; i < skillButtons; ++i) {
        const std::string name = "battle.skill." + std::to_string(i);
        UiToggle& toggle = ActionToggle(controls, buttons, name);
        GameObject& skillObject = toggle.GetGameObject();
        auto& skill = skillObject.AddComponent<UICharacterActionSkill>();
        skill.toggle = toggle;
        // Leaves 12 free on either side. With a button 200 wide, the title runs from 12 to 148 and
        // the turns left from 148 to 188, so the two share a line without overlapping.
        const float inner = button.x - 24;
        UiText& title = controls.Label(
            skillObject, name + ".title",
            UIControls::TopLeft({12, 8}, {inner - 40, theme.bodySize * 1.4f}), "", theme.bodySize);
        title.SetWrap(false);
        auto& card = skillObject.AddComponent<UISkill>();
        card.textTitle = &title;
        skill.uiSkill = &card;
        UiText& turns =
            controls.Label(skillObject, name + ".turns",
                           UIControls::TopLeft({button.x - 52, 8}, {40, theme.bodySize * 1.4f}), "",
                           theme.bodySize, UiTextAlignment::Right);
        turns.SetColor(theme.gold);
        turns.SetWrap(false);
        skill.textRemainsTurns = &turns;
        // Measured from the top, this puts the gauge's lower edge 12 above the button's bottom.
        skill.imageRemainsTurnsGage =
            &controls.Gauge(skillObject, name + ".gauge",
                            UIControls::TopLeft({12, button.y - 12 - theme.gaugeHeight},
                                                {inner, theme.gaugeHeight}),
                            theme.gaugeFill);
        skill.readyColor = theme.gaugeFill;
        menu.uiActions.push_back(&skill);
    }
    // The info line and the prompt are children of the menu object, so they appear and vanish with
    // it.
    menu.BuildInfo(controls, object);
    // Here rather than at start-up: the battle may hide (and later show) the menu before
    // its start-up has run.
    menu.AttachButtons();
    return menu;
}

void UICharacterActionManager::BuildInfo(const UIControls& controls, GameObject& menu) {
    const UITheme& theme = controls.Theme();
    const float line = theme.bodySize * 1.35f;
    // Above the menu and as wide; upright, the narrower line wraps into twice as many lines.
    const auto above = [&](float gap, float height, float from, float to) {
        // The anchors lie on the menu's top edge and the pivot on the panel's bottom edge, so a
        // negative offset lifts the panel clear of the menu by `gap`. Its width comes from the
        // anchors alone, as the share between `from` and `to`.
        return RectLayout{{from, 0.0f}, {to, 0.0f}, {0.5f, 1.0f}, {0.0f, -gap}, {0.0f, height}};
    };
    // With a body size of 20 and spacing 10, a line is 27, which gives 64 for two lines and 118
    // for four.
    const float infoHeight = 2 * line + theme.spacing;
    const float uprightInfoHeight = 4 * line + theme.spacing;
    UiImage& back = controls.Panel(menu, "battle.actions.info.back",
                                   above(theme.spacing, infoHeight, 0.0f, 1.0f),
                                   UiColor{theme.panel.r, theme.panel.g, theme.panel.b, 0.82f});
    back.GetGameObject().AddComponent<UiPortraitLayout>(
        above(theme.spacing, infoHeight, 0.0f, 1.0f),
        above(theme.spacing, uprightInfoHeight, 0.0f, 1.0f));
    back.SetRaycastTarget(false);
    UiText& info = controls.Label(back.GetGameObject(), "battle.actions.info",
                                  RectLayout::Stretch(theme.spacing / 2), "", theme.bodySize,
                                  UiTextAlignment::Center);
    textInfo_ = &info;
    // The prompt stands on a backing of its own, so it reads over a bright field.
    const float promptHeight = line + theme.spacing / 2;
    // The gap covers the space under the info panel, the panel and another space above it: 2 × 10
    // + 64 = 84 with the same figures. The upright place has to use the upright height, or the
    // prompt would overlap the taller panel.
    const RectLayout promptAt = above(2 * theme.spacing + infoHeight, promptHeight, 0.25f, 0.75f);
    UiImage& promptBack =
        controls.Panel(menu, "battle.prompt.back", promptAt,
                       UiColor{theme.panel.r, theme.panel.g, theme.panel.b, 0.82f});
    promptBack.GetGameObject().AddComponent<UiPortraitLayout>(
        promptAt, above(2 * theme.spacing + uprightInfoHeight, promptHeight, 0.0f, 1.0f));
    promptBack.SetRaycastTarget(false);
    UiText& prompt =
        controls.TextLabel(promptBack.GetGameObject(), "battle.prompt", RectLayout::Stretch(),
                           ScreenText::CHOOSE_TARGET, theme.bodySize, UiTextAlignment::Center);
    prompt.SetColor(theme.gold);
    prompt.SetWrap(false);
    // The backing is kept rather than the text, so switching it off hides both.
    promptObject_ = &promptBack.GetGameObject();
}

// Returns an empty text when no skill, or a skill without a definition, is selected. The normal
// attack is handled first because it has a text of its own and needs no skill.
std::string UICharacterActionManager::ChosenActionInfo(const CharacterEntity& unit) const {
    if (unit.Action == CharacterEntity::ACTION_ATTACK) {
        return LanguageManager::TextOrEnglish(ScreenText::ATTACK_INFO);
    }
    const CharacterSkill* skill = unit.SelectedSkill();
    const Skill* definition = skill ? skill->CastedSkill() : nullptr;
    if (!definition) {
        return {};
    }
    // Self is the starting value, so its case has nothing to set.
    const char* targets = ScreenText::TARGETS_SELF;
    switch (definition->usageScope) {
    case SkillUsageScope::Self:
        break;
    case SkillUsageScope::Ally:
        targets = ScreenText::TARGETS_ALLY;
        break;
    case SkillUsageScope::Enemy:
        targets = ScreenText::TARGETS_FOE;
        break;
    case SkillUsageScope::All:
        targets = ScreenText::TARGETS_ANY;
        break;
    }
    // The description takes the first line; targets and cool-down share the second. The turns
    // shown are the skill's full cool-down, while the buttons show what remains of it.
    return definition->description + "\n" + LanguageManager::TextOrEnglish(targets) + "  ·  " +
           LanguageManager::Format(ScreenText::FORMAT_COOL_DOWN,
                                   {LanguageManager::FormatNumber(skill->CoolDownTurns())});
}

void UICharacterActionManager::RefreshInfo(const CharacterEntity& unit) {
    if (UiText* info = textInfo_.Get()) {
        info->SetText(ChosenActionInfo(unit));
    }
    if (GameObject* prompt = promptObject_.Get()) {
        // Asked anew every frame, so the prompt goes away as soon as no unit can be picked.
        prompt->SetActive(manager != nullptr && manager->AnyUnitSelectable());
    }
}

// Skill buttons are numbered by their place among the skill buttons, not in `uiActions`: with the
// attack in front, the entry at 1 gets index 0. Update and SetAction both count on this number
// being the position in the unit's skill list.
void UICharacterActionManager::AttachButtons() {
    uiCharacterSkills.clear();
    for (UICharacterAction* action : uiActions) {
        action->Attach(*this);
        if (auto* skill = dynamic_cast<UICharacterActionSkill*>(action)) {
            skill->skillIndex = static_cast<int>(uiCharacterSkills.size());
            uiCharacterSkills.push_back(skill);
        }
    }
}

// Gives null without a manager or an active unit, on a foe's turn, while the unit carries out an
// action, and when it has no hit points left. Callers have to test the result each time, since the
// turn may have moved on.
CharacterEntity* UICharacterActionManager::WaitingUnit() const {
    CharacterEntity* unit = manager ? manager->activeCharacter.Get() : nullptr;
    if (!unit || !unit->IsPlayerCharacter() || unit->isDoingAction || unit->hp <= 0) {
        return nullptr;
    }
    return unit;
}

void UICharacterActionManager::Show() {
    if (group_) {
        // Everything goes off first, so that switching the attack on below is a change of value
        // and reaches its listener. Otherwise an attack button left on from the last turn would
        // not set the new unit's action.
        group_->SetAllTogglesOff(false);
    }
    for (UICharacterActionSkill* skill : uiCharacterSkills) {
        // Drops the bindings of the previous unit; the buttons stay hidden until Update binds the
        // skills of the current one.
        skill->skill = nullptr;
        skill->GetGameObject().SetActive(false);
    }
    if (!uiActions.empty() && uiActions.front()->toggle) {
        // The listener sets the action only if WaitingUnit finds a unit, so the manager's active
        // character must be set before the menu is shown.
        uiActions.front()->toggle->SetIsOn(true);
    }
    UIBase::Show();
}

void UICharacterActionManager::Hide() {
    UIBase::Hide();
}

void UICharacterActionManager::Update() {
    CharacterEntity* unit = WaitingUnit();
    if (!unit) {
        // Returning here matters as well as hiding, as everything below uses the unit.
        Hide();
        return;
    }
    const auto& skills = unit->Skills();
    for (std::size_t i = 0; i < uiCharacterSkills.size(); ++i) {
        UICharacterActionSkill& button = *uiCharacterSkills[i];
        // A button past the end of the skill list, or at an entry that is not a CharacterSkill, is
        // bound to null and hidden. Later buttons do not move up, so button and skill keep the
        // same index. Skills beyond the last button get none.
        button.skill =
            i < skills.size() ? dynamic_cast<const CharacterSkill*>(skills[i].get()) : nullptr;
        button.GetGameObject().SetActive(button.skill != nullptr);
        // Follows the binding, so the title, turns and gauge belong to this frame's skill.
        button.Refresh();
    }
    RefreshInfo(*unit);
}

} // namespace qelmo
