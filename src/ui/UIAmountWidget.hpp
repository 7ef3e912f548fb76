// The shared look of the currency and stamina widgets: an icon glyph in a colour, then an
// amount, on a strip of panel colour.
#pragma once

#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiDrawList.hpp"

#include <string>

namespace qelmo {

class GameObject;
class UIControls;
class UiImage;
class UiText;

struct UIAmountWidget {
    GameObject* object = nullptr;
    UiImage* icon = nullptr;  ///< behind the glyph; takes the definition's image when it has one
    UiText* amount = nullptr; ///< "<name>.amount"

    static UIAmountWidget Build(GameObject& parent, const std::string& name,
                                const RectLayout& layout, const UIControls& controls,
                                const char* glyph, const UiColor& color);
};

} // namespace qelmo
