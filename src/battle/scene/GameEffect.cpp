/*
 * Creates battle effects under a unit's anchors and controls when they go away. A one-shot effect
 * sets its own removal timer in `Start`, while a looping one lives until `DestroyEffect` winds it
 * down. Callers hold effects through `Ref`, since an effect may remove itself while it is still in
 * their list.
 */
#include "battle/scene/GameEffect.hpp"

#include "battle/scene/BaseCharacterEntity.hpp"
#include "battle/scene/EffectParticles.hpp"
#include "definitions/CharacterEffectData.hpp"
#include "definitions/GameEffectData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace qelmo {

GameEffect::GameEffect(const GameEffectData& data) : data_(data) {}

bool GameEffect::isLoop() const {
    return data_.isLoop;
}

float GameEffect::lifeTime() const {
    return data_.lifeTime;
}

GameEffect* GameEffect::InstantiateTo(const GameEffectData& data, GameObject& parent) {
    GameObject& object = parent.GetWorld().CreateObject(data.id, &parent);
    GameEffect& effect = object.AddComponent<GameEffect>(data);
    AddEffectParticles(object, data, data.isLoop, data.lifeTime);
    return &effect;
}

void GameEffect::Start() {
    // An effect that was wound down before it started already has its removal arranged, so no
    // second timer is set.
    if (!data_.isLoop && !windingDown_) {
        Invoke(data_.lifeTime, [this] { GetGameObject().Destroy(); });
    }
}

void GameEffect::DestroyEffect() {
    // A repeated call must not restart the wait and so put off the removal.
    if (windingDown_ || IsDestroyed()) {
        return;
    }
    windingDown_ = true;
    StopAllRoutines();
    // Emission ends now, but the object stays for one more life time so that particles already out
    // can fade.
    StopEffectParticles(GetGameObject());
    // An effect that is not active has nothing to fade out, so it goes at once.
    if (!IsActiveAndEnabled()) {
        GetGameObject().Destroy();
        return;
    }
    Invoke(data_.lifeTime, [this] { GetGameObject().Destroy(); });
}

std::vector<Ref<GameEffect>> InstantiatesTo(const CharacterEffectData& data,
                                            BaseCharacterEntity& unit) {
    std::vector<Ref<GameEffect>> effects;
    if (!unit.GetWorld().Drawn()) {
        return effects; // effects only show: a fight nobody sees goes without them
    }
    if (data.bodyEffect) {
        effects.emplace_back(
            GameEffect::InstantiateTo(*data.bodyEffect, *unit.bodyEffectContainer));
    }
    if (data.floorEffect) {
        effects.emplace_back(
            GameEffect::InstantiateTo(*data.floorEffect, *unit.floorEffectContainer));
    }
    return effects;
}

void DestroyEffects(std::vector<Ref<GameEffect>>& effects) {
    for (Ref<GameEffect>& effect : effects) {
        if (GameEffect* alive = effect.Get()) {
            alive->DestroyEffect();
        }
    }
    effects.clear();
}

} // namespace qelmo
