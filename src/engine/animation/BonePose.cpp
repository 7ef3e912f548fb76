/*
 * Layers one pose onto another by adding each bone's weighted offset and Euler angles, axis by
 * axis.
 */
#include "engine/animation/BonePose.hpp"

namespace qelmo {

void BonePose::Add(const BonePose& other, float weight) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].offset += other.bones[i].offset * weight;
        bones[i].rotation += other.bones[i].rotation * weight;
    }
}

} // namespace qelmo
