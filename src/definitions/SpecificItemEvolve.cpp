/*
 * Exports an evolve record and totals the materials it needs. The shared code reaches the target
 * through the virtual GetEvolveItem, which each item class answers with its own typed pointer.
 */
#include "definitions/SpecificItemEvolve.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"

namespace qelmo {

std::string SpecificItemEvolve::ToJson() const {
    std::vector<std::string> materials;
    materials.reserve(requiredMaterials.size());
    for (const ItemAmount& material : requiredMaterials) {
        materials.push_back(material.ToJson());
    }
    const BaseItem* target = GetEvolveItem();
    // The export keeps the material entries as authored, unmerged and in order; a missing target
    // becomes an empty id.
    return JsonText::ObjectWriter()
        .Raw("requiredMaterials", JsonText::Array(materials))
        .Text("evolveItem", target != nullptr ? target->Id() : std::string())
        .Finish();
}

const BaseItem* CharacterItemEvolve::GetEvolveItem() const {
    return evolveItem;
}

const BaseItem* EquipmentItemEvolve::GetEvolveItem() const {
    return evolveItem;
}

std::map<std::string, int> SpecificItemEvolve::GetEvolveMaterials() const {
    std::map<std::string, int> totals;
    for (const ItemAmount& material : requiredMaterials) {
        if (!material.Id().empty()) {
            // A new key starts at 0, so entries of 2 and 3 for one item total 5.
            totals[material.Id()] += material.amount;
        }
    }
    return totals;
}

} // namespace qelmo
