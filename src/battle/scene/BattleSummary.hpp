// What each unit did in one fight, added up from the fight's own reports as they come:
// damage dealt and taken (hits and poison ticks), healing done by its buffs, and kills (the
// unit whose hit or poison tick brought a unit down). The win and lose screens show it.
// Units are told apart by side, slot and wave, so a foe of a later wave gets a row of its
// own even when it takes the place, or the memory, of one that fell.
#pragma once

#include "battle/BattleObserver.hpp"

#include <map>
#include <vector>

namespace qelmo {

class CharacterItem;

struct UnitSummary {
    bool playerSide = false;
    int slot = 0;
    /// The wave a foe came with (1, 2, …); 0 for the player's side, which stays all fight.
    int wave = 0;
    const CharacterItem* character = nullptr;
    int level = 1;
    int damageDealt = 0;
    int damageTaken = 0;
    int healingDone = 0;
    int kills = 0;
};

class BattleSummary : public IBattleObserver {
public:
    /// Every unit seen so far, in the order it first appeared.
    const std::vector<UnitSummary>& Units() const { return units_; }
    /// The row of `unit`, or none when nothing has been reported about it yet.
    const UnitSummary* Find(const CharacterEntity& unit) const;

    void OnWave(int wave) override;
    void OnTurn(const CharacterEntity& unit, int count) override;
    void OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
               bool critical, bool blocked) override;
    void OnHeal(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override;
    void OnPoison(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override;
    void OnDeath(const CharacterEntity& unit) override;

private:
    UnitSummary& Row(const CharacterEntity& unit);
    UnitSummary* RowOrNone(const CharacterEntity* unit);
    void Blow(const CharacterEntity* by, const CharacterEntity& target, int amount);

    std::vector<UnitSummary> units_;
    std::map<const CharacterEntity*, std::size_t> rows_; // units on the field now
    int wave_ = 0;
    // The last blow, so the death it causes (reported right after it) is credited.
    const CharacterEntity* lastTarget_ = nullptr;
    std::size_t lastBlowRow_ = 0;
    bool lastBlowHasRow_ = false;
};

} // namespace qelmo
