// The particles of a battle effect: the content describes them as plain data, the engine
// emits them. An effect without authored particles gets the engine's default emitter.
#pragma once

namespace qelmo {

class GameObject;
struct GameEffectData;

/// Gives `object` an emitter for `effect`; `looping` effects emit until stopped, others for
/// `seconds`.
void AddEffectParticles(GameObject& object, const GameEffectData& effect, bool looping,
                        float seconds);
/// Stops every emitter under `object`; particles already out finish their life.
void StopEffectParticles(GameObject& object);

} // namespace qelmo
