// Stats before and after a change, side by side: one row per figure (power first, then the
// eight base stats), the figure now, the figure after, and the difference in green when it
// grows and red when it falls. A row whose figure is 0 on both sides is hidden; with nothing
// to compare with (no "after") the after and difference columns stay empty.
#pragma once

#include "definitions/CalculationAttributes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/RectLayout.hpp"

#include <array>
#include <optional>
#include <string>

namespace qelmo {

class PlayerItem;
class UIControls;
class UiText;
struct UITheme;

class UIStatComparison : public Component {
public:
    /// Power and the eight base stats.
    static constexpr std::size_t kRows = 1 + CalculationAttributes::kBaseStatCount;

    /// A panel of `kRows` rows in `layout`: "<name>.<stat>.before", "<name>.<stat>.after"
    /// and "<name>.<stat>.delta" for `power`, `hp`, `patk`, … (the stat names of the stat
    /// panel).
    static UIStatComparison& Create(GameObject& parent, const std::string& name,
                                    const RectLayout& layout, const UIControls& controls);
    /// The height of the panel for a theme.
    static float Height(const UITheme& theme);

    /// Compares an item now with the same item after a change (a character counts what it
    /// wears); none blanks the panel.
    void Show(const PlayerItem* before, const PlayerItem* after);

private:
    struct Row {
        Ref<GameObject> container;
        Ref<UiText> before;
        Ref<UiText> after;
        Ref<UiText> delta;
    };
    void ShowRow(Row& row, int before, std::optional<int> after);

    std::array<Row, kRows> rows_;
    const UITheme* theme_ = nullptr;
};

} // namespace qelmo
