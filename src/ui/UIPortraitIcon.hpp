// A keyed text that starts with an icon (a tutorial pointer's hand) takes another icon while
// the canvas is taller than wide, where what it points at lies in another direction: the
// hand beside the slots points left at them, the same hand under them on a phone points up.
#pragma once

#include "engine/ui/UiPortraitRules.hpp"

#include <string>

namespace qelmo {

class UIPortraitIcon : public UiPortraitRule {
public:
    /// Goes on a text made with an icon (`UIControls::TextPointer`); the icons are UIIcon glyphs.
    UIPortraitIcon(const char* landscape, const char* portrait)
        : landscape_(landscape), portrait_(portrait) {}

protected:
    void ApplyFor(bool portrait) override;

private:
    std::string landscape_;
    std::string portrait_;
};

} // namespace qelmo
