/*
 * Shows the acting unit and those due after it as a fixed set of coloured name panels. Create
 * builds the panels once and keeps references to them; LateUpdate then only rewrites their text,
 * colour and visibility. The component sits on the outer object while only the content child is
 * switched on and off, so hiding the bar leaves the object that does the updating alone. Create
 * does not set manager, and until it is assigned the content stays hidden.
 */
#include "ui/battle/UITurnOrderBar.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "battle/scene/TurnPrediction.hpp"
#include "definitions/CharacterItem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"

namespace qelmo {

UITurnOrderBar& UITurnOrderBar::Create(GameObject& parent, const UITheme& theme, int entryCount) {
    const UIControls controls(theme);
    // A column down the left edge, under the wave counter, clear of the field; on a phone
    // held upright, where the field takes the whole width, lines across the top instead.
    const glm::vec2 entry = theme.turnEntrySize;
    const float gap = theme.spacing / 2;
    // Each entry brings its own gap, so the height includes one after the last: entries 40 high
    // with a gap of 4 give 44 each, 352 for eight.
    const float step = entry.y + gap;
    const glm::vec2 size{entry.x, step * static_cast<float>(entryCount)};
    const float top = theme.padding * 2 + theme.smallButtonSize.y;
    const RectLayout landscape = UIControls::TopLeft({theme.padding, top}, size);
    const int perLine = 3;
    // Rounds up to whole lines of three: 7 entries give (7 + 2) / 3 = 3 lines, 6 give 2.
    const float uprightHeight = step * static_cast<float>((entryCount + perLine - 1) / perLine);
    const RectLayout upright{{0.0f, 0.0f},
                             {1.0f, 0.0f},
                             {0.0f, 0.0f},
                             {theme.padding, top + theme.smallButtonSize.y + theme.spacing},
                             {-2 * theme.padding, uprightHeight}};
    GameObject& object = controls.Group(parent, "battle.turns", landscape).GetGameObject();
    object.AddComponent<UiPortraitLayout>(landscape, upright);
    auto& bar = object.AddComponent<UITurnOrderBar>();
    // Only the address is kept, so the theme must outlive the bar.
    bar.theme = &theme;
    UiBoxLayout& content = controls.Column(object, "battle.turns.content", RectLayout::Stretch());
    content.SetSpacing(gap);
    content.SetPortraitAxis(UiBoxLayout::Axis::Row);
    content.SetWrap(true);
    bar.content = content.GetGameObject();
    content.GetGameObject().SetActive(false); // until a turn is under way
    for (int i = 0; i < entryCount; ++i) {
        const std::string name = "battle.turns." + std::to_string(i);
        UiImage& face =
            controls.Panel(content.GetGameObject(), name, UIControls::Sized(entry), theme.panel);
        face.SetRaycastTarget(false);
        UiText& label =
            controls.Label(face.GetGameObject(), name + ".label", RectLayout::Stretch(4), "",
                           theme.smallSize, UiTextAlignment::Center);
        label.SetWrap(false);
        label.SetVerticalAlignment(UiVerticalAlignment::Middle);
        bar.entries.push_back({&face, &label});
    }
    return bar;
}

void UITurnOrderBar::LateUpdate() {
    CharacterEntity* active = manager ? manager->activeCharacter.Get() : nullptr;
    // Runs before the early return below, so the bar also disappears on the frame where no unit is
    // active.
    if (GameObject* shown = content.Get()) {
        shown->SetActive(active != nullptr);
    }
    if (!active || !theme) {
        return;
    }
    std::vector<CharacterEntity*> order{active};
    // One fewer than the panels, because the active unit already takes the first: 8 panels ask for
    // 7 predicted turns.
    const std::vector<CharacterEntity*> next =
        PredictTurns(*manager, static_cast<int>(entries.size()) - 1);
    order.insert(order.end(), next.begin(), next.end());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        CharacterEntity* unit = i < order.size() ? order[i] : nullptr;
        // The prediction may be shorter than the bar; panels left over are hidden, and their
        // labels go with them as children.
        entry.face->GetGameObject().SetActive(unit != nullptr);
        if (!unit) {
            continue;
        }
        const CharacterItem* data = unit->CharacterData();
        const std::string title = data ? data->title : "?";
        entry.label->SetText(i == 0 ? std::string(UIIcon::Play) + " " + title : title);
        entry.face->SetColor(unit->IsPlayerCharacter() ? theme->accent : theme->foeBar);
    }
}

} // namespace qelmo
