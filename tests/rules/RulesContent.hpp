// A small game database built in code for the rules' tests and benchmarks. Curves are flat
// (the same value at every level) so every price, reward and cap is an exact, known number:
//   tier "common": 3 levels of 100 experience each, sells for 7, costs 10 gold per material
//   unit to level, gives 30 experience per unit fed, evolves for 50 gold;
//   stamina: cap 10, one point every 5 minutes; player levels need 100 experience each.
#pragma once

#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/Stage.hpp"

namespace qelmo::testing {

struct RulesContent {
    RulesContent();
    RulesContent(const RulesContent&) = delete;
    RulesContent& operator=(const RulesContent&) = delete;

    GameDatabase database;
    ItemTier& common;
    /// Start characters, in slots 0 and 1 of the first formation; the hero evolves into
    /// `champion` with 3 ore.
    CharacterItem& hero;
    CharacterItem& knight;
    CharacterItem& champion;
    /// Worn as "weapon"; the shield as "offhand".
    EquipmentItem& sword;
    EquipmentItem& shield;
    /// An experience material: equipment nobody wears, worth a fixed 80 experience.
    EquipmentItem& tome;
    /// Plain stackable items: gems stack by 5, ore by 10.
    Item& gem;
    Item& ore;
    /// 3 stamina, number 10 (50 player and 100 character experience), 10 to 19 gold,
    /// always drops 2 gems, drops ore only on a draw of exactly 0.
    Stage& meadow;
    /// 10 stamina, number 2, exactly 10 gold, no drops.
    Stage& cave;
    /// Gold: one draw for 100 or ten for 900, each 2 gems.
    LootBox& goldBox;
    /// Gems: three draws for 30 of a gem or an ore.
    LootBox& gemBox;
    LootBox& emptyBox;
    LootBox& packlessBox;

private:
    template <class T> T& Make(const char* id) {
        T& definition = database.arena.Create<T>();
        definition.id = id;
        return definition;
    }
};

} // namespace qelmo::testing
