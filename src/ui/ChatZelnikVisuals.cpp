/*
 * Draws the speaker as flat rectangles whose positions are fractions of a square box, so one set
 * of numbers serves any size. Create builds the parts once, SetZelnikVisuals picks pose, colour
 * and random motion for each speaker, and Update advances the sway. All three finish in Pose,
 * which works out each part's layout from the angle, clip and clip time.
 */
#include "ui/ChatZelnikVisuals.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiImage.hpp"
#include "platform/RandomSource.hpp"
#include "ui/UIControls.hpp"

#include <cmath>
#include <numbers>

namespace qelmo {

namespace {

// The figure's parts as fractions of its square box: centre x, centre y (from the top),
// width, height.
struct Part {
    float x, y, w, h;
};
constexpr Part kBody{0.5f, 0.72f, 0.44f, 0.40f};
constexpr Part kHead{0.5f, 0.34f, 0.30f, 0.28f};
constexpr Part kHelmet{0.5f, 0.27f, 0.36f, 0.18f};
constexpr Part kVisor{0.5f, 0.36f, 0.26f, 0.08f};
constexpr Part kCap{0.5f, 0.19f, 0.38f, 0.08f};
constexpr Part kArm{0.0f, 0.70f, 0.11f, 0.34f};
// One sway of the idle clip lasts this long at speed 1, in seconds.
constexpr float kClipLength = 1.6f;

// The part starts as a 1 by 1 panel in the corner; Pose gives it its real place. Parts passed a
// `coloured` list are repainted with the speaker's colour, while those passed null (head, visor)
// keep the colour given here.
Ref<RectTransform> MakePart(GameObject& parent, const UIControls& controls, const char* name,
                            const UiColor& color, std::vector<UiImage*>* coloured) {
    UiImage& image = controls.Panel(parent, name, UIControls::TopLeft({0, 0}, {1, 1}), color);
    image.SetRaycastTarget(false);
    if (coloured != nullptr) {
        coloured->push_back(&image);
    }
    return Ref<RectTransform>(image.GetGameObject().GetComponent<RectTransform>());
}

// Turns a centre and size in box fractions into a top-left layout. With `size` 100 the body at
// full width lands at x (0.5 - 0.22) * 100 = 28, y (0.72 - 0.20) * 100 = 52, and is 44 by 40.
void Place(RectTransform* part, float size, float x, float y, float w, float h) {
    part->SetLayout(
        UIControls::TopLeft({(x - w / 2) * size, (y - h / 2) * size}, {w * size, h * size}));
}

} // namespace

ChatZelnikVisuals& ChatZelnikVisuals::Create(GameObject& parent, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    GameObject& object =
        controls.Group(parent, "chat.speaker", RectLayout::Stretch()).GetGameObject();
    auto& figure = object.AddComponent<ChatZelnikVisuals>();
    // The order is the colour index callers pass: 0 narrator, 1 friend, 2 enemy. Entry 0 is also
    // the fallback, so the list must not be empty.
    figure.colors_ = {theme.chatNarrator, theme.chatFriend, theme.chatEnemy};
    figure.color_ = theme.chatNarrator;
    // Later parts draw over earlier ones: arms behind the body, helmet over the head, visor over
    // the helmet.
    figure.leftArm_ = MakePart(object, controls, "arm.left", theme.chatNarrator, &figure.coloured_);
    figure.rightArm_ =
        MakePart(object, controls, "arm.right", theme.chatNarrator, &figure.coloured_);
    figure.body_ = MakePart(object, controls, "body", theme.chatNarrator, &figure.coloured_);
    figure.head_ = MakePart(object, controls, "head", theme.skin, nullptr);
    figure.helmet_ = MakePart(object, controls, "helmet", theme.chatNarrator, &figure.coloured_);
    figure.visor_ = MakePart(object, controls, "visor", theme.inputBackground, nullptr);
    figure.cap_ = MakePart(object, controls, "cap", theme.chatNarrator, &figure.coloured_);
    figure.Pose();
    return figure;
}

void ChatZelnikVisuals::SetZelnikVisuals(bool isPilot, int colorIndex, RandomSource& random) {
    // The draws come in a fixed order (angle, speed, start point), so reordering them changes the
    // figure a given seed produces.
    angle_ = random.Range(140, 220);
    clip_ = isPilot ? ANIMATION_PILOT : ANIMATION_COMMANDER;
    speed_ = random.Range(0.6f, 1.6f);
    clipTime_ = random.Range(0.0f, 1.0f);
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    const bool known = colorIndex >= 0 && static_cast<std::size_t>(colorIndex) < colors_.size();
    color_ = colors_[known ? static_cast<std::size_t>(colorIndex) : 0];
    for (UiImage* image : coloured_) {
        image->SetColor(color_);
    }
    helmet_->GetGameObject().SetActive(isPilot);
    visor_->GetGameObject().SetActive(isPilot);
    cap_->GetGameObject().SetActive(!isPilot);
    Pose();
}

void ChatZelnikVisuals::Update() {
    // Clip time counts whole sways and wraps at 1. At speed 0.8 it gains 0.8 / 1.6 = 0.5 a second,
    // so one sway takes 2 seconds.
    clipTime_ = std::fmod(clipTime_ + GetTime().DeltaTime() * speed_ / kClipLength, 1.0f);
    Pose();
}

void ChatZelnikVisuals::Pose() {
    const auto* box = GetGameObject().GetComponent<RectTransform>();
    // The shorter side sets the scale, so the figure stays square in a box of any shape.
    const float size = std::min(box->Rect().width, box->Rect().height);
    // Turned about the vertical axis the figure looks narrower; the sway bobs head and arms.
    const float facing =
        std::abs(std::cos(static_cast<float>(angle_) * std::numbers::pi_v<float> / 180));
    // A quarter through the clip the sway is 1 and the bob 0.02. As y runs downwards, the head
    // then sits 2% of the box lower.
    const float sway = std::sin(clipTime_ * 2 * std::numbers::pi_v<float>);
    const float bob = 0.02f * sway;
    Place(body_.Get(), size, kBody.x, kBody.y, kBody.w * facing, kBody.h);
    Place(head_.Get(), size, kHead.x, kHead.y + bob, kHead.w * facing, kHead.h);
    Place(helmet_.Get(), size, kHelmet.x, kHelmet.y + bob, kHelmet.w * facing, kHelmet.h);
    Place(visor_.Get(), size, kVisor.x, kVisor.y + bob, kVisor.w * facing, kVisor.h);
    Place(cap_.Get(), size, kCap.x, kCap.y + bob, kCap.w * facing, kCap.h);
    // Keeps the arms against the body as it narrows. Facing fully, the offset is (0.44 + 0.11) / 2
    // = 0.275, which puts the arm centres at 0.225 and 0.775.
    const float armOffset = (kBody.w * facing + kArm.w) / 2;
    Place(leftArm_.Get(), size, 0.5f - armOffset, kArm.y - bob, kArm.w, kArm.h);
    // The commander points: the right arm is raised beside the head.
    const bool pointing = clip_ == ANIMATION_COMMANDER;
    Place(rightArm_.Get(), size, 0.5f + armOffset, pointing ? 0.40f + 2 * bob : kArm.y + bob,
          kArm.w, pointing ? 0.30f : kArm.h);
}

} // namespace qelmo
