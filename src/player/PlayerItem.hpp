// One owned character or piece of equipment as stored: its definition id, units, experience
// and the character that wears it. Everything else is computed on demand from the shared
// game database and the other client caches: level, stats, prices, what the item may be
// used for, and the copies that preview a level-up or an evolution. Missing definitions
// make the values fall back (level 1, prices 0, no stats) instead of failing.
#pragma once

#include "definitions/CalculationAttributes.hpp"
#include "definitions/ILevel.hpp"
#include "player/BasePlayerData.hpp"
#include "player/LevelCache.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelmo {

class BaseActorItem;
class BaseItem;
class CharacterItem;
class EquipmentItem;
class ItemTier;
class SpecificItemEvolve;
struct PlayerFormation;

struct PlayerItem : BasePlayerData, PlayerDataCache<PlayerItem>, ILevel {
    std::string id;
    std::string playerId;
    std::string dataId;
    std::int32_t amount = 1;
    std::int32_t exp = 0;
    std::string equipItemId;   // the wearing character's item id; empty when not worn
    std::string equipPosition; // empty when not worn

    const std::string& Id() const { return id; }

    /// A copy of the stored fields.
    PlayerItem Clone() const;

    // Definition lookups; none when the database or the definition is missing.
    const BaseItem* ItemData() const;
    const BaseActorItem* ActorItemData() const;
    const CharacterItem* CharacterData() const;
    const EquipmentItem* EquipmentData() const;
    const ItemTier* Tier() const;
    /// The definition's icon; the empty text without a definition.
    std::string Icon() const;
    const SpecificItemEvolve* SpecificEvolveInfo() const;
    /// What this item evolves into, or none.
    const BaseItem* EvolveItem() const;

    // The level rule on the tier's experience table; level 1 of 1 without a tier.
    int Level() const override;
    int MaxLevel() const override;
    int CollectExp() const override;
    int NextExp() const override;
    bool IsReachMaxLevel() const { return Level() == MaxLevel(); }

    // Soft currency and experience values at the current level (0 without an actor
    // definition; an authored fixed value wins over the tier's table).
    /// Paid per unit sold.
    int SellPrice() const;
    /// Charged per material unit fed to this item.
    int LevelUpPrice() const;
    /// Experience one unit gives when fed to another item.
    int RewardExp() const;
    /// Charged for evolving this item.
    int EvolvePrice() const;

    /// Own stats: a character's curves plus the database's base block, or equipment's
    /// curves plus its extra block; none for anything else.
    std::optional<CalculationAttributes> Attributes() const;
    /// The cached equipment this character wears, by position (empty for non-characters),
    /// found through the cache's index by wearer.
    std::map<std::string, std::shared_ptr<PlayerItem>> EquippedItems() const;
    /// The sum of the stats of `EquippedItems`.
    CalculationAttributes EquipmentBonus() const;
    /// The cached items of the definition `dataId`, of every player, in the order of their ids.
    static std::vector<std::shared_ptr<PlayerItem>> CachedOfKind(const std::string& dataId);
    /// The cached character wearing this equipment, or none.
    std::shared_ptr<PlayerItem> EquippedByItem() const;

    /// Cached formation slots of the same player holding this character.
    std::vector<std::shared_ptr<PlayerFormation>> InTeamFormations() const;
    bool IsInTeamFormation(const std::string& formationName) const;

    bool CanLevelUp() const;
    bool CanEvolve() const;
    /// Not in any cached formation and not worn by a cached character.
    bool CanSell() const;
    bool CanBeMaterial() const { return CanSell(); }
    bool CanBeEquipped() const { return EquipmentData() != nullptr; }
    /// An item that only gives a fixed experience when fed (a tome): equipment that nobody
    /// can wear, with a fixed reward. It is a material for heroes and gear alike.
    bool IsExperienceMaterial() const;

    /// The materials one evolution consumes: item id to amount (empty when the item cannot
    /// evolve). Kept until `dataId` changes.
    const std::map<std::string, int>& EvolveMaterials() const;

    /// The record as it will be after evolving: the target definition, and experience
    /// reset when the database says so. This record is not changed.
    PlayerItem CreateEvolveItem() const;
    /// The record with `increaseExp` more experience (a level-up preview).
    PlayerItem CreateLevelUpItem(int increaseExp) const;
    /// A new record of the definition at `level` (for foes): its experience is the sum of
    /// the tier's table at levels 2 to `level`.
    static PlayerItem CreateActorItemWithLevel(const BaseItem& itemData, int level);

private:
    const LevelProgress& Progress() const;

    // A change of `exp` or of the tier (another `dataId` or database) works it out afresh.
    LevelCache levelCache_;
    mutable std::optional<std::map<std::string, int>> evolveMaterials;
    mutable std::string evolveMaterialsDataId;
};

} // namespace qelmo
