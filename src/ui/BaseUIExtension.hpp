// Another way for a panel to show and hide itself (an animation, a fade): when a panel's own
// object holds one, the panel's Show, Hide and IsVisible are handed to it.
#pragma once

#include "engine/core/Component.hpp"

namespace qelmo {

class UIBase;

class BaseUIExtension : public Component {
public:
    /// The panel that hands its work here; set by the panel when it finds its extension.
    UIBase* ui = nullptr;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
};

} // namespace qelmo
