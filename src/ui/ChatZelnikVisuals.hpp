// The battle chat's speaker figure: a small figure drawn from the UI's rectangles beside the
// chat line, in the speaker's colour. A narrator stands in the "Commander" pose (a cap, an
// arm raised to point); friends and enemies in the "Pilot" pose (a helmet with a visor).
// Each message turns the figure to a new angle and restarts its idle sway at a random speed
// and point, so consecutive speakers never move in step.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UiDrawList.hpp"

#include <array>
#include <string>
#include <vector>

namespace qelmo {

class RandomSource;
class RectTransform;
class UIControls;
class UiImage;

class ChatZelnikVisuals : public Component {
public:
    static constexpr const char* ANIMATION_PILOT = "Pilot";
    static constexpr const char* ANIMATION_COMMANDER = "Commander";

    /// Builds the figure filling `parent`; colours by speaker colour come from the theme.
    static ChatZelnikVisuals& Create(GameObject& parent, const UIControls& controls);

    /// Poses and colours the figure for a speaker; `colorIndex` outside the colours is the
    /// narrator's.
    void SetZelnikVisuals(bool isPilot, int colorIndex, RandomSource& random);

    const std::string& CurrentClip() const { return clip_; }
    float ClipSpeed() const { return speed_; }
    /// Degrees about the vertical axis, 140 to 219.
    int TurnAngle() const { return angle_; }
    const UiColor& CurrentColor() const { return color_; }

protected:
    void Update() override;

private:
    void Pose();

    std::vector<UiColor> colors_;
    UiColor color_;
    std::string clip_ = ANIMATION_COMMANDER;
    float speed_ = 1.0f;
    float clipTime_ = 0.0f; // normalised, 0 to 1
    int angle_ = 180;
    float size_ = 0.0f;
    Ref<RectTransform> body_, head_, helmet_, visor_, cap_, leftArm_, rightArm_;
    std::vector<UiImage*> coloured_;
};

} // namespace qelmo
