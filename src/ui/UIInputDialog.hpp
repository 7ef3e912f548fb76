// The shared text-input dialog: a message dialog with one text input. Hiding it empties the
// input, after the button's callback has run, so a yes-callback reads what was typed. The
// input's settings go back to the dialog's defaults each time the game instance opens it.
#pragma once

#include "engine/ui/UiInputField.hpp"
#include "shell/IInputDialog.hpp"
#include "ui/UIMessageDialog.hpp"

namespace qelmo {

class UIInputDialog : public UIMessageDialog, public IInputDialog {
public:
    Ref<UiInputField> inputContent;
    Ref<UiText> inputPlaceHolderText;
    std::string defaultPlaceHolder = "Enter text...";
    /// 0: no limit.
    int defaultCharacterLimit = 0;
    UiInputField::CharacterValidation defaultCharacterValidation{};
    UiInputField::ContentType defaultContentType{};

    /// Builds a hidden dialog under `parent`: the message dialog's controls under `prefix`
    /// and the input "<prefix>.text".
    static UIInputDialog& Create(GameObject& parent, const UIControls& controls,
                                 const std::string& prefix = "input");

    // Pass-throughs to the input control: reads give "" or 0 and writes are ignored when the
    // control is missing.
    std::string InputContent() const override;
    void SetInputContent(const std::string& text);
    UiText* InputPlaceHolder() const { return inputPlaceHolderText.Get(); }
    void SetInputPlaceHolder(const std::string& text) override;
    int InputCharacterLimit() const;
    void SetInputCharacterLimit(int limit) override;
    UiInputField::CharacterValidation InputCharacterValidation() const;
    void SetInputCharacterValidation(UiInputField::CharacterValidation validation);
    UiInputField::ContentType InputContentType() const;
    void SetInputContentType(UiInputField::ContentType type);

    void SetInputPropertiesToDefault() override;

    using UIMessageDialog::Show;
    void Hide() override;
};

} // namespace qelmo
