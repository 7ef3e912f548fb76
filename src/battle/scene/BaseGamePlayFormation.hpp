// One side's row of slots and the units standing in them, plus an optional slot for the
// helper's character. It makes units from owned items and places them; the formation
// screen shows the player's team through the same class. GamePlayFormation adds what a
// fight needs.
#pragma once

#include "engine/core/Component.hpp"

#include <map>
#include <memory>
#include <vector>

namespace qelmo {

class CharacterEntity;
class GamePlayManager;
class RandomSource;
struct PlayerItem;

class BaseGamePlayFormation : public Component {
public:
    /// The battle the row fights in, handed over when the scene is built; its units get it
    /// too. None outside a battle scene (the formation screen).
    GamePlayManager* manager = nullptr;
    /// What its units draw from outside a fight (in a fight they draw from the manager);
    /// not owned.
    RandomSource* random = nullptr;
    /// Slot anchors; slot i is containers[i].
    std::vector<GameObject*> containers;
    /// The helper's slot; its number is the number of regular slots. Optional.
    GameObject* helperContainer = nullptr;
    /// Units made through SetCharacter since the last SetFormationCharacters.
    int placedCharacterCount = 0;
    /// Slot number to unit, in slot order with the helper last.
    std::map<int, CharacterEntity*> characters;

    /// Fills the side from the player's selected formation and the run's helper.
    virtual void SetFormationCharacters();
    /// Slot p gets items[p], as far as there are slots; empty entries leave slots empty.
    virtual void SetCharacters(const std::vector<std::shared_ptr<PlayerItem>>& items);
    /// A new unit for `item` in slot `position`, or none (bad slot, no character, no model).
    virtual CharacterEntity* SetCharacter(int position, std::shared_ptr<PlayerItem> item);
    virtual CharacterEntity* SetHelperCharacter(std::shared_ptr<PlayerItem> item);
    virtual void ClearCharacters();
    /// Regular slots that hold a model.
    virtual int GetCharacterCount() const;

protected:
    /// Turns and moves a freshly placed unit; the base leaves it as placed.
    virtual void OnCharacterPlaced(CharacterEntity& unit) { (void)unit; }

private:
    CharacterEntity* PlaceCharacter(int position, GameObject& anchor,
                                    std::shared_ptr<PlayerItem> item);
};

} // namespace qelmo
