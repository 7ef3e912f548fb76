// Records that name an item inside other definitions: an amount (evolve materials, start
// items, loot box rewards) and a drop with a chance (stage rewards).
#pragma once

#include "definitions/BaseItem.hpp"
#include "definitions/JsonText.hpp"

#include <string>

namespace qelmo {

class CharacterItem;
class EquipmentItem;

template <class T> struct BaseItemAmount {
    const T* item = nullptr;
    int amount = 0;

    /// The item's id, or the empty text when there is no item.
    const std::string& Id() const {
        static const std::string none;
        return item != nullptr ? item->Id() : none;
    }
    /// Empty text when there is no item or the amount is not positive, so the record
    /// leaves no slot in an array.
    std::string ToJson() const {
        if (Id().empty() || amount <= 0) {
            return {};
        }
        return JsonText::ObjectWriter().Text("id", Id()).Int("amount", amount).Finish();
    }
};

template <class T> struct BaseItemDrop : BaseItemAmount<T> {
    /// Chance in 0..1; the drop is paid when a uniform draw in [0, 1] is not above it.
    float randomRate = 0;

    std::string ToJson() const {
        if (this->Id().empty() || this->amount <= 0) {
            return {};
        }
        return JsonText::ObjectWriter()
            .Text("id", this->Id())
            .Int("amount", this->amount)
            .Float("randomRate", randomRate)
            .Finish();
    }
};

using ItemAmount = BaseItemAmount<BaseItem>;
using ItemDrop = BaseItemDrop<BaseItem>;
using CharacterItemAmount = BaseItemAmount<CharacterItem>;
using CharacterItemDrop = BaseItemDrop<CharacterItem>;
using EquipmentItemAmount = BaseItemAmount<EquipmentItem>;
using EquipmentItemDrop = BaseItemDrop<EquipmentItem>;

} // namespace qelmo
