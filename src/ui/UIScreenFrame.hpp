// The frame every management screen is built in: a full-width window under the top bar with
// the screen's title and a close button, and the two card grids the item screens lay out
// (a scrolling grid of item cards with its list). Only layout: the screens own the logic.
#pragma once

#include "engine/ui/RectLayout.hpp"

#include <string>

namespace qelmo {

class GameObject;
class UIBase;
class UIControls;
class UIItem;
class UIItemList;

struct UIScreenFrame {
    GameObject* object = nullptr; ///< the screen's object (built switched off)
    GameObject* body = nullptr;   ///< where the screen's own controls go, under the title row

    /// Builds the frame of screen `name` ("<name>.title", "<name>.close") under `parent`,
    /// titled with the text under `titleKey`;
    /// the close button hides `panel` once the screen adds it (see BindClose).
    static UIScreenFrame Build(GameObject& parent, const std::string& name, const char* titleKey,
                               const UIControls& controls);
    /// Makes "<name>.close" hide the panel.
    void BindClose(const std::string& name, UIBase& panel) const;

    /// A scrolling grid of cards in `layout` with its list, in as many columns as its width
    /// holds; cards are named "<name>.<item id>".
    static UIItemList& CardGrid(GameObject& parent, const std::string& name,
                                const RectLayout& layout, const UIControls& controls);
    /// One item card (the list card's look) in `layout`, named `name`.
    static UIItem& Card(GameObject& parent, const std::string& name, const RectLayout& layout,
                        const UIControls& controls);
};

} // namespace qelmo
