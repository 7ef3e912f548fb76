// A named animation clip and its length, as the content describes it; the engine plays it.
#pragma once

#include <string>

namespace qelmo {

struct AnimationClipData {
    std::string name;
    /// Seconds.
    float length = 0;
};

} // namespace qelmo
