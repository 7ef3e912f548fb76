/*
 * Turns battle events into sounds while staying a transparent link in a chain of observers. Each
 * handler starts its sound, if it has one, and then passes the same arguments to `next`. Waves,
 * turns, actions, poison, buffs and revivals are silent here, but must still be forwarded or the
 * listener behind would miss them.
 */
#include "app/game/BattleSounds.hpp"

#include "audio/AudioManager.hpp"
#include "audio/GameSounds.hpp"
#include "service/BaseGameService.hpp"

namespace qelmo {

void BattleSounds::Play(const char* sound) {
    // Without an audio manager the sound is dropped and the event still travels on.
    if (AudioManager* manager = AudioManager::Singleton()) {
        manager->PlaySound(sound, manager->sfxVolumeSetting.id);
    }
}

void BattleSounds::OnWave(int wave) {
    if (next) {
        next->OnWave(wave);
    }
}

void BattleSounds::OnTurn(const CharacterEntity& unit, int count) {
    if (next) {
        next->OnTurn(unit, count);
    }
}

void BattleSounds::OnAction(const CharacterEntity& unit, int action,
                            const CharacterEntity* target) {
    if (next) {
        next->OnAction(unit, action, target);
    }
}

void BattleSounds::OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
                         bool critical, bool blocked) {
    // One hit makes one sound: a critical replaces the plain hit, and a block does not change the
    // choice.
    Play(critical ? GameSounds::Critical : GameSounds::Hit);
    if (next) {
        next->OnHit(attacker, target, amount, critical, blocked);
    }
}

void BattleSounds::OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) {
    Play(GameSounds::Miss);
    if (next) {
        next->OnMiss(attacker, target);
    }
}

void BattleSounds::OnHeal(const CharacterEntity* giver, const CharacterEntity& unit, int amount) {
    Play(GameSounds::Heal);
    if (next) {
        next->OnHeal(giver, unit, amount);
    }
}

void BattleSounds::OnPoison(const CharacterEntity* giver, const CharacterEntity& unit, int amount) {
    // Poison damage is passed on without a sound of its own, unlike a hit.
    if (next) {
        next->OnPoison(giver, unit, amount);
    }
}

void BattleSounds::OnBuff(const CharacterEntity& unit, std::string_view id, int turns) {
    if (next) {
        next->OnBuff(unit, id, turns);
    }
}

void BattleSounds::OnBuffEnd(const CharacterEntity& unit, std::string_view id) {
    if (next) {
        next->OnBuffEnd(unit, id);
    }
}

void BattleSounds::OnDeath(const CharacterEntity& unit) {
    Play(GameSounds::Death);
    if (next) {
        next->OnDeath(unit);
    }
}

void BattleSounds::OnRevive(const CharacterEntity& unit) {
    if (next) {
        next->OnRevive(unit);
    }
}

void BattleSounds::OnEnd(int battleResult) {
    // Any result other than the win constant plays the losing sound.
    Play(battleResult == BaseGameService::BATTLE_RESULT_WIN ? GameSounds::Win : GameSounds::Lose);
    if (next) {
        next->OnEnd(battleResult);
    }
}

} // namespace qelmo
