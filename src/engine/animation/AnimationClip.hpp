// A named motion of a known length. Procedural models have no key frames: the clip's name
// chooses the motion (a swing, a lunge, a cast ...) and its length stretches it.
#pragma once

#include <string>

namespace qelmo {

struct AnimationClip {
    std::string name;
    float length = 1.0f; ///< seconds
};

} // namespace qelmo
