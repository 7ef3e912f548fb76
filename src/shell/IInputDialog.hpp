// What the game instance needs of the shared text-input dialog: a message dialog with one
// text input whose settings can be reset and whose typed text the yes-action reads. The
// message part is a virtual base, so an input panel built on a message panel has it once.
#pragma once

#include "shell/IMessageDialog.hpp"

#include <string>

namespace qelmo {

class IInputDialog : public virtual IMessageDialog {
public:
    /// Puts the place-holder, character limit and input kinds back to the panel's defaults.
    virtual void SetInputPropertiesToDefault() = 0;
    virtual void SetInputPlaceHolder(const std::string& text) = 0;
    /// The most characters the input takes (0: no limit).
    virtual void SetInputCharacterLimit(int limit) = 0;
    /// The typed text; read it in the yes-action, before the panel hides and clears it.
    virtual std::string InputContent() const = 0;
};

} // namespace qelmo
