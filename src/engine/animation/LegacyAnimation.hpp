// The simple clip player component of a "Legacy" procedural model: plays one named clip at a
// time on scaled time; clip lengths come from the model's look.
#pragma once

#include <string_view>

#include "engine/animation/LegacyClipPlayer.hpp"
#include "engine/core/Component.hpp"

namespace qelmo {

class LegacyAnimation : public Component {
public:
    explicit LegacyAnimation(ModelLook look) : look_(std::move(look)), player_(look_) {}

    void Play(std::string_view clipName) { player_.Play(clipName); }
    void Stop() { player_.Stop(); }
    bool IsPlaying() const { return player_.IsPlaying(); }
    const std::string& CurrentClip() const { return player_.CurrentClip(); }
    BonePose Pose() const { return player_.Pose(); }
    const ModelLook& Look() const { return look_; }

protected:
    void Update() override;

private:
    ModelLook look_; // before player_, which keeps a pointer to it
    LegacyClipPlayer player_;
};

} // namespace qelmo
