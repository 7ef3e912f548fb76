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
        if (character && character->CharacterData()) {
            entry.id = character->dataId;
            entry.level = character->Level();
            for (const auto& [position, piece] : character->EquippedItems()) {
                entry.equipment.push_back({piece->dataId, piece->Level(), position});
            }
        }
        team.push_back(std::move(entry));
    }
    return team;
}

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

} // namespace qelmo::cli
