// The sell screen: sell any number of whole stacks for gold, with the running total. Opened
// from an item card, it starts with that item picked. A card that may no longer be sold
// (put into a team since the list was made) does not stay picked.
#pragma once

#include "engine/ui/UiEvent.hpp"
#include "ui/UIItemListFilter.hpp"
#include "ui/UIItemSelection.hpp"

#include <vector>

namespace qelmo {

class GameObject;
class UICurrency;
class UIControls;
class UiButton;
class ClientActions;

class UIItemSell : public UIItemSelection {
public:
    /// Builds the screen "sell" (hidden) under `parent`.
    static UIItemSell& Create(GameObject& parent, const UIControls& controls,
                              ClientActions& actions);

    Ref<UICurrency> uiCurrency;
    Ref<UiButton> sellButton;
    UIItemListFilterSetting filterSetting;
    UiEvent<> eventSellSuccess;
    UiEvent<> eventSellFail;
    std::int64_t totalSellPrice = 0;
    std::vector<std::string> selectingItemIds;

    /// Stores the ids; when the list has cards, picks those cards' whole stacks.
    void SetSelectingItemIds(const std::vector<std::string>& ids);

    void Show() override;
    void Hide() override;
    PlayerItemSort::List GetAvailableItemList() override;
    void OnSetListItem(UIItem& ui) override;
    void SelectItem(UIDataItem& ui) override;
    void DeselectItem(UIDataItem& ui) override;

    void Calculate();
    void OnClickSell();
    void OnSellSuccess(const ItemChanges& changes);
};

} // namespace qelmo
