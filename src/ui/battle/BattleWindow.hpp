// The frame the win, lose and pause screens share: a layer that dims the fight and catches
// every press, with a window centred on it and the window's title. The window is a column:
// the contents go below the title, top to bottom, each as wide as the window inside the
// theme's padding (UIControls::Across). On a phone held upright it spans the screen's width.
#pragma once

#include <string>

namespace qelmo {

class GameObject;
class UIControls;

struct BattleWindow {
    GameObject* layer = nullptr;  ///< the whole screen, switched off until shown
    GameObject* window = nullptr; ///< where the contents go

    /// Builds it under `parent`, named `name` ("win": "win.window", "win.title"), tall
    /// enough for `contentHeight` below the title (the contents and the gaps between them),
    /// or `portraitContentHeight` while the canvas is taller than wide.
    static BattleWindow Create(const UIControls& controls, GameObject& parent,
                               const std::string& name, const char* titleKey, float contentHeight,
                               float portraitContentHeight);
};

} // namespace qelmo
