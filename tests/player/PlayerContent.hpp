// A small game database for the client-record tests, installed as the shared database for
// the test's life; the record caches are emptied before and after.
#pragma once

#include "definitions/BaseStage.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"

#include <gtest/gtest.h>

namespace qelmo::testing {

/// Tier "T": 10 levels, 100 experience per level, sell price 10 × level, level-up price
/// 5 × level, reward experience 20 × level, evolve price 300. HERO evolves into HERO_PLUS
/// with 2 + 1 MATERIAL and 1 SWORD; SWORD is equipment for WEAPON and RING.
class PlayerContentTest : public ::testing::Test {
protected:
    PlayerContentTest() {
        tier = &database.arena.Create<ItemTier>();
        tier->id = "T";
        tier->maxLevel = 10;
        tier->expTable = Int32Attribute(100, 100, 1.0f);
        tier->sellPriceTable = Int32Attribute(10, 100, 1.0f);
        tier->levelUpPriceTable = Int32Attribute(5, 50, 1.0f);
        tier->rewardExpTable = Int32Attribute(20, 200, 1.0f);
        tier->evolvePrice = 300;

        material = &database.arena.Create<Item>();
        material->id = "MATERIAL";
        material->maxStack = 99;
        sword = &database.arena.Create<EquipmentItem>();
        sword->id = "SWORD";
        sword->itemTier = tier;
        sword->attributes.pAtk = Int32Attribute(10, 100, 1.0f);
        sword->extraAttributes.critChance = 0.1f;
        heroPlus = &database.arena.Create<CharacterItem>();
        heroPlus->id = "HERO_PLUS";
        heroPlus->itemTier = tier;
        hero = &database.arena.Create<CharacterItem>();
        hero->id = "HERO";
        hero->itemTier = tier;
        hero->attributes.hp = Int32Attribute(100, 1000, 1.0f);
        CharacterItemEvolve evolve;
        evolve.evolveItem = heroPlus;
        evolve.requiredMaterials = {ItemAmount{material, 2}, ItemAmount{sword, 1},
                                    ItemAmount{nullptr, 5}, ItemAmount{material, 1}};
        hero->evolveInfo = evolve;
        database.items = {material, sword, hero, heroPlus};
        database.Setup();
        BasePlayerData::SetGameDatabase(&database);
    }

    /// Caches an owned item of the player "p" and returns it.
    std::shared_ptr<PlayerItem> Own(const std::string& id, const std::string& dataId, int exp = 0) {
        auto item = std::make_shared<PlayerItem>();
        item->id = id;
        item->playerId = "p";
        item->dataId = dataId;
        item->exp = exp;
        PlayerItem::SetData(item);
        return item;
    }
    void Seat(const std::string& itemId, const std::string& formation, int position) {
        PlayerFormation slot;
        slot.playerId = "p";
        slot.dataId = formation;
        slot.position = position;
        slot.itemId = itemId;
        PlayerFormation::SetData(slot);
    }
    /// A wearer changes by caching the record again, as a merged service result does.
    void Wear(PlayerItem& equipment, const std::string& characterId, const std::string& position) {
        equipment.equipItemId = characterId;
        equipment.equipPosition = position;
        PlayerItem::SetData(PlayerItem::FindData(equipment.id));
    }

    void WearNew(const std::string& id, const std::string& characterId,
                 const std::string& position) {
        Wear(*Own(id, "SWORD"), characterId, position);
    }

    // A fresh client state for each test: empty caches, nobody signed in.
    ClientState clientState;
    GameDatabase database;
    ItemTier* tier = nullptr;
    Item* material = nullptr;
    EquipmentItem* sword = nullptr;
    CharacterItem* hero = nullptr;
    CharacterItem* heroPlus = nullptr;
};

} // namespace qelmo::testing
