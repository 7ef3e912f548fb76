/*
 * Turns the image's settings and the canvas's context into one quad on the draw list.
 */
#include "engine/ui/UiImage.hpp"

#include <algorithm>
#include <cmath>

namespace qelmo {

void UiImage::SetFillAmount(float amount) {
    // NaN is tested first because std::clamp would pass it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::Draw(const UiDrawContext& context) const {
    UiQuad quad;
    quad.rect = context.PixelRect();
    quad.color = DrawColor(context.alpha);
    quad.image = image_;
    quad.fillMethod = fillMethod_;
    quad.fillAmount = fillMethod_ == UiFillMethod::None ? 1.0f : fillAmount_;
    quad.clip = context.clip;
    context.list.Add(std::move(quad));
}

} // namespace qelmo
