// A character: its stats and tier come from the actor item; here are what it does in a
// fight (normal attacks, skills) and how it looks (its model).
#pragma once

#include "definitions/BaseActorItem.hpp"
#include "definitions/SpecificItemEvolve.hpp"

#include <optional>
#include <vector>

namespace qelmo {

class AttackAnimationData;
class BaseSkill;
struct ModelData;

class CharacterItem final : public BaseActorItem {
public:
    std::vector<const AttackAnimationData*> attackAnimations;
    std::vector<const BaseSkill*> skills;
    /// The battle unit's look; may be absent (the battle then uses a default look).
    const ModelData* model = nullptr;
    std::optional<CharacterItemEvolve> evolveInfo;

    const SpecificItemEvolve* GetSpecificItemEvolve() const override {
        return evolveInfo ? &*evolveInfo : nullptr;
    }
    const std::string& ClassName() const override;
};

} // namespace qelmo
