/*
 * Answers what the battle asks of an item by trying the definition registered for it first and a
 * remembered foe definition second. ItemWithLevel fills that memory, the lookups read it by the
 * item's dataId, and ForgetFoeDefinitions empties it, so a foe's record has to be read between
 * those two calls. The memory holds plain pointers, so the definitions must outlive it.
 */
#include "battle/rules/OwnedItemStats.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ILevel.hpp"
#include "definitions/ItemTier.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerItem.hpp"

#include <string>
#include <unordered_map>

namespace qelmo {

namespace {

// Foe definitions that the game database does not register, by id; the client state keeps
// them for the length of a fight.
std::unordered_map<std::string, const CharacterItem*>& FoeDefinitions() {
    return ClientState::Current().foeDefinitions;
}

const CharacterItem* FoeDefinition(const PlayerItem& item) {
    const auto found = FoeDefinitions().find(item.dataId);
    return found == FoeDefinitions().end() ? nullptr : found->second;
}

// The owned-item level rule on a foe's own definition.
int FoeLevelOf(const CharacterItem& foe, const PlayerItem& item) {
    // Without a tier there is no exp table and the maximum level is 1.
    const ItemTier* tier = foe.itemTier;
    const int maxLevel = tier ? tier->maxLevel : 1;
    return CalculateLevel(tier ? &tier->expTable : nullptr, maxLevel, item.exp).level;
}

} // namespace

int LevelOf(const PlayerItem& item) {
    if (item.ItemData()) {
        return item.Level();
    }
    const CharacterItem* foe = FoeDefinition(item);
    // With neither definition found, the item's own answer stands.
    return foe ? FoeLevelOf(*foe, item) : item.Level();
}

const CharacterItem* CharacterOf(const PlayerItem& item) {
    if (const CharacterItem* registered = item.CharacterData()) {
        return registered;
    }
    return FoeDefinition(item);
}

CalculationAttributes OwnStatsOf(const PlayerItem& item) {
    if (item.ItemData()) {
        return item.Attributes().value_or(CalculationAttributes{});
    }
    const CharacterItem* foe = FoeDefinition(item);
    if (!foe) {
        return {};
    }
    // The owned-item rule for a character, on the definition at hand.
    const ItemTier* tier = foe->itemTier;
    const int maxLevel = tier ? tier->maxLevel : 1;
    const int level = FoeLevelOf(*foe, item);
    CalculationAttributes stats =
        CalculationAttributes{} + foe->attributes.CreateCalculationAttributes(level, maxLevel);
    // The database's shared character base is added on top; without a database or a base block the
    // sum stays as it is.
    const GameDatabase* database = BasePlayerData::GameDatabase();
    if (database && database->characterBaseAttributes) {
        stats = stats + *database->characterBaseAttributes;
    }
    return stats;
}

CalculationAttributes EquipmentStatsOf(const PlayerItem& item) {
    return item.EquipmentBonus();
}

std::shared_ptr<PlayerItem> ItemWithLevel(const CharacterItem& character, int level) {
    const GameDatabase* database = BasePlayerData::GameDatabase();
    // Addresses are compared, so a definition counts as registered only if the database holds this
    // very object under its id. Storing another one under the same id replaces the first.
    if (!database || database->itemsById.Find(character.id) != &character) {
        FoeDefinitions()[character.id] = &character;
    }
    return std::make_shared<PlayerItem>(PlayerItem::CreateActorItemWithLevel(character, level));
}

void ForgetFoeDefinitions() {
    FoeDefinitions().clear();
}

} // namespace qelmo
