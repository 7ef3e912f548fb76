// The odds of a loot box: every reward with its exact chance, from the box's weights by the
// same walk the draw makes, as percentages that add up to 100.00 (LootBoxOdds).
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

#include <vector>

namespace qelmo {

class GameObject;
class LootBox;
class UIControls;
class UiText;

class UILootBoxOdds : public UIBase {
public:
    /// Rows the window has room for; a box with more rewards lists its first ones and
    /// says how many more there are.
    static constexpr int kRows = 10;

    /// Builds the window "odds" (hidden) under `parent`.
    static UILootBoxOdds& Create(GameObject& parent, const UIControls& controls);

    Ref<UiText> textTitle;
    std::vector<Ref<UiText>> rows;

    /// Fills the rows for the box and shows the window.
    void ShowOdds(const LootBox& box);
};

} // namespace qelmo
