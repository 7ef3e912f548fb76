// The engine demo's scene: a lit, fogged ground with trees, five procedural characters (four
// driven by animation controllers, one legacy model) walking in to their slots, a looping
// particle aura, the camera with picking, and the UI panel.
#pragma once

#include <array>

#include <glm/vec3.hpp>

namespace qelmo {

class World;

inline constexpr const char* kEngineDemoSceneName = "EngineDemo";

/// Where the five characters end up, left to right as the camera sees them.
inline constexpr std::array<glm::vec3, 5> kEngineDemoSlots{{
    {-4.0f, 0.0f, 2.0f},
    {-2.0f, 0.0f, 2.5f},
    {0.0f, 0.0f, 3.0f},
    {2.0f, 0.0f, 2.5f},
    {4.0f, 0.0f, 2.0f},
}};

/// Builds the scene into `world` (a scene builder for World::RegisterScene).
void BuildEngineDemoScene(World& world);

} // namespace qelmo
