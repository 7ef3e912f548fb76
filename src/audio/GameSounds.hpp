// The game's sounds and music, made at start-up from simple waveforms (the game ships no
// recorded sound). Screens and the battle play them by these names through the audio
// manager, in the group the name's prefix suggests (ui and battle: effects; music: music).
#pragma once

namespace qelmo {

class AudioSystem;

namespace GameSounds {
inline constexpr const char* Click = "ui.click";
inline constexpr const char* Open = "ui.open";
inline constexpr const char* Hit = "battle.hit";
inline constexpr const char* Critical = "battle.critical";
inline constexpr const char* Miss = "battle.miss";
inline constexpr const char* Heal = "battle.heal";
inline constexpr const char* Death = "battle.death";
inline constexpr const char* Win = "battle.win";
inline constexpr const char* Lose = "battle.lose";
inline constexpr const char* MenuMusic = "music.menu";
inline constexpr const char* BattleMusic = "music.battle";

/// Synthesises every sound and both tracks into `audio`.
void AddAll(AudioSystem& audio);
} // namespace GameSounds

} // namespace qelmo
