// A coloured rectangle, optionally showing a named image, optionally only partly filled: a
// gauge fills from the left (horizontal), a cool-down clock clockwise from the top (radial).
#pragma once

#include "engine/ui/UiGraphic.hpp"

#include <string>

namespace qelmo {

class UiImage : public UiGraphic {
public:
    explicit UiImage(const UiColor& color = UiColor{1.0f}, std::string image = {})
        : UiGraphic(color, true), image_(std::move(image)) {}

    const std::string& Image() const { return image_; }
    void SetImage(std::string image) { image_ = std::move(image); }

    UiFillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(UiFillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float amount);

    void Draw(const UiDrawContext& context) const override;

private:
    std::string image_;
    UiFillMethod fillMethod_ = UiFillMethod::None;
    float fillAmount_ = 1.0f;
};

} // namespace qelmo
