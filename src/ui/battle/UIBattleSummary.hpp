// The summary table of the win and lose screens: one row per unit of ours (slot order, the
// helper last) with the damage it dealt and took, the healing its buffs gave and its kills,
// read from the fight's BattleSummary when the screen opens.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <array>
#include <string>
#include <vector>

namespace qelmo {

class BattleSummary;
class UiText;
struct UITheme;

class UIBattleSummary : public Component {
public:
    /// Each row's texts: unit, dealt, taken, healed, kills.
    using Row = std::array<Ref<UiText>, 5>;
    std::vector<Row> rows;
    const BattleSummary* summary = nullptr;

    /// Fills the rows from the summary; rows without a unit are left empty.
    void Refresh();

    /// A table named `name` ("win.summary"; rows `name`.0, `name`.1, …), the next line of the
    /// column `parent` and as wide as it.
    static UIBattleSummary& Create(GameObject& parent, const std::string& name,
                                   const UITheme& theme);
    /// Its height for the theme.
    static float Height(const UITheme& theme);
};

} // namespace qelmo
