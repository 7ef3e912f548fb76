/*
 * Drives the referenced service from the engine's update with unscaled frame time.
 */
#include "shell/GameServiceComponent.hpp"

#include "engine/core/Time.hpp"
#include "service/BaseGameService.hpp"

namespace qelmo {

void GameServiceComponent::Update() {
    service_.Update(GetTime().UnscaledDeltaTime());
}

} // namespace qelmo
