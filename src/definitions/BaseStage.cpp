/*
 * Derives a stage's rewards from its number, lists its possible drops without repeats and writes
 * it as JSON. Drops without an item are skipped in the list, but ToJson still writes them.
 */
#include "definitions/BaseStage.hpp"

#include "definitions/IntRange.hpp"
#include "definitions/JsonText.hpp"

#include <cstdint>

namespace qelmo {

std::vector<const BaseItem*> BaseStage::GetRewardItems() const {
    std::vector<const BaseItem*> items;
    for (const ItemDrop& drop : rewardItems) {
        if (drop.item == nullptr) {
            continue;
        }
        bool replaced = false;
        // Bound by reference to the pointer, so the assignment below changes the list's own slot.
        // Drops A, B and a second definition with A's id give that second definition, then B.
        for (const BaseItem*& listed : items) {
            if (listed->Id() == drop.item->Id()) {
                listed = drop.item;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            items.push_back(drop.item);
        }
    }
    return items;
}

int BaseStage::ScaledStageNumber(int factor) const {
    // Widened before multiplying, since 500,000,000 x 5 = 2,500,000,000 no longer fits a 32-bit
    // int; the clamp then works on the true product.
    return ClampToInt(static_cast<std::int64_t>(stageNumberIntA) * factor);
}

std::string BaseStage::ToJson() const {
    std::vector<std::string> drops;
    drops.reserve(rewardItems.size());
    for (const ItemDrop& drop : rewardItems) {
        drops.push_back(drop.ToJson());
    }
    std::vector<std::string> unlocks;
    unlocks.reserve(unlockStages.size());
    for (const BaseStage* stage : unlockStages) {
        if (stage != nullptr) {
            // Writing only the id keeps the text finite even when two stages unlock each other.
            unlocks.push_back(JsonText::Quote(stage->Id()));
        }
    }
    return JsonText::ObjectWriter()
        .Text("id", Id())
        .Int("requireStamina", requireStamina)
        .Int("randomSoftCurrencyMinAmount", randomSoftCurrencyMinAmount)
        .Int("randomSoftCurrencyMaxAmount", randomSoftCurrencyMaxAmount)
        .Int("rewardPlayerExp", rewardPlayerExp())
        .Int("rewardCharacterExp", rewardCharacterExp())
        .Raw("rewardItems", JsonText::Array(drops))
        .Raw("unlockStages", JsonText::Array(unlocks))
        .Finish();
}

} // namespace qelmo
