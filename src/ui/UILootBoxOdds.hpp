// The odds of a loot box: the chance of each rarity first, then every reward with its exact
// chance, from the box's weights by the same walk the draw makes, as percentages that add up
// to 100.00 (LootBoxOdds). The list scrolls, so a box of any size shows every row.
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"
#include "ui/UITheme.hpp"

#include <vector>

namespace qelmo {

class GameObject;
class LootBox;
class UIControls;
class UiText;

class UILootBoxOdds : public UIBase {
public:
    /// Lines the window shows at once; the rest scroll into view.
    static constexpr int kVisibleLines = 11;

    /// Builds the window "odds" (hidden) under `parent`.
    static UILootBoxOdds& Create(GameObject& parent, const UIControls& controls);

    Ref<UiText> textTitle;
    /// Holds the headings and rows; rebuilt for each box.
    Ref<GameObject> rowContainer;

    /// Fills the rows for the box and shows the window.
    void ShowOdds(const LootBox& box);

private:
    void AddLine(const std::string& name, const std::string& text, float size);

    UITheme theme_;
    float lineHeight_ = 0;
    float bodySize_ = 0;
};

} // namespace qelmo
