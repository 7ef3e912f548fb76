#include "player/LevelUpPreview.hpp"

#include "player/OwnedItems.hpp"

#include <algorithm>
#include <limits>

namespace qelmo {

PlayerItemSort::List LevelUpPreview::AvailableMaterials(const PlayerItem& item) {
    const bool character = item.CharacterData() != nullptr;
    const bool equipment = item.EquipmentData() != nullptr;
    if (item.IsReachMaxLevel() || (!character && !equipment)) {
        return {};
    }
    // Experience materials (tomes) feed heroes and gear alike; otherwise a character eats
    // characters and equipment eats equipment.
    PlayerItemSort::List materials = OwnedItems([&](const PlayerItem& other) {
        const bool sameKind =
            character ? other.CharacterData() != nullptr : other.EquipmentData() != nullptr;
        return other.id != item.id && (sameKind || other.IsExperienceMaterial()) &&
               other.CanBeMaterial();
    });
    PlayerItemSort::SortRewardExp(materials);
    // The tomes come first: they are what a level-up is for.
    std::stable_partition(materials.begin(), materials.end(),
                          [](const auto& material) { return material->IsExperienceMaterial(); });
    return materials;
}

LevelUpPreview LevelUpPreview::Of(const PlayerItem& item, const PlayerItemSort::List& selected) {
    LevelUpPreview preview;
    preview.canLevelUp = item.CanLevelUp();
    const std::int64_t unitPrice = item.LevelUpPrice();
    for (const auto& material : selected) {
        // Skipped stacks add neither cost nor experience and stay out of the request.
        if (!material || material->amount < 1) {
            continue;
        }
        preview.totalPrice += unitPrice * material->amount;
        preview.gainedExp += std::int64_t{material->amount} * material->RewardExp();
        preview.request[material->id] = material->amount;
    }
    // Stored experience is 32-bit: the gain stops where the total would pass the limit.
    const std::int64_t room = std::int64_t{std::numeric_limits<std::int32_t>::max()} - item.exp;
    // With exp at 2147483600 the room is 47, so a gain of 100 adds 47 here while gainedExp still
    // reports 100.
    preview.after = item.CreateLevelUpItem(static_cast<int>(std::min(preview.gainedExp, room)));
    return preview;
}

} // namespace qelmo
