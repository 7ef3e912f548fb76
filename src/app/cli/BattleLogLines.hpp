// The `--log` lines of a fight: one JSON line per event it reports, in order, as
// `qelmo-cli sim --log` prints them (docs/qelmo-cli.md). The sim, the replay and the game's
// fight log all write them through this one observer, so their lines are the same.
#pragma once

#include "battle/BattleObserver.hpp"

#include <string>

namespace qelmo::cli {

class BattleLogLines : public IBattleObserver {
public:
    /// Every line so far, each ending in a line break.
    std::string lines;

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
};

} // namespace qelmo::cli
