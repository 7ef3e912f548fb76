// The frame the three upgrade screens share: a list of the items that may be picked and a
// display of what is picked. Picking takes whole stacks (the card's selected amount is the
// record's amount) and the amounts sent to the service are those picked. The lists are
// rebuilt from the client caches on every show and emptied on every hide.
#pragma once

#include "engine/core/Ref.hpp"
#include "player/PlayerItemSort.hpp"
#include "ui/UIBase.hpp"
#include "ui/UIDataItem.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qelmo {

class ClientActions;
class UIItem;
class UIItemList;
struct ItemChanges;
struct PlayerCurrency;

class UIItemSelection : public UIBase {
public:
    Ref<UIItemList> uiAvailableItemList;
    /// Shows what is picked; never itself selectable.
    Ref<UIItemList> uiSelectedItemList;
    /// Copied into the available list's limit when shown; 0 or less: no limit.
    int limitSelection = 0;

    void Show() override;
    void Hide() override;

    virtual PlayerItemSort::List GetAvailableItemList() = 0;
    virtual void OnSetListItem(UIItem& ui);
    virtual void SelectItem(UIDataItem& ui);
    virtual void DeselectItem(UIDataItem& ui);

    // Read-outs of the available list; empty when it is not assigned.
    int GetSelectedAmount();
    std::vector<std::shared_ptr<PlayerItem>> GetSelectedItems();
    std::vector<std::string> GetSelectedItemIds();
    std::map<std::string, int> GetSelectedItemIdAmountPair();

    /// A copy of the player's soft-currency balance holding `amount`, as price widgets
    /// show a price.
    static std::shared_ptr<PlayerCurrency> SoftCurrencyPrice(std::int64_t amount);

protected:
    /// The record behind a card, or none.
    static std::shared_ptr<PlayerItem> RecordOf(UIDataItem& ui);
    /// After an upgrade or a sale, once the caches hold it: the cards of changed records
    /// show them anew (which clears their pick) and the cards of removed ones go.
    virtual void ShowChanges(const ItemChanges& changes);

    /// How the screen's action reaches the service; set when the screen is made.
    ClientActions* actions_ = nullptr;
};

} // namespace qelmo
