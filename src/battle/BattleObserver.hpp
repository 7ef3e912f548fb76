// What happens in a fight, as it happens: waves, turns, actions, hits, heals, buffs, deaths
// and the end. The battle reports each moment to all its subscribers (BattleObservers.hpp):
// the screens' summary, the sounds, the sim's event log, a test. Every event has an empty
// default, so a subscriber overrides only what it needs.
#pragma once

#include <string_view>

namespace qelmo {

class CharacterEntity;

class IBattleObserver {
public:
    virtual ~IBattleObserver() = default;

    virtual void OnWave(int wave) { (void)wave; }
    virtual void OnTurn(const CharacterEntity& unit, int count) {
        (void)unit;
        (void)count;
    }
    /// `action` is the normal attack's -100 or a skill index; `target` may be none.
    virtual void OnAction(const CharacterEntity& unit, int action, const CharacterEntity* target) {
        (void)unit;
        (void)action;
        (void)target;
    }
    virtual void OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
                       bool critical, bool blocked) {
        (void)attacker;
        (void)target;
        (void)amount;
        (void)critical;
        (void)blocked;
    }
    virtual void OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) {
        (void)attacker;
        (void)target;
    }
    /// A buff's heal tick on `unit`; `giver` is the unit that placed the buff (none once it
    /// has left the field).
    virtual void OnHeal(const CharacterEntity* giver, const CharacterEntity& unit, int amount) {
        (void)giver;
        (void)unit;
        (void)amount;
    }
    /// A buff's poison tick on `unit`, `amount` lost; `giver` as for a heal.
    virtual void OnPoison(const CharacterEntity* giver, const CharacterEntity& unit, int amount) {
        (void)giver;
        (void)unit;
        (void)amount;
    }
    virtual void OnBuff(const CharacterEntity& unit, std::string_view id, int turns) {
        (void)unit;
        (void)id;
        (void)turns;
    }
    virtual void OnBuffEnd(const CharacterEntity& unit, std::string_view id) {
        (void)unit;
        (void)id;
    }
    virtual void OnDeath(const CharacterEntity& unit) { (void)unit; }
    virtual void OnRevive(const CharacterEntity& unit) { (void)unit; }
    /// `battleResult` is 2 for a win and 1 for a loss.
    virtual void OnEnd(int battleResult) { (void)battleResult; }
};

} // namespace qelmo
