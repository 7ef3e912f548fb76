// A stage the player fights: its number, stamina cost, rewards and the stages it unlocks.
// Previews list definitions and levels; turning them into owned copies is the player
// layer's job, since definitions know nothing of player records.
#pragma once

#include "definitions/BaseGameData.hpp"
#include "definitions/ItemAmount.hpp"

#include <vector>

namespace qelmo {

class CharacterItem;

/// One foe that can appear in a stage, keyed as `character id + "_" + level`.
struct StageFoePreview {
    std::string id;
    const CharacterItem* character = nullptr;
    int level = 0;
};

class BaseStage : public BaseGameData {
public:
    std::string stageNumber;
    std::string icon;
    int stageNumberIntA = 0;
    int requireStamina = 0;
    int randomSoftCurrencyMinAmount = 0;
    int randomSoftCurrencyMaxAmount = 0;
    std::vector<ItemDrop> rewardItems;
    /// Paid once, on the stage's first win.
    int firstClearSoftCurrency = 0;
    int firstClearHardCurrency = 0;
    std::vector<ItemAmount> firstClearItems;
    std::vector<const BaseStage*> unlockStages;

    /// `stageNumberIntA` x 5; an ordinal so large the product leaves the int range gives
    /// the range's end rather than a wrapped, negative reward.
    int rewardPlayerExp() const { return ScaledStageNumber(5); }
    /// `stageNumberIntA` x 10, bounded the same way.
    int rewardCharacterExp() const { return ScaledStageNumber(10); }

    /// Every foe that can appear (the base stage has none).
    virtual std::vector<StageFoePreview> GetCharacters() const { return {}; }
    /// Each possible drop's item once, in order of first mention (a later mention of the
    /// same id replaces the item but keeps the first position).
    std::vector<const BaseItem*> GetRewardItems() const;
    virtual std::string ToJson() const;

protected:
    BaseStage() = default;

private:
    int ScaledStageNumber(int factor) const;
};

} // namespace qelmo
