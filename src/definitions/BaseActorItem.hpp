// An item with levels and stats: characters and equipment. Never stacks.
#pragma once

#include "definitions/Attributes.hpp"
#include "definitions/BaseItem.hpp"

namespace qelmo {

class SpecificItemEvolve;

class BaseActorItem : public BaseItem {
public:
    bool useFixSellPrice = false;
    int fixSellPrice = 0;
    bool useFixLevelUpPrice = false;
    int fixLevelUpPrice = 0;
    bool useFixRewardExp = false;
    int fixRewardExp = 0;
    /// Evaluated at the item's level with the tier's `maxLevel` as the top.
    Attributes attributes;

    int MaxStack() const override { return 1; }
    std::string ToJson() const override;
    /// The evolve record, or null when none was authored.
    virtual const SpecificItemEvolve* GetSpecificItemEvolve() const = 0;

protected:
    BaseActorItem() = default;
    /// The members of every actor item, without the closing brace.
    std::string ActorJsonMembers() const;
};

} // namespace qelmo
