// The frame the win, lose and pause screens share: a layer that dims the fight and catches
// every press, with a window centred on it and the window's title. The window's contents
// are laid out from its top-left corner, inside the theme's padding.
#pragma once

#include <string>

namespace qelmo {

class GameObject;
class UIControls;

struct BattleWindow {
    GameObject* layer = nullptr;  ///< the whole screen, switched off until shown
    GameObject* window = nullptr; ///< where the contents go
    float innerWidth = 0;         ///< the window's width inside the padding
    float top = 0;                ///< the first free line below the title
    float bottom = 0;             ///< the last line the contents may use

    /// Builds it under `parent`, named `name` ("win": "win.window", "win.title"), tall
    /// enough for `contentHeight` below the title.
    static BattleWindow Create(const UIControls& controls, GameObject& parent,
                               const std::string& name, const char* titleKey, float contentHeight);
};

} // namespace qelmo
