/*
 * Picks the first active and enabled settings component, so when several run, the later ones are
 * ignored.
 */
#include "engine/render/RenderSettings.hpp"

#include "engine/core/World.hpp"

namespace qelmo {

RenderSettings* RenderSettings::Find(const World& world) {
    for (RenderSettings* settings : world.FindObjectsOfType<RenderSettings>()) {
        if (settings->IsActiveAndEnabled()) {
            return settings;
        }
    }
    return nullptr;
}

} // namespace qelmo
