// The one content asset that holds every definition and the global tuning values. `Setup`
// indexes the authored lists into dictionaries by id; afterwards the database is read-only
// and shared by the rules, the client records, the screens and the battle.
//
// Ownership: the database owns every definition object (in its arena); lists and
// dictionaries hold raw pointers into it. The database is neither copied nor moved, so
// those pointers, and pointers to its own currencies and stamina, stay valid for its life.
#pragma once

#include "definitions/CalculationAttributes.hpp"
#include "definitions/ContentArena.hpp"
#include "definitions/Currency.hpp"
#include "definitions/FakePlayer.hpp"
#include "definitions/Formation.hpp"
#include "definitions/Int32Attribute.hpp"
#include "definitions/ItemAmount.hpp"
#include "definitions/OrderedDictionary.hpp"
#include "definitions/Stamina.hpp"

#include <optional>
#include <span>
#include <vector>

namespace qelmo {

class BaseItem;
class BaseSkill;
class BaseStage;
class CharacterItem;
class EquipmentItem;
class ItemTier;
class LootBox;
struct DamageData;
struct EnvironmentData;
struct GameEffectData;
struct ModelData;

/// A start item that a start character wears from sign-up on.
struct StartEquipment {
    const EquipmentItem* equipment = nullptr;
    const CharacterItem* character = nullptr;
};

/// Content assets that the database does not list but definitions point at, by id, so
/// tools and the battle can find them (first declaration of an id wins).
struct ContentAssets {
    OrderedDictionary<const ItemTier*> itemTiers;
    OrderedDictionary<const BaseSkill*> skills;
    OrderedDictionary<const EnvironmentData*> environments;
    OrderedDictionary<const DamageData*> damages;
    OrderedDictionary<const GameEffectData*> effects;
    OrderedDictionary<const ModelData*> models;
};

class GameDatabase {
public:
    GameDatabase();
    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    int playerMaxLevel = 0;
    /// At player level L, the experience needed to reach L + 1; may be absent.
    std::optional<Int32Attribute> playerExpTable;
    Currency softCurrency{"GOLD", {}, 0};
    Currency hardCurrency{"GEM", {}, 0};
    /// Registered only by `AddGems`.
    Currency hardCurrency1{"GEM", {}, 6000};
    Stamina stageStamina{"STAGE_STAMINA", {}, {}, StaminaUnit::Seconds, 0};
    std::vector<const Formation*> stageFormations;
    std::vector<const BaseItem*> items;
    std::vector<const BaseStage*> stages;
    std::vector<const LootBox*> lootBoxes;
    std::vector<ItemAmount> startItems;
    std::vector<const CharacterItem*> startCharacters;
    /// Pieces of the start items put on start characters after sign-up; empty leaves
    /// every start item in the bag.
    std::vector<StartEquipment> startEquipment;
    std::vector<const BaseStage*> unlockStages;
    std::vector<FakePlayer> fakePlayers;
    /// Helpers offered are at most this many levels above or below the player; 0 offers
    /// every fake player.
    int helperLevelRange = 0;
    /// A player level-up fills the stage stamina to the new level's maximum.
    bool levelUpRefillsStamina = false;
    /// A flat block added to every character's stats; may be absent.
    std::optional<CalculationAttributes> characterBaseAttributes;
    int revivePrice = 5;
    float minAtkVaryRate = 0;
    float maxAtkVaryRate = 0;
    bool resetItemLevelAfterEvolve = false;

    OrderedDictionary<const BaseItem*> itemsById;
    OrderedDictionary<const Currency*> currenciesById;
    OrderedDictionary<const Stamina*> staminasById;
    OrderedDictionary<const Formation*> formationsById;
    OrderedDictionary<const BaseStage*> stagesById;
    OrderedDictionary<const LootBox*> lootBoxesById;

    ContentAssets assets;
    /// Owner of every definition object the lists and dictionaries point at.
    ContentArena arena;

    /// Rebuilds the six dictionaries from the lists; the first definition registered
    /// under an id wins.
    void Setup();
    void AddItemsToDatabase(std::span<const BaseItem* const> definitions);
    void AddStageFormationsToDatabase(std::span<const Formation* const> formations);
    void AddStagesToDatabase(std::span<const BaseStage* const> definitions);
    void AddLootBoxesToDatabase(std::span<const LootBox* const> definitions);
    /// Makes lookups of the hard currency's id return `hardCurrency1`.
    void AddGems();
};

} // namespace qelmo
