/*
 * Builds a fixed table of stat rows once and refills it for each comparison. Create makes the
 * texts and keeps references to them in rows_, with power at index 0 and the attribute rows after
 * it. Show reduces each item to attributes, derives power and whole stat figures from them, and
 * passes each pair to ShowRow, which sets the texts, the colour and whether the row is visible.
 * The theme is kept by pointer, so it has to outlive the panel.
 */
#include "ui/UIStatComparison.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerItem.hpp"
#include "player/Power.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIAttributeRow.hpp"
#include "ui/UIControls.hpp"
#include "ui/UILanguageText.hpp"

#include <cmath>

namespace qelmo {

namespace {

float RowHeight(const UITheme& theme) {
    return theme.smallSize * 1.4f;
}

// A character's stats count what it wears, as its power does.
CalculationAttributes StatsOf(const PlayerItem& item) {
    // An item without attributes counts as a default set, so callers need no check of their own.
    const auto own = item.Attributes();
    if (!own) {
        return {};
    }
    return item.CharacterData() != nullptr ? *own + item.EquipmentBonus() : *own;
}

} // namespace

// Counts all rows, including those ShowRow may hide, so the space reserved for the panel does not
// depend on the items compared.
float UIStatComparison::Height(const UITheme& theme) {
    return RowHeight(theme) * static_cast<float>(kRows);
}

UIStatComparison& UIStatComparison::Create(GameObject& parent, const std::string& name,
                                           const RectLayout& layout, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    GameObject& object = controls.Column(parent, name, layout).GetGameObject();
    // Height adds up rows without gaps, so any spacing here would make the column taller than the
    // height it reports.
    object.GetComponent<UiBoxLayout>()->SetSpacing(0);
    auto& panel = object.AddComponent<UIStatComparison>();
    panel.theme_ = &theme;
    // The width is read from sizeDelta, so the layout must give a fixed width; one stretched by
    // its anchors would not supply the row width here.
    const float width = layout.sizeDelta.x;
    const float height = RowHeight(theme);
    for (std::size_t i = 0; i < kRows; ++i) {
        // Row 0 is power, which has no entry in kAttributeRows, hence the shift by one: row 1
        // takes entry 0. Show uses the same shift, and the two must stay in step.
        const std::string stat = i == 0 ? "power" : kAttributeRows[i - 1].name;
        const char* titleKey = i == 0 ? ScreenText::POWER : kAttributeRows[i - 1].titleKey;
        GameObject& container =
            controls.Group(object, name + "." + stat, UIControls::Sized({width, height}))
                .GetGameObject();
        // Title, now, after and difference in four columns: the title takes the most room.
        const float column = width * 0.2f;
        // Three figures take a fifth of the width each and the title the remaining two fifths: at
        // a width of 400 the title is 160 wide and the figures start at 160, 240 and 320.
        UiText& title = controls.Label(container, name + "." + stat + ".title",
                                       UIControls::TopLeft({0, 0}, {width - 3 * column, height}),
                                       "", theme.smallSize);
        title.SetColor(theme.textMuted);
        title.SetWrap(false);
        title.GetGameObject().AddComponent<UILanguageText>(titleKey);
        auto value = [&](const char* part, float x) {
            UiText& text = controls.Label(container, name + "." + stat + "." + part,
                                          UIControls::TopLeft({x, 0}, {column, height}), "",
                                          theme.smallSize, UiTextAlignment::Right);
            text.SetWrap(false);
            return Ref<UiText>(&text);
        };
        Row& row = panel.rows_[i];
        row.container = Ref<GameObject>(&container);
        row.before = value("before", width - 3 * column);
        row.after = value("after", width - 2 * column);
        row.delta = value("delta", width - column);
    }
    return panel;
}

void UIStatComparison::Show(const PlayerItem* before, const PlayerItem* after) {
    const CalculationAttributes now = before ? StatsOf(*before) : CalculationAttributes{};
    const std::optional<CalculationAttributes> then =
        after ? std::optional(StatsOf(*after)) : std::nullopt;
    ShowRow(rows_[0], Power::OfStats(now),
            then ? std::optional(Power::OfStats(*then)) : std::nullopt);
    for (std::size_t i = 1; i < kRows; ++i) {
        const auto field = kAttributeRows[i - 1].field;
        // Figures are rounded before they are compared, so the difference agrees with the numbers
        // on screen: 10.4 and 10.6 show as 10 and 11, with a difference of 1.
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        ShowRow(rows_[i], whole(now.*field),
                then ? std::optional(whole((*then).*field)) : std::nullopt);
    }
    // This has to follow the ShowRow calls, because they switch a row back on whenever its "after"
    // figure is not 0.
    if (!before) {
        for (Row& row : rows_) {
            if (GameObject* container = row.container.Get()) {
                container->SetActive(false);
            }
        }
    }
}

void UIStatComparison::ShowRow(Row& row, int before, std::optional<int> after) {
    if (GameObject* container = row.container.Get()) {
        // Visibility is set anew on each call, so a row hidden by one comparison returns when a
        // later one has a figure for it.
        container->SetActive(before != 0 || after.value_or(0) != 0);
    }
    if (UiText* text = row.before.Get()) {
        text->SetText(LanguageManager::FormatNumber(before));
    }
    if (UiText* text = row.after.Get()) {
        text->SetText(after ? LanguageManager::FormatNumber(*after) : std::string());
    }
    if (UiText* text = row.delta.Get()) {
        const int delta = after ? *after - before : 0;
        text->SetText(LanguageManager::FormatBonus(delta));
        if (theme_) {
            // An unchanged figure takes the success colour, as only a negative difference counts
            // as a loss.
            text->SetColor(delta < 0 ? theme_->danger : theme_->success);
        }
    }
}

} // namespace qelmo
