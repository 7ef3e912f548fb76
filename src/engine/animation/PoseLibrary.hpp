// The procedural motions every model shares. Each returns an additive pose: looping ones
// take seconds, one-shot ones take progress from 0 (start) to 1 (end).
#pragma once

#include <string_view>

#include "engine/animation/BonePose.hpp"

namespace qelmo {

enum class ActionMotion { Swing, Lunge, Cast };

namespace PoseLibrary {

BonePose Idle(float seconds);             ///< slow breathing
BonePose Run(float seconds, float speed); ///< legs and arms swinging, a forward lean
BonePose Action(ActionMotion motion, float progress);
BonePose Flinch(float progress);    ///< jerked back, then recovered
BonePose DeathFall(float progress); ///< falls on its back and stays

/// The motion a clip name suggests: "cast", "spell", "magic", "heal", "buff" cast;
/// "lunge", "stab", "thrust", "pierce", "dash" lunge; anything else swings.
ActionMotion MotionForClip(std::string_view clipName);

} // namespace PoseLibrary

} // namespace qelmo
