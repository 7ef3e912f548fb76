/*
 * Turns the fight's events into sound effects. Listen subscribes to the battle manager, whose
 * callbacks each pick a sound name and hand it to Play, and OnDestroy ends the subscription.
 */
#include "app/game/BattleSounds.hpp"

#include "audio/AudioManager.hpp"
#include "audio/GameSounds.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "service/BaseGameService.hpp"

namespace qelmo {

void BattleSounds::Listen(GamePlayManager& manager) {
    // Kept so that OnDestroy can unsubscribe from the same manager; calling Listen again would
    // replace it without unsubscribing from the earlier one.
    manager_ = Ref<GamePlayManager>(&manager);
    manager.observers.Subscribe(*this);
}

void BattleSounds::OnDestroy() {
    // The manager may outlive the sounds by a moment while the scene is torn down.
    if (GamePlayManager* manager = manager_.Get()) {
        manager->observers.Unsubscribe(*this);
    }
}

void BattleSounds::Play(const char* sound) {
    if (AudioManager* manager = audioManager.Get()) {
        manager->PlaySound(sound, manager->sfxVolumeSetting.id);
    }
}

void BattleSounds::OnHit(const CharacterEntity*, const CharacterEntity&, int, bool critical, bool) {
    // The blocked flag is ignored, so a blocked hit sounds like any other.
    Play(critical ? GameSounds::Critical : GameSounds::Hit);
}

void BattleSounds::OnMiss(const CharacterEntity*, const CharacterEntity&) {
    Play(GameSounds::Miss);
}

void BattleSounds::OnHeal(const CharacterEntity*, const CharacterEntity&, int) {
    Play(GameSounds::Heal);
}

void BattleSounds::OnDeath(const CharacterEntity&) {
    Play(GameSounds::Death);
}

void BattleSounds::OnEnd(int battleResult) {
    // Any result other than a win plays the losing sound.
    Play(battleResult == BaseGameService::BATTLE_RESULT_WIN ? GameSounds::Win : GameSounds::Lose);
}

} // namespace qelmo
