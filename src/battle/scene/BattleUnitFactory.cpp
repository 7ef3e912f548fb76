#include "battle/scene/BattleUnitFactory.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/TargetingRigidbody.hpp"
#include "battle/scene/UnitModel.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/ModelData.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <algorithm>

namespace qelmo {

namespace {
// Units stand two or more units apart in their rows; a capsule this wide touches only the
// unit it runs to.
constexpr float kUnitRadius = 0.4f;

// A model only shows, so a unit nobody sees goes without, except a legacy one: which of its
// two attack clips it plays is drawn from the fight's random numbers.
bool NeedsModel(const World& world, const CharacterItem& character) {
    return character.model &&
           (world.Drawn() || character.model->animationStyle == ModelAnimationStyle::Legacy);
}
} // namespace

CharacterEntity& CreateBattleUnit(World& world, const CharacterItem& character, GameObject& parent,
                                  GamePlayManager* manager) {
    CharacterEntity* unit = nullptr;
    const float height = character.model ? character.model->height : 1.8f;
    ObjectTemplate unitTemplate{character.id, [&](GameObject& root) {
                                    // Walks are timed: a body and a mover only show the way.
                                    const bool shown = world.Drawn();
                                    if (shown) {
                                        root.AddComponent<RigidBody>();
                                    }
                                    auto& capsule = root.AddComponent<CapsuleCollider>();
                                    capsule.isTrigger = true;
                                    capsule.radius = kUnitRadius;
                                    capsule.height = std::max(height, 2 * kUnitRadius);
                                    capsule.center = {0, capsule.height / 2, 0};
                                    if (shown) {
                                        root.AddComponent<TargetingRigidbody>();
                                    }
                                    if (NeedsModel(world, character)) {
                                        AddUnitModel(root, *character.model);
                                    }
                                    unit = &root.AddComponent<CharacterEntity>();
                                    unit->manager = manager;
                                }};
    world.Instantiate(unitTemplate, &parent);
    return *unit;
}

} // namespace qelmo
