/*
 * Converts between cached player records and SimTeamEntry values. Reading follows the selected
 * formation to its items; placing writes items, gear and formation records under ids built from
 * the slot number. The two team functions share the static caches and the current player:
 * CachedTeam copes with nobody signed in, while PlaceTeamInCaches needs a player. The two helper
 * functions mirror each other, one turning experience into a level and the other a level into
 * experience.
 */
#include "app/cli/CachedTeam.hpp"

#include "battle/scene/BattleScene.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "player/Player.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"

namespace qelmo::cli {

std::vector<SimTeamEntry> CachedTeam() {
    std::vector<SimTeamEntry> team;
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    if (!player) {
        return team;
    }
    for (int slot = 0; slot < kBattleSlotCount; ++slot) {
        SimTeamEntry entry;
        const auto record = PlayerFormation::TryGetData(player->selectedFormation, slot);
        const auto character =
            record && !record->itemId.empty() ? PlayerItem::FindData(record->itemId) : nullptr;
        // A missing record, a blank itemId, an item not in the cache or one without character data
        // all leave the entry blank.
        if (character && character->CharacterData()) {
            entry.id = character->dataId;
            entry.level = character->Level();
            for (const auto& [position, piece] : character->EquippedItems()) {
                entry.equipment.push_back({piece->dataId, piece->Level(), position});
            }
        }
        // Blank entries are pushed too, so an entry's index stays its slot number.
        team.push_back(std::move(entry));
    }
    return team;
}

// The cast gives null both for an unknown id and for an item that is not a character, so one test
// covers both.
std::optional<SimTeamEntry> HelperEntry(const Player* helper, const GameDatabase& database) {
    if (!helper ||
        !dynamic_cast<const CharacterItem*>(database.itemsById.Find(helper->mainCharacter))) {
        return std::nullopt;
    }
    // The helper fights at the level its experience gives, as in the battle.
    PlayerItem character;
    character.dataId = helper->mainCharacter;
    character.exp = helper->mainCharacterExp;
    return SimTeamEntry{helper->mainCharacter, character.Level()};
}

namespace {

// Equipment records of our own making, worn by `character`. Pieces a slot wore in an earlier
// run keep their ids, so each run replaces them.
void WearEquipment(const PlayerItem& character, const SimTeamEntry& entry,
                   const GameDatabase& database) {
    for (std::size_t i = 0; i < entry.equipment.size(); ++i) {
        const SimEquipmentEntry& piece = entry.equipment[i];
        PlayerItem item =
            PlayerItem::CreateActorItemWithLevel(*database.itemsById.Find(piece.id), piece.level);
        // The index makes ids unique per character: the first piece of slot 2 becomes
        // "sim-2-equipment-0".
        item.id = character.id + "-equipment-" + std::to_string(i);
        item.playerId = character.playerId;
        item.equipItemId = character.id;
        item.equipPosition = piece.position;
        PlayerItem::SetData(item);
    }
}

} // namespace

// Non-empty ids in the team must be known to the database, as the found items are dereferenced
// directly.
void PlaceTeamInCaches(const std::vector<SimTeamEntry>& team, const GameDatabase& database) {
    PlayerItem::RemoveDataIf([](const PlayerItem& item) { return !item.id.starts_with("sim-"); });
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    const std::string& formation = player->selectedFormation;
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        PlayerFormation record;
        record.playerId = player->id;
        record.dataId = formation;
        record.position = static_cast<std::int32_t>(slot);
        const SimTeamEntry& entry = team[slot];
        if (!entry.id.empty()) {
            PlayerItem item = PlayerItem::CreateActorItemWithLevel(
                *database.itemsById.Find(entry.id), entry.level);
            // The id and playerId must be set before WearEquipment runs, which copies both into
            // the gear.
            item.id = "sim-" + std::to_string(slot);
            item.playerId = player->id;
            PlayerItem::SetData(item);
            record.itemId = item.id;
            WearEquipment(item, entry, database);
        }
        // Stored for an empty entry as well; its blank itemId is what CachedTeam reads as an empty
        // slot.
        PlayerFormation::SetData(record);
    }
    // Slots past the team are emptied, so only the asked team fights.
    for (auto& [id, record] : PlayerFormation::DataMap()) {
        // With a team of three, positions 3 and up are blanked. The records stay in the map, so
        // nothing is erased while it is being walked.
        if (record->playerId == player->id && record->dataId == formation &&
            record->position >= static_cast<std::int32_t>(team.size())) {
            record->itemId.clear();
        }
    }
}

std::shared_ptr<Player> HelperPlayer(const std::optional<SimTeamEntry>& helper,
                                     const GameDatabase& database) {
    if (!helper) {
        return nullptr;
    }
    auto player = std::make_shared<Player>();
    player->id = "sim-helper";
    player->mainCharacter = helper->id;
    // A player holds experience, not a level, so a throwaway item made at the wanted level
    // supplies the matching figure.
    player->mainCharacterExp =
        PlayerItem::CreateActorItemWithLevel(*database.itemsById.Find(helper->id), helper->level)
            .exp;
    player->isFriend = true; // no friend request after a win
    return player;
}

} // namespace qelmo::cli
