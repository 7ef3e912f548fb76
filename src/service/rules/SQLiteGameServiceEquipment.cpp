// Equipment: putting a piece of equipment on a character at one of its positions (taking
// off what was worn there) and taking it off again.
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/rules/RuleFailure.hpp"

#include <algorithm>

namespace qelmo {

// The link lives on the equipment's record: wearer id and position, both empty when it isn't worn.
// Only these two columns are written, so amount and exp in the table stay as they are even if the
// passed copy is out of date.
void SQLiteGameService::WriteEquipLink(const PlayerItem& item) {
    Store().ExecuteNonQuery(
        "UPDATE playerItem SET equipItemId=@equipItemId, equipPosition=@equipPosition WHERE id=@id",
        {{"@equipItemId", item.equipItemId},
         {"@equipPosition", item.equipPosition},
         {"@id", item.id}});
}

// All checks come before the first write, so a refused request leaves both the old and the new
// piece as they were.
void SQLiteGameService::DoEquipItem(const std::string& playerId, const std::string& loginToken,
                                    const std::string& characterId, const std::string& equipmentId,
                                    const std::string& equipPosition,
                                    const ResultCallback<ItemResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    const auto character = GetPlayerItemById(characterId);
    auto equipment = GetPlayerItemById(equipmentId);
    // A record that doesn't exist and one that belongs to another player give the same error, so
    // the answer doesn't reveal which ids are in use.
    if (!character || character->playerId != player->id || !equipment ||
        equipment->playerId != player->id) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA));
        return;
    }
    // A cast of a null pointer gives null, so an id unknown to the content and an item of the
    // wrong kind both end in the check below.
    const auto* characterData =
        dynamic_cast<const CharacterItem*>(Database().itemsById.Find(character->dataId));
    const auto* equipmentData =
        dynamic_cast<const EquipmentItem*>(Database().itemsById.Find(equipment->dataId));
    if (characterData == nullptr || equipmentData == nullptr) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::INVALID_ITEM_DATA));
        return;
    }
    const auto& positions = equipmentData->equippablePositions;
    if (std::find(positions.begin(), positions.end(), equipPosition) == positions.end()) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::INVALID_EQUIP_POSITION));
        return;
    }
    ItemResult result;
    // The position is cleared first so that it never holds two pieces. If the same piece is put on
    // where it already sits, it appears twice in `updateItems`, first without and then with its
    // link, so callers must apply the list in order.
    if (auto worn = GetPlayerItemByEquipper(player->id, character->id, equipPosition)) {
        worn->equipItemId.clear();
        worn->equipPosition.clear();
        WriteEquipLink(*worn);
        result.updateItems.push_back(*worn);
    }
    // Equipment worn elsewhere simply moves: its own record carries the new link.
    equipment->equipItemId = character->id;
    equipment->equipPosition = equipPosition;
    WriteEquipLink(*equipment);
    result.updateItems.push_back(*equipment);
    onFinish(result);
}

// The equipment id is enough, because the record itself names its wearer and position.
void SQLiteGameService::DoUnEquipItem(const std::string& playerId, const std::string& loginToken,
                                      const std::string& equipmentId,
                                      const ResultCallback<ItemResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    auto equipment = GetPlayerItemById(equipmentId);
    if (!equipment || equipment->playerId != player->id) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA));
        return;
    }
    // A record that is not worn is written unchanged and returned all the same.
    equipment->equipItemId.clear();
    equipment->equipPosition.clear();
    WriteEquipLink(*equipment);
    ItemResult result;
    result.updateItems.push_back(*equipment);
    onFinish(result);
}

} // namespace qelmo
