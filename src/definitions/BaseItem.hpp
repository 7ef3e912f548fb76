// Any ownable item. Owned copies refer to a definition by id and hold only amount,
// experience and equipment links; everything else is read here.
#pragma once

#include "definitions/BaseGameData.hpp"

namespace qelmo {

class ItemTier;

class BaseItem : public BaseGameData {
public:
    std::string icon;
    std::string category;
    /// May be absent: the item is then level 1 without prices.
    const ItemTier* itemTier = nullptr;
    int maxStack = 1;
    std::string type;

    virtual int MaxStack() const { return maxStack; }
    virtual std::string ToJson() const;

    /// The authored `type`, or the definition's class name when none was authored.
    const std::string& Type() const;
    /// "CharacterItem", "EquipmentItem" or "Item".
    virtual const std::string& ClassName() const = 0;

protected:
    BaseItem() = default;
    /// The five members every item writes, without the closing brace.
    std::string BaseJsonMembers() const;
};

/// A plain, stackable item that is neither a character nor equipment: materials, tokens.
class Item final : public BaseItem {
public:
    const std::string& ClassName() const override;
};

} // namespace qelmo
