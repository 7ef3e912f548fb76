// The sounds the battle plays by the names the content gives them: each attack animation's
// `SoundCategory` (what the hit sounds like: a blade, a bow, fire, ...) and "Buff", which
// every skill plays when it is cast. docs/sounds.md lists them; a pack that names another
// category plays nothing for it.
#pragma once

#include <array>
#include <string_view>

namespace qelmo {

class AudioSystem;

namespace AttackSounds {
inline constexpr std::array<std::string_view, 12> kNames = {"Sword",  "Blunt", "Claw",  "Bow",
                                                            "Gun",    "Fire",  "Ice",   "Holy",
                                                            "Poison", "Dark",  "Music", "Buff"};

/// Synthesises every sound of `kNames` into `audio`, in the "Battle" category.
void AddAll(AudioSystem& audio);
} // namespace AttackSounds

} // namespace qelmo
