// The animation controller component of a procedural model: game code writes its named
// parameters and sets the clip of its replaceable action slot; every frame it advances the
// animation by the frame's scaled time (so pausing the game freezes it). The model renderer on
// the same object draws that pose.
#pragma once

#include "engine/animation/ProceduralAnimator.hpp"
#include "engine/core/Component.hpp"

namespace qelmo {

class Animator : public Component {
public:
    explicit Animator(ProceduralAnimatorSetup setup = {}) : animator_(std::move(setup)) {}

    AnimatorController& Controller() { return animator_.Controller(); }
    const ProceduralAnimator& Motion() const { return animator_; }
    BonePose Pose() const { return animator_.Pose(); }

protected:
    void Update() override;

private:
    ProceduralAnimator animator_;
};

} // namespace qelmo
