// What the game instance needs of the shared yes/no/cancel dialog. The screens supply the
// panel; the game instance only shows, hides and asks whether it is on screen, so it does
// not depend on the screen layer.
#pragma once

#include <functional>
#include <string>

namespace qelmo {

class IMessageDialog {
public:
    using Action = std::function<void()>;

    /// A message waiting to be shown; any action may be empty.
    struct Data {
        std::string title;
        std::string content;
        Action actionYes;
        Action actionNo;
        Action actionCancel;
    };

    virtual ~IMessageDialog() = default;

    virtual bool IsVisible() const = 0;
    /// Sets title and content, assigns the three actions (each may be empty) and shows the
    /// panel. A button runs its action while the panel is still shown, then hides it.
    virtual void Show(const Data& data) = 0;
    virtual void Hide() = 0;
};

} // namespace qelmo
