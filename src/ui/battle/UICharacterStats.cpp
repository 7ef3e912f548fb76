/*
 * Builds a unit's bar once as a tree of controls, then copies the unit's state into it every
 * frame. Create keeps references to the parts that change, and Update pulls hit points, title,
 * level, buffs and markers from the unit through them. Placement is split in two: Update only
 * tells the follower on the same object what to track and how high above it, and the follower
 * moves the bar in its LateUpdate.
 */
#include "ui/battle/UICharacterStats.hpp"

#include "battle/rules/OwnedItemStats.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "battle/scene/UnitName.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/ModelData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerItem.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/battle/UICharacterBuff.hpp"
#include "ui/battle/UIFollowWorldObject.hpp"

#include <algorithm>

namespace qelmo {

namespace {

// Sets both the width of the icons' row and how many icons are made. Update walks the icons and
// not the buffs, so a unit's fourth buff and later ones are not shown.
constexpr int kBuffIcons = 3;
// The bar floats this far above the top of the unit's model, in world units.
constexpr float kAboveHead = 0.35f;

} // namespace

UICharacterStats& UICharacterStats::Create(GameObject& parent, CharacterEntity& unit,
                                           const UITheme& theme) {
    const UIControls controls(theme);
    const std::string name = "battle.unit." + UnitName(&unit);
    const glm::vec2 size = theme.unitBarSize;
    // The pivot is the bar's bottom centre: that is the point placed over the unit's head.
    GameObject& object =
        controls.Group(parent, name, RectLayout::Fixed({0, 0}, {0.5f, 1.0f}, {0, 0}, size))
            .GetGameObject();
    object.SetActive(false);
    auto& bar = object.AddComponent<UICharacterStats>();
    bar.theme = &theme;
    bar.character = unit;
    // Height of one text line. The back panel holds two of them plus 4: with a smallSize of 18 a
    // line is 24 and the panel 52 high.
    const float line = theme.smallSize + 6;
    UiImage& back =
        controls.Panel(object, name + ".back", UIControls::TopLeft({0, 0}, {size.x, 2 * line + 4}),
                       UiColor{theme.panel.r, theme.panel.g, theme.panel.b, 0.82f});
    // A tap on the bar picks its unit while the unit may be picked; the bar is a far bigger
    // mark than the body under it.
    auto& pick = object.AddComponent<UiButton>();
    // The unit is looked up again at each tap, since it may be gone by then. The listener does not
    // test `selectable` itself; whether the tap counts is left to PickTarget.
    pick.OnClick().AddListener([&bar] {
        CharacterEntity* picked = bar.character.Get();
        if (picked && picked->manager) {
            picked->manager->PickTarget(*picked);
        }
    });
    // Frames behind the texts: the turn marker, and over it the marker of a unit that may
    // be picked.
    UiImage& active = controls.Panel(back.GetGameObject(), name + ".active",
                                     RectLayout::Stretch(-3), theme.accent);
    active.SetRaycastTarget(false);
    bar.activatingObject = &active.GetGameObject();
    UiImage& selectable = controls.Panel(back.GetGameObject(), name + ".selectable",
                                         RectLayout::Stretch(-3), theme.gold);
    selectable.SetRaycastTarget(false);
    bar.selectableObject = &selectable.GetGameObject();
    // Made after both frames so that it covers their middle and leaves only the rim that stands
    // out around it.
    controls.Panel(back.GetGameObject(), name + ".inner", RectLayout::Stretch(), theme.panel)
        .SetRaycastTarget(false);

    // The title ends where the level begins. On a bar 200 wide the title runs from 6 to 136 and
    // the level from 136 to 194, which leaves the same margin of 6 on the right.
    UiText& title =
        controls.Label(back.GetGameObject(), name + ".title",
                       UIControls::TopLeft({6, 2}, {size.x - 70, line}), "", theme.smallSize);
    title.SetWrap(false);
    bar.textTitle = &title;
    UiText& level = controls.Label(back.GetGameObject(), name + ".level",
                                   UIControls::TopLeft({size.x - 64, 2}, {58, line}), "",
                                   theme.smallSize, UiTextAlignment::Right);
    level.SetWrap(false);
    level.SetColor(theme.textMuted);
    bar.textLevel = &level;
    // The side is read once, here; a later change of colour has to go through SetFriendlyBarColor.
    UiImage& gauge = controls.Gauge(back.GetGameObject(), name + ".gauge",
                                    UIControls::TopLeft({6, line + 2}, {size.x - 12, line - 2}),
                                    unit.IsPlayerCharacter() ? theme.friendlyBar : theme.foeBar);
    bar.imageHpGage = &gauge;
    UiText& hp = controls.Label(back.GetGameObject(), name + ".hp",
                                UIControls::TopLeft({6, line + 1}, {size.x - 12, line}), "",
                                theme.smallSize, UiTextAlignment::Center);
    hp.SetWrap(false);
    bar.textHpPerMaxHp = &hp;

    // The icons' row is centred under the bar; it may stand out a little on both sides.
    const float step = theme.buffIconSize.x + 4;
    // The last icon needs no gap after it. With icons 40 wide the step is 44 and the row 3 * 44 -
    // 4 = 128; on a bar 120 wide it then starts at -4.
    const float row = step * kBuffIcons - 4;
    GameObject& buffs = controls
                            .Group(object, name + ".buffs",
                                   UIControls::TopLeft({(size.x - row) / 2, 2 * line + 8},
                                                       {row, theme.buffIconSize.y}))
                            .GetGameObject();
    for (int i = 0; i < kBuffIcons; ++i) {
        const float x = static_cast<float>(i) * step;
        bar.uiBuffs.push_back(
            &UICharacterBuff::Create(buffs, name + ".buff." + std::to_string(i), theme, x));
    }
    auto& follower = object.AddComponent<UIFollowWorldObject>();
    follower.keepOnScreen = true;
    // The follower sets on every placement whether the control catches presses, and its default is
    // no; without this the button above would never get a tap.
    follower.takesPresses = true;
    // Lets the follower keep the icons on screen along with the bar: a row of 128 under a bar of
    // 120 gives 4 on each side, a narrower row gives 0.
    follower.sideOverhang = std::max(0.0f, (row - size.x) / 2);
    bar.follower_ = &follower;
    return bar;
}

// The flag is read here only once, so it must be set before Start to switch the follower off. Set
// later, it merely stops FollowCharacter, and the follower goes on tracking its last target.
void UICharacterStats::Start() {
    if (notFollowCharacter && follower_) {
        follower_->SetEnabled(false);
    }
}

void UICharacterStats::SetFriendlyBarColor() {
    if (UiImage* gauge = imageHpGage.Get(); gauge && theme) {
        gauge->SetColor(theme->friendlyBar);
    }
}

void UICharacterStats::FollowCharacter() {
    CharacterEntity* unit = character.Get();
    if (notFollowCharacter || !follower_ || !unit) {
        return;
    }
    follower_->targetObject = unit->uiContainer;
    const CharacterItem* data = unit->CharacterData();
    // A unit without data or model counts as 1.8 high, which puts its bar 1.8 + 0.35 = 2.15 above
    // the anchor.
    const float height = data && data->model ? data->model->height : 1.8f;
    follower_->offset = {0.0f, height + kAboveHead, 0.0f};
}

void UICharacterStats::Update() {
    CharacterEntity* unit = character.Get();
    if (!unit) {
        return;
    }
    // Done before the follower's LateUpdate, so the bar is placed with this frame's target and
    // offset.
    FollowCharacter();
    const int maxHp = unit->MaxHp();
    // Hit points below zero show as 0, and the cast drops any fraction.
    const int hp = std::max(0, static_cast<int>(unit->hp));
    if (UiText* text = textHpPerMaxHp.Get()) {
        text->SetText(LanguageManager::FormatNumber(hp) + "/" +
                      LanguageManager::FormatNumber(maxHp));
    }
    if (UiImage* gauge = imageHpGage.Get()) {
        // 45 of 180 hit points fill 0.25 of the gauge; a maximum of 0 gives an empty gauge instead
        // of a division by zero.
        gauge->SetFillAmount(maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0);
    }
    if (const CharacterItem* data = unit->CharacterData(); data && textTitle) {
        textTitle->SetText(data->title);
    }
    if (const auto& item = unit->Item(); item && textLevel) {
        textLevel->SetText(LanguageManager::Format(
            ScreenText::FORMAT_LEVEL_SHORT, {LanguageManager::FormatNumber(LevelOf(*item))}));
    }
    const auto& buffs = unit->Buffs();
    for (std::size_t i = 0; i < uiBuffs.size(); ++i) {
        UICharacterBuff& icon = *uiBuffs[i];
        // The icon holds a plain pointer into the unit's buffs, so it is bound afresh each frame.
        // With two buffs the third icon gets null and is hidden; Refresh is still called on it and
        // has to cope with that.
        icon.buff = i < buffs.size() ? buffs[i].second.get() : nullptr;
        icon.GetGameObject().SetActive(icon.buff != nullptr);
        icon.Refresh();
    }
    if (GameObject* marker = selectableObject.Get()) {
        marker->SetActive(unit->selectable);
    }
    if (GameObject* marker = activatingObject.Get()) {
        marker->SetActive(unit->IsActiveCharacter());
    }
}

} // namespace qelmo
