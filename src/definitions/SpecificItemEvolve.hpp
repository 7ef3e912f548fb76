// What an item evolves into and which materials one evolution consumes.
#pragma once

#include "definitions/ItemAmount.hpp"

#include <map>
#include <string>
#include <vector>

namespace qelmo {

class SpecificItemEvolve {
public:
    std::vector<ItemAmount> requiredMaterials;

    virtual ~SpecificItemEvolve() = default;
    /// The target definition, or null when the item cannot evolve.
    virtual const BaseItem* GetEvolveItem() const = 0;
    std::string ToJson() const;

    /// Materials with an item, summed by item id (two entries naming one item add up).
    std::map<std::string, int> GetEvolveMaterials() const;

protected:
    SpecificItemEvolve() = default;
    SpecificItemEvolve(const SpecificItemEvolve&) = default;
    SpecificItemEvolve& operator=(const SpecificItemEvolve&) = default;
};

/// The evolve record of one item class; the target has that class. The item classes hold
/// their evolve record by value, so they are still incomplete here: the conversion of the
/// target to `BaseItem` happens in the .cpp, where they are complete.
template <class T> class SpecificItemEvolveOf : public SpecificItemEvolve {
public:
    const T* evolveItem = nullptr;
};

class CharacterItem;
class EquipmentItem;

class CharacterItemEvolve final : public SpecificItemEvolveOf<CharacterItem> {
public:
    const BaseItem* GetEvolveItem() const override;
    CharacterItemEvolve Clone() const { return *this; }
};

class EquipmentItemEvolve final : public SpecificItemEvolveOf<EquipmentItem> {
public:
    const BaseItem* GetEvolveItem() const override;
    EquipmentItemEvolve Clone() const { return *this; }
};

} // namespace qelmo
