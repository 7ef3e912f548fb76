/*
 * Moves the clip player on by the frame's delta time.
 */
#include "engine/animation/LegacyAnimation.hpp"

#include "engine/core/Time.hpp"

namespace qelmo {

void LegacyAnimation::Update() {
    player_.Update(GetTime().DeltaTime());
}

} // namespace qelmo
