// The fight's sound effects: a hit, a critical hit, a miss, a heal, a death, the win and the loss,
// played by name in the effects group as the fight reports them. It subscribes to the battle
// manager's observers beside the screens' summary, so each hears the whole fight by itself.
#pragma once

#include "battle/BattleObserver.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class AudioManager;
class GamePlayManager;

class BattleSounds : public Component, public IBattleObserver {
public:
    /// Where the sounds play; none: silent.
    Ref<AudioManager> audioManager;

    /// Subscribes to `manager`'s fight until this goes.
    void Listen(GamePlayManager& manager);

    void OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
               bool critical, bool blocked) override;
    void OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) override;
    void OnHeal(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override;
    void OnDeath(const CharacterEntity& unit) override;
    void OnEnd(int battleResult) override;

protected:
    void OnDestroy() override;

private:
    void Play(const char* sound);

    Ref<GamePlayManager> manager_;
};

} // namespace qelmo
