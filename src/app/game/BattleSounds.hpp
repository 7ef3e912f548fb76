// The fight's sound effects: a hit, a critical hit, a miss, a heal, a death, the win and the loss,
// played by name in the effects group as the fight reports them. It listens in the battle
// manager's observer slot and hands every event on to the listener that was there (the
// screens' summary), so both hear the whole fight.
#pragma once

#include "battle/BattleObserver.hpp"
#include "engine/core/Component.hpp"

namespace qelmo {

class BattleSounds : public Component, public IBattleObserver {
public:
    /// The listener events are handed on to; not owned, may be none.
    IBattleObserver* next = nullptr;

    void OnWave(int wave) override;
    void OnTurn(const CharacterEntity& unit, int count) override;
    void OnAction(const CharacterEntity& unit, int action, const CharacterEntity* target) override;
    void OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
               bool critical, bool blocked) override;
    void OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) override;
    void OnHeal(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override;
    void OnPoison(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override;
    void OnBuff(const CharacterEntity& unit, std::string_view id, int turns) override;
    void OnBuffEnd(const CharacterEntity& unit, std::string_view id) override;
    void OnDeath(const CharacterEntity& unit) override;
    void OnRevive(const CharacterEntity& unit) override;
    void OnEnd(int battleResult) override;

private:
    void Play(const char* sound);
};

} // namespace qelmo
