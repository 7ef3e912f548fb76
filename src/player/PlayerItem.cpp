/*
 * Resolves an owned item's definition id through the game database and narrows the result to an
 * actor, character or equipment definition. The tier found this way supplies levels and table
 * prices, so a missing definition travels down as null and ends in a fallback value at the last
 * step. Who wears what and who stands in a team is read from the client caches instead, where ids
 * from the item index are checked against the live record before use. Previews are built on
 * clones, so they leave this record as it was.
 */
#include "player/PlayerItem.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"
#include "player/PlayerFormation.hpp"

#include <algorithm>
#include <set>

namespace qelmo {

// Copies the stored fields one by one, which leaves the level cache and the evolve materials of
// the copy empty. A newly added stored field must be copied here too, or the previews lose it.
PlayerItem PlayerItem::Clone() const {
    PlayerItem copy;
    copy.id = id;
    copy.playerId = playerId;
    copy.dataId = dataId;
    copy.amount = amount;
    copy.exp = exp;
    copy.equipItemId = equipItemId;
    copy.equipPosition = equipPosition;
    return copy;
}

const BaseItem* PlayerItem::ItemData() const {
    // The type needs its namespace because the plain name means the inherited accessor inside this
    // struct.
    const qelmo::GameDatabase* database = GameDatabase();
    return database == nullptr ? nullptr : database->itemsById.Find(dataId);
}

const BaseActorItem* PlayerItem::ActorItemData() const {
    // The cast of a null pointer is null, so a missing definition and one of another type look the
    // same to callers.
    return dynamic_cast<const BaseActorItem*>(ItemData());
}

const CharacterItem* PlayerItem::CharacterData() const {
    return dynamic_cast<const CharacterItem*>(ItemData());
}

const EquipmentItem* PlayerItem::EquipmentData() const {
    return dynamic_cast<const EquipmentItem*>(ItemData());
}

const ItemTier* PlayerItem::Tier() const {
    const BaseActorItem* actor = ActorItemData();
    return actor == nullptr ? nullptr : actor->itemTier;
}

std::string PlayerItem::Icon() const {
    const BaseItem* item = ItemData();
    return item == nullptr ? std::string() : item->icon;
}

const SpecificItemEvolve* PlayerItem::SpecificEvolveInfo() const {
    const BaseActorItem* actor = ActorItemData();
    return actor == nullptr ? nullptr : actor->GetSpecificItemEvolve();
}

const BaseItem* PlayerItem::EvolveItem() const {
    const SpecificItemEvolve* evolve = SpecificEvolveInfo();
    return evolve == nullptr ? nullptr : evolve->GetEvolveItem();
}

// Level, CollectExp and NextExp all read this one result, so they agree with each other. The rule
// points at the tier's own table instead of copying it.
const LevelProgress& PlayerItem::Progress() const {
    const ItemTier* tier = Tier();
    if (tier == nullptr) {
        return levelCache_.Of(exp, std::nullopt);
    }
    return levelCache_.Of(exp, LevelRule{&tier->expTable, tier->maxLevel});
}

int PlayerItem::Level() const {
    return Progress().level;
}

int PlayerItem::CollectExp() const {
    return Progress().collectExp;
}

int PlayerItem::NextExp() const {
    return Progress().nextExp;
}

int PlayerItem::MaxLevel() const {
    const ItemTier* tier = Tier();
    // With the fallback level of 1 this makes an item without a tier count as fully levelled.
    return tier == nullptr ? 1 : tier->maxLevel;
}

namespace {

// A price or reward: the fixed value when its flag is set, else the tier's table at the
// item's level; 0 without an actor definition or (for the table) without a tier.
int LevelValue(const PlayerItem& item, bool useFix, int fixValue, Int32Attribute ItemTier::*table) {
    // The fixed value is returned before the tier is looked up, so an item without a tier can
    // still have a price.
    if (useFix) {
        return fixValue;
    }
    const ItemTier* tier = item.Tier();
    // The table is chosen by a pointer to member, which lets the sell, level-up and reward values
    // share this lookup.
    return tier == nullptr ? 0 : (tier->*table).Calculate(item.Level(), tier->maxLevel);
}

} // namespace

int PlayerItem::SellPrice() const {
    const BaseActorItem* actor = ActorItemData();
    return actor == nullptr ? 0
                            : LevelValue(*this, actor->useFixSellPrice, actor->fixSellPrice,
                                         &ItemTier::sellPriceTable);
}

int PlayerItem::LevelUpPrice() const {
    const BaseActorItem* actor = ActorItemData();
    return actor == nullptr ? 0
                            : LevelValue(*this, actor->useFixLevelUpPrice, actor->fixLevelUpPrice,
                                         &ItemTier::levelUpPriceTable);
}

int PlayerItem::RewardExp() const {
    const BaseActorItem* actor = ActorItemData();
    return actor == nullptr ? 0
                            : LevelValue(*this, actor->useFixRewardExp, actor->fixRewardExp,
                                         &ItemTier::rewardExpTable);
}

// Unlike the other prices this one has no fixed override and does not depend on the level.
int PlayerItem::EvolvePrice() const {
    const ItemTier* tier = Tier();
    return tier == nullptr ? 0 : tier->evolvePrice;
}

std::optional<CalculationAttributes> PlayerItem::Attributes() const {
    if (const CharacterItem* character = CharacterData()) {
        CalculationAttributes result =
            CalculationAttributes{} +
            character->attributes.CreateCalculationAttributes(Level(), MaxLevel());
        const qelmo::GameDatabase* database = GameDatabase();
        // Only characters receive the base block; equipment adds its own extra block below
        // instead.
        if (database != nullptr && database->characterBaseAttributes) {
            result = result + *database->characterBaseAttributes;
        }
        return result;
    }
    if (const EquipmentItem* equipment = EquipmentData()) {
        return CalculationAttributes{} +
               equipment->attributes.CreateCalculationAttributes(Level(), MaxLevel()) +
               equipment->extraAttributes;
    }
    return std::nullopt;
}

std::map<std::string, std::shared_ptr<PlayerItem>> PlayerItem::EquippedItems() const {
    std::map<std::string, std::shared_ptr<PlayerItem>> worn;
    if (CharacterData() == nullptr) {
        return worn;
    }
    // This points at the index's own set, so the loop below must not cache or remove items while
    // it walks it.
    const std::set<std::string>* filed = ClientState::Current().ItemIndex().WornBy(id);
    if (filed == nullptr) {
        return worn;
    }
    for (const std::string& otherId : *filed) {
        const std::shared_ptr<PlayerItem> other = FindData(otherId);
        // The index reflects the record as it was when cached, so the wearer is compared again
        // here. Pieces without a position or with no units left are skipped too.
        if (other && other->playerId == playerId && other->equipItemId == id &&
            !other->equipPosition.empty() && other->amount > 0 &&
            other->EquipmentData() != nullptr) {
            // When two pieces claim one position, the later id in set order wins: of "a" and "b",
            // both at "head", "b" is kept.
            worn[other->equipPosition] = other;
        }
    }
    return worn;
}

CalculationAttributes PlayerItem::EquipmentBonus() const {
    CalculationAttributes bonus;
    for (const auto& [position, item] : EquippedItems()) {
        if (const auto attributes = item->Attributes()) {
            bonus = bonus + *attributes;
        }
    }
    return bonus;
}

std::vector<std::shared_ptr<PlayerItem>> PlayerItem::CachedOfKind(const std::string& dataId) {
    std::vector<std::shared_ptr<PlayerItem>> items;
    const std::set<std::string>* filed = ClientState::Current().ItemIndex().OfKind(dataId);
    if (filed == nullptr) {
        return items;
    }
    // The filed count is an upper bound, since records whose kind was changed in place are dropped
    // below.
    items.reserve(filed->size());
    for (const std::string& itemId : *filed) {
        std::shared_ptr<PlayerItem> item = FindData(itemId);
        if (item && item->dataId == dataId) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

std::shared_ptr<PlayerItem> PlayerItem::EquippedByItem() const {
    if (EquipmentData() == nullptr || equipItemId.empty()) {
        return nullptr;
    }
    // A wearer that is not cached gives null just like an unworn piece, and CanSell then treats
    // the piece as free.
    return FindData(equipItemId);
}

std::vector<std::shared_ptr<PlayerFormation>> PlayerItem::InTeamFormations() const {
    std::vector<std::shared_ptr<PlayerFormation>> slots;
    if (CharacterData() == nullptr) {
        return slots;
    }
    // No index exists for slots, so this walks every cached one. Slots are used without a null
    // check because SetData refuses null records.
    for (const auto& [slotId, slot] : PlayerFormation::DataMap()) {
        if (slot->playerId == playerId && slot->itemId == id) {
            slots.push_back(slot);
        }
    }
    return slots;
}

bool PlayerItem::IsInTeamFormation(const std::string& formationName) const {
    const auto slots = InTeamFormations();
    // The argument is compared with the slot's definition id, so callers must pass that id and not
    // a display text.
    return std::any_of(slots.begin(), slots.end(),
                       [&](const auto& slot) { return slot->dataId == formationName; });
}

bool PlayerItem::CanLevelUp() const {
    // An item without a tier is at level 1 of 1 and therefore fails the first test.
    return Level() != MaxLevel() && (CharacterData() != nullptr || EquipmentData() != nullptr);
}

bool PlayerItem::CanEvolve() const {
    // An item without a tier passes the level test at 1 of 1, so the evolve target alone decides
    // for it.
    return Level() == MaxLevel() && EvolveItem() != nullptr;
}

bool PlayerItem::IsExperienceMaterial() const {
    const EquipmentItem* equipment = EquipmentData();
    return equipment != nullptr && equipment->equippablePositions.empty() &&
           equipment->useFixRewardExp;
}

bool PlayerItem::CanSell() const {
    return !PlayerFormation::ContainsDataWithItemId(id) && EquippedByItem() == nullptr;
}

const std::map<std::string, int>& PlayerItem::EvolveMaterials() const {
    // The result is remembered together with the definition id it was made for. An empty map is
    // remembered as well, so an item that cannot evolve is not looked up on each call. The
    // returned reference stays usable only while this record lives and its materials are not
    // rebuilt.
    if (!evolveMaterials || evolveMaterialsDataId != dataId) {
        evolveMaterialsDataId = dataId;
        evolveMaterials.emplace();
        // A target is reached only through the evolve info, so a non-null target guarantees that
        // the info dereferenced next is non-null.
        if (EvolveItem() != nullptr) {
            *evolveMaterials = SpecificEvolveInfo()->GetEvolveMaterials();
        }
    }
    return *evolveMaterials;
}

PlayerItem PlayerItem::CreateEvolveItem() const {
    PlayerItem evolved = Clone();
    // Without a target the copy keeps its definition, so callers should ask CanEvolve first if
    // they need a real change.
    if (const BaseItem* target = EvolveItem()) {
        evolved.dataId = target->Id();
    }
    const qelmo::GameDatabase* database = GameDatabase();
    if (database != nullptr && database->resetItemLevelAfterEvolve) {
        evolved.exp = 0;
    }
    return evolved;
}

PlayerItem PlayerItem::CreateLevelUpItem(int increaseExp) const {
    PlayerItem preview = Clone();
    // Only the experience is raised; the preview works out its level from it when asked.
    preview.exp = exp + increaseExp;
    return preview;
}

PlayerItem PlayerItem::CreateActorItemWithLevel(const BaseItem& itemData, int level) {
    PlayerItem item;
    item.dataId = itemData.Id();
    const auto* actor = dynamic_cast<const BaseActorItem*>(&itemData);
    const ItemTier* tier = actor == nullptr ? nullptr : actor->itemTier;
    if (tier == nullptr) {
        return item;
    }
    // Starts at 2 because level 1 costs nothing. For level 3, table values of 100 at step 2 and
    // 150 at step 3 give 250 experience; a level of 1 or less leaves it at 0.
    for (int step = 2; step <= level; ++step) {
        item.exp += tier->expTable.Calculate(step, tier->maxLevel);
    }
    return item;
}

} // namespace qelmo
