/*
 * Builds the stat panel from kAttributeRows and fills it from a stat block. Create makes one grid
 * cell per table entry and stores its container and value text under the entry's index; SetupInfo
 * later walks the same indices to write the numbers and hide empty rows.
 */
#include "ui/UIAttributes.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIControls.hpp"
#include "ui/UILanguageText.hpp"

namespace qelmo {

UIAttributes& UIAttributes::Create(GameObject& parent, const std::string& name,
                                   const RectLayout& layout, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    GameObject& object = controls.Group(parent, name, layout).GetGameObject();
    auto& panel = object.AddComponent<UIAttributes>();
    panel.hideInfoIfEmpty = true;
    const float rowHeight = theme.smallSize * 1.4f;
    // The columns stand well apart, so a value never reads as the next column's title.
    const float gap = 2.0f * theme.padding;
    // The width is read from sizeDelta, so `layout` must have a fixed width. For example, a width
    // of 420 with a gap of 20 gives two cells 200 wide.
    auto& grid =
        object.AddComponent<UiGridLayout>(glm::vec2{(layout.sizeDelta.x - gap) * 0.5f, rowHeight},
                                          UiGridLayout::Constraint::FixedColumnCount, 2);
    grid.SetSpacing({gap, 0.0f});
    for (std::size_t i = 0; i < kAttributeRows.size(); ++i) {
        const UIAttributeRow& row = kAttributeRows[i];
        GameObject& container =
            controls.Group(object, name + ".row." + row.name, RectLayout::Stretch())
                .GetGameObject();
        // Title and value both stretch over the whole cell, one aligned left and the other right,
        // so they share a line without a split point.
        UiText& title = controls.Label(container, name + ".title." + row.name,
                                       RectLayout::Stretch(), "", theme.smallSize);
        title.SetColor(theme.textMuted);
        title.SetWrap(false);
        title.GetGameObject().AddComponent<UILanguageText>(row.titleKey);
        UiText& value = controls.Label(container, name + "." + row.name, RectLayout::Stretch(), "",
                                       theme.smallSize, UiTextAlignment::Right);
        value.SetWrap(false);
        panel.containers[i] = Ref<GameObject>(&container);
        panel.texts[i] = Ref<UiText>(&value);
    }
    return panel;
}

void UIAttributes::SetupInfo(const CalculationAttributes* block) {
    // Stands in for a missing block, so clearing the panel takes the same path as showing one.
    const CalculationAttributes zero;
    const CalculationAttributes& shown = block != nullptr ? *block : zero;
    for (std::size_t i = 0; i < kAttributeRows.size(); ++i) {
        UiText* text = texts[i].Get();
        if (text == nullptr) {
            continue;
        }
        const UIAttributeRow& row = kAttributeRows[i];
        const float value = shown.*row.field;
        text->SetText(useFormatForInfo
                          ? LanguageManager::FormatInfo(row.titleKey, value, row.asPercent)
                          : LanguageManager::FormatNumber(value, row.asPercent));
        if (GameObject* container = containers[i].Get(); hideInfoIfEmpty && container) {
            // Works both ways: a row hidden earlier comes back once its stat is no longer 0. The
            // raw value is tested, not the formatted text.
            container->SetActive(value != 0.0f);
        }
    }
}

} // namespace qelmo
