// The pair of effects attached to a unit: one on its body anchor, one on its floor anchor.
#pragma once

namespace qelmo {

struct GameEffectData;

struct CharacterEffectData {
    const GameEffectData* bodyEffect = nullptr;
    const GameEffectData* floorEffect = nullptr;

    CharacterEffectData Clone() const { return *this; }
};

} // namespace qelmo
