#include "ui/UpgradeResultMerge.hpp"

#include "player/PlayerCurrency.hpp"
#include "service/GameServiceResult.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIItemWithMaterials.hpp"

namespace qelmo {

namespace {

/// The cached record when the merge kept one (so cards share the cache's object), else a copy.
std::shared_ptr<PlayerItem> Current(const PlayerItem& reported) {
    if (auto cached = PlayerItem::FindData(reported.id)) {
        return cached;
    }
    return std::make_shared<PlayerItem>(reported);
}

} // namespace

void UpgradeResultMerge::Apply(const ItemResult& result, UIItemSelection& screen) {
    UIItemList* available = screen.uiAvailableItemList.Get();
    auto* upgrade = dynamic_cast<UIItemWithMaterials*>(&screen);
    for (const PlayerItem& item : result.updateItems) {
        if (upgrade != nullptr && upgrade->Item() && upgrade->Item()->id == item.id) {
            upgrade->SetItem(Current(item));
        }
        if (available != nullptr && available->Find(item.id) != nullptr) {
            available->SetListItem(Current(item));
        }
    }
    if (available != nullptr) {
        // A redrawn card has lost its pick; the list collects its selection anew.
        available->isDirtySelection = true;
        for (const std::string& id : result.deleteItemIds) {
            available->RemoveListItem(id);
        }
    }
    for (const PlayerCurrency& currency : result.updateCurrencies) {
        PlayerCurrency::SetData(currency);
    }
}

} // namespace qelmo
