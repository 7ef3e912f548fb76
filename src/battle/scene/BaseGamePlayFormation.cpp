/*
 * Fills the formation's containers with battle units, either from the current player's selected
 * formation plus an optional helper, or from a given list of items. Both ways clear the old units
 * first and end in PlaceCharacter, which creates the unit, binds its item and records it in
 * characters by position. The units belong to objects under the containers, so characters holds
 * plain pointers and must be cleared together with those objects.
 */
#include "battle/scene/BaseGamePlayFormation.hpp"

#include "battle/rules/OwnedItemStats.hpp"
#include "battle/scene/BattleUnitFactory.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "platform/Log.hpp"
#include "player/Player.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"

namespace qelmo {

namespace {

void RemoveChildren(GameObject& anchor) {
    for (GameObject* child : anchor.Children()) {
        child->Destroy();
    }
}

} // namespace

void BaseGamePlayFormation::SetFormationCharacters() {
    placedCharacterCount = 0;
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    const std::string formationId = player ? player->selectedFormation : std::string();
    ClearCharacters();
    for (int position = 0; position < static_cast<int>(containers.size()); ++position) {
        const std::shared_ptr<PlayerFormation> slot =
            PlayerFormation::TryGetData(formationId, position);
        // An empty slot, or one whose item is not found below, leaves its container empty without
        // shifting the later positions.
        if (!slot || slot->itemId.empty()) {
            continue;
        }
        if (std::shared_ptr<PlayerItem> item = PlayerItem::FindData(slot->itemId)) {
            SetCharacter(position, item);
        }
    }

    const std::shared_ptr<Player> helper = manager ? manager->run.helper : nullptr;
    const GameDatabase* database = BasePlayerData::GameDatabase();
    // Without a helper the player's own units, already placed above, stand alone.
    if (!helper || helper->mainCharacter.empty() || !database || !helperContainer) {
        return;
    }
    const auto* character =
        dynamic_cast<const CharacterItem*>(database->itemsById.Find(helper->mainCharacter));
    // A missing model is passed over quietly here; PlaceCharacter would log a warning for it.
    if (!character || !character->model) {
        return;
    }
    // The helper's character is a record of our own making, stored nowhere.
    auto record = std::make_shared<PlayerItem>();
    record->id = "_Helper";
    record->dataId = helper->mainCharacter;
    record->exp = helper->mainCharacterExp;
    SetHelperCharacter(record);
}

void BaseGamePlayFormation::SetCharacters(const std::vector<std::shared_ptr<PlayerItem>>& items) {
    ClearCharacters();
    // The shorter of the two lists decides: 5 containers and 3 items fill positions 0 to 2, and
    // surplus items are ignored. An empty item leaves its position free.
    for (std::size_t position = 0; position < containers.size() && position < items.size();
         ++position) {
        SetCharacter(static_cast<int>(position), items[position]);
    }
}

CharacterEntity* BaseGamePlayFormation::SetCharacter(int position,
                                                     std::shared_ptr<PlayerItem> item) {
    if (position < 0 || position >= static_cast<int>(containers.size()) || !item ||
        !containers[static_cast<std::size_t>(position)]) {
        return nullptr;
    }
    CharacterEntity* unit =
        PlaceCharacter(position, *containers[static_cast<std::size_t>(position)], std::move(item));
    // Counts successful placements only. The helper bypasses this method, so it is not included.
    if (unit) {
        ++placedCharacterCount;
    }
    return unit;
}

CharacterEntity* BaseGamePlayFormation::SetHelperCharacter(std::shared_ptr<PlayerItem> item) {
    if (!helperContainer || !item) {
        return nullptr;
    }
    // The helper takes the first position after the containers: with 5 of them, at 0 to 4, it
    // stands at 5.
    return PlaceCharacter(static_cast<int>(containers.size()), *helperContainer, std::move(item));
}

CharacterEntity* BaseGamePlayFormation::PlaceCharacter(int position, GameObject& anchor,
                                                       std::shared_ptr<PlayerItem> item) {
    const CharacterItem* character = CharacterOf(*item);
    if (!character) {
        return nullptr;
    }
    if (!character->model) {
        Log::Warning("The model of character " + character->id + " must be set");
        return nullptr;
    }
    // Comes after the checks, so a refused item leaves the anchor's present unit standing.
    // SetFormation precedes SetItem, so the unit knows its place when binding revives it, and
    // OnCharacterPlaced runs last, on a unit that is bound and recorded.
    RemoveChildren(anchor);
    CharacterEntity& unit = CreateBattleUnit(GetWorld(), *character, anchor, manager);
    unit.SetFormation(this, position, &anchor);
    unit.SetItem(std::move(item));
    characters[position] = &unit;
    OnCharacterPlaced(unit);
    return &unit;
}

void BaseGamePlayFormation::ClearCharacters() {
    for (GameObject* anchor : containers) {
        if (anchor) {
            RemoveChildren(*anchor);
        }
    }
    if (helperContainer) {
        RemoveChildren(*helperContainer);
    }
    // The entries point to units whose objects were just destroyed, so they must not outlast this
    // call.
    characters.clear();
}

// Counts containers that hold something, at most one per container, and leaves the helper out.
int BaseGamePlayFormation::GetCharacterCount() const {
    int count = 0;
    for (GameObject* anchor : containers) {
        if (!anchor) {
            continue;
        }
        for (GameObject* child : anchor->Children()) {
            // A destroyed child may still be listed under its anchor, so it must not make the
            // container look occupied.
            if (!child->IsDestroyed()) {
                ++count;
                break;
            }
        }
    }
    return count;
}

} // namespace qelmo
