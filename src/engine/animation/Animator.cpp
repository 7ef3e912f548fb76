#include "engine/animation/Animator.hpp"

#include "engine/core/Time.hpp"

namespace qelmo {

void Animator::Update() {
    animator_.Update(GetTime().DeltaTime());
}

} // namespace qelmo
