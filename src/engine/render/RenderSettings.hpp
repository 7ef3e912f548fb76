// The scene's light and fog as a component, so a scene (or the battle, from its stage's
// environment) sets them on an object it builds. Scenes without one get the default
// daylight without fog.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/SceneLighting.hpp"

namespace qelmo {

class World;

class RenderSettings : public Component {
public:
    SceneLighting lighting;

    /// The first running settings of the scene; nullptr when there are none.
    static RenderSettings* Find(const World& world);
};

} // namespace qelmo
