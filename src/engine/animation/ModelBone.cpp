/*
 * Holds the fixed skeleton as lookups: name to bone, bone to parent, bone to rest pivot. Pivots
 * are relative to the parent, so a rest position is the sum up the ParentOf chain. Weapon, for
 * example, rests at height 1.4 - 0.65 = 0.75.
 */
#include "engine/animation/ModelBone.hpp"

#include <utility>

namespace qelmo {

std::optional<ModelBone> ParseModelBone(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, ModelBone>, kModelBoneCount> kNames{{
        {"Root", ModelBone::Root},
        {"Body", ModelBone::Body},
        {"Head", ModelBone::Head},
        {"ArmLeft", ModelBone::ArmLeft},
        {"ArmRight", ModelBone::ArmRight},
        {"LegLeft", ModelBone::LegLeft},
        {"LegRight", ModelBone::LegRight},
        {"Weapon", ModelBone::Weapon},
    }};
    for (const auto& [text, bone] : kNames) {
        if (text == name) {
            return bone;
        }
    }
    return std::nullopt;
}

ModelBone ParentOf(ModelBone bone) {
    switch (bone) {
    // Root is its own parent, so a walk up the chain has to stop on reaching Root.
    case ModelBone::Root:
    case ModelBone::Body:
        return ModelBone::Root;
    case ModelBone::Weapon:
        return ModelBone::ArmRight;
    // Head, both arms and both legs hang from Body; a bone added to the enum lands here too until
    // it gets a case.
    default:
        return ModelBone::Body;
    }
}

glm::vec3 RestPivot(ModelBone bone) {
    switch (bone) {
    case ModelBone::Root:
    case ModelBone::Body:
        return {0.0f, 0.0f, 0.0f};
    case ModelBone::Head:
        return {0.0f, 1.5f, 0.0f};
    case ModelBone::ArmLeft:
        return {-0.3f, 1.4f, 0.0f};
    case ModelBone::ArmRight:
        return {0.3f, 1.4f, 0.0f};
    case ModelBone::LegLeft:
        return {-0.12f, 0.85f, 0.0f};
    case ModelBone::LegRight:
        return {0.12f, 0.85f, 0.0f};
    case ModelBone::Weapon:
        return {0.0f, -0.65f, 0.05f};
    }
    return {};
}

} // namespace qelmo
