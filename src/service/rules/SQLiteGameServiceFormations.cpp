// Formations: choosing the one used in battle and placing characters into slots. A
// character stands in at most one slot of a formation: placing it elsewhere swaps it with
// whoever stood in the target slot.
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/rules/RuleFailure.hpp"
#include "service/store/DbRecords.hpp"

namespace qelmo {

// The name is checked against the content only. The player needs no slots in that formation, so an
// empty one can be selected.
void SQLiteGameService::DoSelectFormation(const std::string& playerId,
                                          const std::string& loginToken,
                                          const std::string& formationName,
                                          const ResultCallback<PlayerResult>& onFinish) {
    auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    if (!Database().formationsById.Contains(formationName)) {
        onFinish(RuleFailure<PlayerResult>(GameServiceErrorCode::INVALID_FORMATION_DATA));
        return;
    }
    // The player in memory is changed too, since it is returned as the result.
    player->selectedFormation = formationName;
    Store().ExecuteNonQuery(
        "UPDATE player SET selectedFormation=@selectedFormation WHERE id=@id",
        {{"@selectedFormation", player->selectedFormation}, {"@id", player->id}});
    PlayerResult result;
    result.player = std::move(player);
    onFinish(result);
}

// An empty `characterId` is a valid request: it skips the character checks and empties the slot.
// Setting "" at position 2 clears whoever stood there.
void SQLiteGameService::DoSetFormation(const std::string& playerId, const std::string& loginToken,
                                       const std::string& characterId,
                                       const std::string& formationName, std::int32_t position,
                                       const ResultCallback<FormationListResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    if (!characterId.empty()) {
        // Without the owner check a player could place a character from someone else's collection
        // by its id.
        const auto character = GetPlayerItemById(characterId);
        if (!character || character->playerId != player->id) {
            onFinish(
                RuleFailure<FormationListResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA));
            return;
        }
        // The player's items include equipment and other kinds, so owning the record isn't enough;
        // its definition must be a character.
        if (dynamic_cast<const CharacterItem*>(Database().itemsById.Find(character->dataId)) ==
            nullptr) {
            onFinish(RuleFailure<FormationListResult>(GameServiceErrorCode::INVALID_ITEM_DATA));
            return;
        }
    }
    // The formation id and the position are taken as given: any formation, any slot.
    HelperSetFormation(player->id, characterId, formationName, position);
    // The list is read back only after the change, because one placement can alter two slots. It
    // holds the slots of all the player's formations, not just the one that was changed.
    auto reader = Store().ExecuteReader(
        "SELECT * FROM playerFormation WHERE playerId=@playerId ORDER BY rowid",
        {{"@playerId", player->id}});
    FormationListResult result;
    result.list = DbRecords::ReadAll<PlayerFormation>(reader, DbRecords::ToPlayerFormation);
    onFinish(result);
}

} // namespace qelmo
