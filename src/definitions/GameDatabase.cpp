/*
 * Builds the id lookups from the authored lists. Setup clears the dictionaries first and then
 * fills them list by list, so it can run again after the lists change. Definitions without an id
 * are left out, and the dictionaries store pointers to objects that live elsewhere in the
 * database.
 */
#include "definitions/GameDatabase.hpp"

#include "definitions/BaseItem.hpp"
#include "definitions/BaseStage.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/LootBox.hpp"

namespace qelmo {

namespace {

template <class T> void Register(OrderedDictionary<const T*>& dictionary, const T* definition) {
    if (definition == nullptr || definition->Id().empty()) {
        return;
    }
    dictionary.TryAdd(definition->Id(), definition);
}

} // namespace

GameDatabase::GameDatabase() {
    // These formations get an id but an empty title and icon, and cannot be looked up until Setup
    // has run.
    for (const char* id : {"STAGE_FORMATION_A", "STAGE_FORMATION_B", "STAGE_FORMATION_C"}) {
        stageFormations.push_back(&arena.Create<Formation>(Formation{id, {}, {}}));
    }
}

GameDatabase::~GameDatabase() = default;

void GameDatabase::Setup() {
    itemsById.clear();
    currenciesById.clear();
    staminasById.clear();
    formationsById.clear();
    stagesById.clear();
    lootBoxesById.clear();

    // The main list goes in first, so its definition is kept when a start item or start character
    // has the same id.
    AddItemsToDatabase(items);
    std::vector<const BaseItem*> startItemDefinitions;
    startItemDefinitions.reserve(startItems.size());
    for (const ItemAmount& startItem : startItems) {
        startItemDefinitions.push_back(startItem.item);
    }
    AddItemsToDatabase(startItemDefinitions);
    // The copy turns CharacterItem pointers into BaseItem pointers, since a span of one cannot be
    // viewed as a span of the other.
    const std::vector<const BaseItem*> characters(startCharacters.begin(), startCharacters.end());
    AddItemsToDatabase(characters);

    currenciesById.Set(softCurrency.id, &softCurrency);
    currenciesById.Set(hardCurrency.id, &hardCurrency);
    staminasById.Set(stageStamina.id, &stageStamina);

    AddStageFormationsToDatabase(stageFormations);
    AddStagesToDatabase(stages);
    AddStagesToDatabase(unlockStages);
    AddLootBoxesToDatabase(lootBoxes);
}

void GameDatabase::AddItemsToDatabase(std::span<const BaseItem* const> definitions) {
    for (const BaseItem* definition : definitions) {
        Register(itemsById, definition);
    }
}

void GameDatabase::AddStageFormationsToDatabase(std::span<const Formation* const> formations) {
    for (const Formation* formation : formations) {
        // Register calls Id(), which Formation lacks, so its checks are repeated here on the
        // field.
        if (formation != nullptr && !formation->id.empty()) {
            formationsById.TryAdd(formation->id, formation);
        }
    }
}

void GameDatabase::AddStagesToDatabase(std::span<const BaseStage* const> definitions) {
    for (const BaseStage* definition : definitions) {
        Register(stagesById, definition);
    }
}

void GameDatabase::AddLootBoxesToDatabase(std::span<const LootBox* const> definitions) {
    for (const LootBox* definition : definitions) {
        Register(lootBoxesById, definition);
    }
}

void GameDatabase::AddGems() {
    // Call this after Setup, which would put hardCurrency back under this id.
    currenciesById.Set(hardCurrency.id, &hardCurrency1);
}

} // namespace qelmo
