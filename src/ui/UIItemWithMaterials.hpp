// The upgrade pair's frame (level-up and evolve): the item under upgrade, shown now and as
// it will be, and the price. The item is set before the screen opens; the layout is the
// same for both screens: the materials on the left over a row of the picked ones, on the
// right the two cards, their stats side by side with the differences, a line of what the
// pick gives, the price and the action button. On a window taller than wide the item comes
// first and the materials under it, the two scrolling together.
#pragma once

#include "ui/UIItemSelection.hpp"

#include <memory>
#include <string>

namespace qelmo {

class GameObject;
class UICurrency;
class UIControls;
class UIStatComparison;
class UiButton;
class UiText;
struct UIScreenFrame;

class UIItemWithMaterials : public UIItemSelection {
public:
    Ref<UIItem> uiBeforeInfo;
    Ref<UIItem> uiAfterInfo;
    /// "<name>.stats": the item's stats now and after.
    Ref<UIStatComparison> uiStats;
    Ref<UICurrency> uiCurrency;
    /// What the pick gives, in words ("+500 EXP", "Materials 4/3").
    Ref<UiText> textPreview;

    const std::shared_ptr<PlayerItem>& Item() const { return item_; }
    void SetItem(std::shared_ptr<PlayerItem> item);

    void Show() override;
    void Hide() override;

protected:
    /// Lays the screen out inside `frame` and assigns the fields; returns the action button
    /// "<name>.action" labelled with the text under `actionKey`.
    UiButton& BuildLayout(const UIScreenFrame& frame, const std::string& name,
                          const char* actionKey, const UIControls& controls);
    void ShowPrice(std::int64_t amount);
    /// The item as it will be: the after card and the stats' after column.
    void ShowAfter(std::shared_ptr<PlayerItem> after);
    /// The item under upgrade shows its new record too.
    void ShowChanges(const ItemChanges& changes) override;

private:
    std::shared_ptr<PlayerItem> item_;
};

} // namespace qelmo
