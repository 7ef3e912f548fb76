/*
 * Lists what can be sold and prices a selection, both by PlayerItem::CanSell, so an unsellable
 * stack adds nothing even if selected.
 */
#include "player/SellPreview.hpp"

#include "player/OwnedItems.hpp"

namespace qelmo {

PlayerItemSort::List
SellPreview::AvailableItems(const std::function<bool(const PlayerItem&)>& filter) {
    // CanSell is tested first, so the filter is never called for an unsellable item.
    PlayerItemSort::List items =
        OwnedItems([&](const PlayerItem& item) { return item.CanSell() && filter(item); });
    PlayerItemSort::SortSellPrice(items);
    return items;
}

SellPreview SellPreview::Of(const PlayerItemSort::List& selected) {
    SellPreview preview;
    for (const auto& item : selected) {
        if (!item || item->amount < 1 || !item->CanSell()) {
            continue;
        }
        // Widened before multiplying: 50,000 units at 50,000 make 2,500,000,000, more than 32 bits
        // hold.
        preview.totalSellPrice += std::int64_t{item->amount} * item->SellPrice();
        preview.request[item->id] = item->amount;
    }
    return preview;
}

} // namespace qelmo
