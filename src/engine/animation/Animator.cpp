#include "engine/animation/Animator.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace qelmo {

void Animator::Update() {
    // Nothing but drawing reads the pose, and nothing game code reads back depends on it.
    if (!GetWorld().Drawn()) {
        return;
    }
    animator_.Update(GetTime().DeltaTime());
}

} // namespace qelmo
