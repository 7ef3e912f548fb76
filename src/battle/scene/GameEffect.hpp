// A visual effect attached to a unit: a buff's glow while the buff lasts, a cast aura, a hit
// spark. It is made from an authored effect template; a one-shot effect removes itself after
// its life time, a looping one runs until it is told to wind down. Its particles and sounds
// are the engine's to show; headless, an effect is just an object with a life time.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace qelmo {

class BaseCharacterEntity;
class GameObject;
struct CharacterEffectData;
struct GameEffectData;

class GameEffect : public Component {
public:
    explicit GameEffect(const GameEffectData& data);

    const GameEffectData& Data() const { return data_; }
    bool isLoop() const;
    float lifeTime() const;

    /// A new effect from `data` under `parent` (at the parent's origin, unrotated, unscaled),
    /// with its particles.
    static GameEffect* InstantiateTo(const GameEffectData& data, GameObject& parent);

    /// Stops looping and removes the effect once `lifeTime` has passed.
    void DestroyEffect();

protected:
    void Start() override;

private:
    const GameEffectData& data_;
    bool windingDown_ = false;
};

/// The body effect under the unit's body anchor and the floor effect under its floor anchor
/// (body first), as far as they are set.
std::vector<Ref<GameEffect>> InstantiatesTo(const CharacterEffectData& data,
                                            BaseCharacterEntity& unit);

/// Winds down every effect that still exists and empties the list.
void DestroyEffects(std::vector<Ref<GameEffect>>& effects);

} // namespace qelmo
