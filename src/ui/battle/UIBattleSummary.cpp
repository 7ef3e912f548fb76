/*
 * Draws a fight's results as a fixed table of one heading line and four unit rows. Create builds
 * all the text cells once and leaves the unit rows empty; Refresh later writes the figures into
 * those same cells. The table does not follow the summary by itself, so `summary` has to be set
 * and Refresh called whenever the shown figures should be current. Headings, column shares and the
 * cells of a row share one column order, which has to stay the same in all of them.
 */
#include "ui/battle/UIBattleSummary.hpp"

#include "battle/scene/BattleSummary.hpp"
#include "definitions/CharacterItem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"

#include <algorithm>

namespace qelmo {

namespace {

// Four units of ours at most: three slots and the helper.
constexpr int kRows = 4;
// The order matches the cells Refresh fills: title, dealt, taken, healed, kills.
constexpr std::array<const char*, 5> kHeadings{
    ScreenText::SUMMARY_UNIT, ScreenText::SUMMARY_DEALT, ScreenText::SUMMARY_TAKEN,
    ScreenText::SUMMARY_HEALED, ScreenText::SUMMARY_KILLS};
// Column widths as shares of the table: the name gets the most room, a little less on a
// narrow phone held upright, where the figures need all the room their headings take.
constexpr std::array<float, 5> kShares{0.32f, 0.17f, 0.17f, 0.17f, 0.17f};
constexpr std::array<float, 5> kPortraitShares{0.28f, 0.18f, 0.18f, 0.18f, 0.18f};

float RowHeight(const UITheme& theme) {
    return theme.smallSize * 1.6f;
}

// The cell of column `column` in the row at `y`: its share of the table's width, `inset`
// in from the share's edges.
RectLayout Cell(const std::array<float, 5>& shares, std::size_t column, float y, float inset,
                float height) {
    // A column starts where the shares before it end. In landscape, column 2 starts at 0.32 + 0.17
    // = 0.49 and ends at 0.66 of the table's width.
    float start = 0;
    for (std::size_t c = 0; c < column; ++c) {
        start += shares[c];
    }
    // The anchors carry the width, so the size holds only a correction: minus twice the inset, one
    // for either side.
    return {{start, 0.0f},
            {start + shares[column], 0.0f},
            {0.0f, 0.0f},
            {inset, y},
            {-2 * inset, height}};
}

// Makes the five cells of one line, used for the heading as well as the unit rows. Each cell gets
// a landscape and an upright place at the same `y`; the upright one halves the inset from 8 to 4
// to leave the figures more room.
std::array<Ref<UiText>, 5> Line(const UIControls& controls, GameObject& parent,
                                const std::string& name, float y) {
    const UITheme& theme = controls.Theme();
    const float height = RowHeight(theme);
    std::array<Ref<UiText>, 5> cells;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const RectLayout landscape = Cell(kShares, c, y, 8.0f, height);
        UiText& cell =
            controls.Label(parent, name + "." + std::to_string(c), landscape, "", theme.smallSize,
                           c == 0 ? UiTextAlignment::Left : UiTextAlignment::Right);
        cell.GetGameObject().AddComponent<UiPortraitLayout>(
            landscape, Cell(kPortraitShares, c, y, 4.0f, height));
        cell.SetWrap(false);
        cell.SetVerticalAlignment(UiVerticalAlignment::Middle);
        cells[c] = &cell;
    }
    return cells;
}

} // namespace

// One line more than the unit rows, for the heading. With a small text size of 20 a line is 32
// high and the table 160.
float UIBattleSummary::Height(const UITheme& theme) {
    return RowHeight(theme) * (kRows + 1);
}

UIBattleSummary& UIBattleSummary::Create(GameObject& parent, const std::string& name,
                                         const UITheme& theme) {
    const UIControls controls(theme);
    UiImage& back =
        controls.Panel(parent, name, UIControls::Across(Height(theme)), theme.panelRaised);
    back.SetRaycastTarget(false);
    GameObject& object = back.GetGameObject();
    auto& table = object.AddComponent<UIBattleSummary>();
    const auto heading = Line(controls, object, name + ".head", 0);
    for (std::size_t c = 0; c < heading.size(); ++c) {
        UIControls::KeepTranslated(*heading[c].Get(), kHeadings[c]);
        heading[c]->SetColor(theme.textMuted);
    }
    // Unit row 0 goes one line down, since the heading takes the line at height 0.
    for (int r = 0; r < kRows; ++r) {
        table.rows.push_back(Line(controls, object, name + "." + std::to_string(r),
                                  RowHeight(theme) * static_cast<float>(r + 1)));
    }
    return table;
}

// Rewrites every row, so figures from an earlier call do not linger. Without a summary all rows
// turn blank; units of ours beyond the last row are not shown.
void UIBattleSummary::Refresh() {
    std::vector<const UnitSummary*> ours;
    if (summary) {
        for (const UnitSummary& unit : summary->Units()) {
            if (unit.playerSide) {
                ours.push_back(&unit);
            }
        }
    }
    // The summary's own order is not relied on; the slot number alone decides the row.
    std::sort(ours.begin(), ours.end(),
              [](const UnitSummary* a, const UnitSummary* b) { return a->slot < b->slot; });
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const UnitSummary* unit = r < ours.size() ? ours[r] : nullptr;
        const Row& row = rows[r];
        if (!unit) {
            for (const Ref<UiText>& cell : row) {
                cell->SetText("");
            }
            continue;
        }
        // A unit without a character definition still gets its row and figures, under a question
        // mark.
        row[0]->SetText(unit->character ? unit->character->title : "?");
        row[1]->SetText(LanguageManager::FormatNumber(unit->damageDealt));
        row[2]->SetText(LanguageManager::FormatNumber(unit->damageTaken));
        row[3]->SetText(LanguageManager::FormatNumber(unit->healingDone));
        row[4]->SetText(LanguageManager::FormatNumber(unit->kills));
    }
}

} // namespace qelmo
