/*
 * Decides whether an item belongs in a screen's list, by its kind and, if one is set, its
 * category.
 */
#include "ui/UIItemListFilter.hpp"

#include "definitions/BaseItem.hpp"

namespace qelmo {

bool UIItemListFilter::IsCharacter(const PlayerItem* item) {
    return item != nullptr && item->CharacterData() != nullptr;
}

bool UIItemListFilter::IsEquipment(const PlayerItem* item) {
    return item != nullptr && item->EquipmentData() != nullptr;
}

// An item without a definition matches no category, not even an empty one.
bool UIItemListFilter::MatchCategory(const PlayerItem* item, const std::string& category) {
    const BaseItem* definition = item != nullptr ? item->ItemData() : nullptr;
    return definition != nullptr && definition->category == category;
}

// A null item counts as neither kind, so it passes when both switches are off and no category is
// set.
bool UIItemListFilter::Filter(const PlayerItem* item, const UIItemListFilterSetting& setting) {
    return IsCharacter(item) == setting.showCharacter &&
           IsEquipment(item) == setting.showEquipment &&
           (setting.category.empty() || MatchCategory(item, setting.category));
}

} // namespace qelmo
