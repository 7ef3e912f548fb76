/*
 * Works out an evolution from the item's required materials, given as definition ids with unit
 * counts. AvailableMaterials gathers the usable stacks, AutoSelect picks from such a list, and Of
 * turns a selection into totals per requirement and the request to send. Nothing here changes an
 * item or a cache: picked lists share the cached records.
 */
#include "player/EvolvePreview.hpp"

#include "player/PlayerItem.hpp"

#include <algorithm>

namespace qelmo {

PlayerItemSort::List EvolvePreview::AvailableMaterials(const PlayerItem& item) {
    if (!item.CanEvolve()) {
        return {};
    }
    const auto& required = item.EvolveMaterials();
    // Only the kinds the evolution takes are looked at, through the cache's index by kind.
    PlayerItemSort::List materials;
    for (const auto& [dataId, needed] : required) {
        for (std::shared_ptr<PlayerItem>& other : PlayerItem::CachedOfKind(dataId)) {
            if (other->playerId == BasePlayerData::CurrentPlayerId() && other->id != item.id &&
                other->CanBeMaterial()) {
                materials.push_back(std::move(other));
            }
        }
    }
    // In the cache's order first, so that equal levels keep the order they always had.
    std::sort(materials.begin(), materials.end(),
              [](const auto& a, const auto& b) { return a->id < b->id; });
    PlayerItemSort::SortLevel(materials);
    return materials;
}

PlayerItemSort::List EvolvePreview::AutoSelect(const PlayerItem& item,
                                               const PlayerItemSort::List& available) {
    // Whole stacks are taken, so a pick may overshoot: for a need of 5 and stacks of 3, 4 and 2,
    // the first two are picked (sum 7) and the third is left. The sum is 64-bit, so adding 32-bit
    // amounts does not overflow it.
    PlayerItemSort::List picked;
    for (const auto& [dataId, needed] : item.EvolveMaterials()) {
        std::int64_t sum = 0;
        for (const auto& material : available) {
            if (sum >= needed) {
                break;
            }
            if (material && material->dataId == dataId && material->amount > 0) {
                picked.push_back(material);
                sum += material->amount;
            }
        }
    }
    return picked;
}

EvolvePreview EvolvePreview::Of(const PlayerItem& item, const PlayerItemSort::List& selected) {
    EvolvePreview preview;
    preview.canEvolve = item.CanEvolve();
    preview.price = item.EvolvePrice();
    // Without a target there is nothing to create or require, so only the flag and the price are
    // filled.
    if (item.EvolveItem() == nullptr) {
        return preview;
    }
    preview.after = item.CreateEvolveItem();
    for (const auto& [dataId, needed] : item.EvolveMaterials()) {
        Requirement requirement{dataId, 0, needed};
        for (const auto& material : selected) {
            if (material && material->dataId == dataId && material->amount > 0) {
                requirement.selected += material->amount;
            }
        }
        preview.requirements.push_back(requirement);
    }
    // Whole stacks are requested, surplus included: 3 and 4 units picked for a need of 5 are sent
    // as 7.
    for (const auto& material : selected) {
        if (material && material->amount > 0) {
            preview.request[material->id] = material->amount;
        }
    }
    return preview;
}

// An empty requirement list counts as met, as it is for an item without an evolve target, so read
// this together with canEvolve.
bool EvolvePreview::MaterialsMet() const {
    return std::all_of(requirements.begin(), requirements.end(),
                       [](const Requirement& r) { return r.selected >= r.required; });
}

} // namespace qelmo
