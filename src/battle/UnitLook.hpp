// A model's look on its way from the content to the engine. The content's model record and
// the engine's look use the same names for their bone and clip types, so no single file can
// see both; the look passes through this plain copy, filled on the content side and turned
// into the engine's procedural model on the other.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace qelmo {

class GameObject;
struct ModelData;

struct UnitLookPart {
    std::string name;
    int shape = 0; // Box, Sphere, Cylinder, Cone, Capsule, Plane: the same order on both sides
    int bone = 1;  // Root, Body, Head, ArmLeft, ArmRight, LegLeft, LegRight, Weapon
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    std::array<float, 3> size{1, 1, 1};
    std::array<float, 4> color{1, 1, 1, 1};
    float emissive = 0;
};

struct UnitLook {
    std::string id;
    bool legacy = false;
    float scale = 1;
    float height = 1.8f;
    std::vector<UnitLookPart> parts; // empty: the engine's default figure
    std::vector<std::pair<std::string, float>> clips;
};

/// The look a content model record describes.
UnitLook UnitLookOf(const ModelData& model);
/// Gives `object` the procedural model of `look`, animated the way its style says.
void AddUnitModel(GameObject& object, const UnitLook& look);

} // namespace qelmo
