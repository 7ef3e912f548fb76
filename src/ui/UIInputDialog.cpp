#include "ui/UIInputDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

UIInputDialog& UIInputDialog::Create(GameObject& parent, const UIControls& controls,
                                     const std::string& prefix) {
    const UITheme& theme = controls.Theme();
    GameObject& object = controls.Group(parent, prefix, RectLayout::Stretch()).GetGameObject();
    object.SetActive(false);
    auto& dialog = object.AddComponent<UIInputDialog>();
    // The input sits between the message and the buttons.
    UiInputField* input = nullptr;
    dialog.BuildLayout(
        object, controls, prefix, theme.inputHeight + theme.spacing, [&](GameObject& window) {
            input = &controls.Input(window, prefix + ".text", UIControls::Across(theme.inputHeight),
                                    dialog.defaultPlaceHolder);
        });
    dialog.inputContent = Ref<UiInputField>(input);
    dialog.inputPlaceHolderText = Ref<UiText>(input->Placeholder());
    dialog.hideAtStartup = true;
    object.SetActive(true);
    return dialog;
}

std::string UIInputDialog::InputContent() const {
    return inputContent ? inputContent->Text() : std::string();
}

void UIInputDialog::SetInputContent(const std::string& text) {
    if (UiInputField* input = inputContent.Get()) {
        input->SetText(text);
    }
}

void UIInputDialog::SetInputPlaceHolder(const std::string& text) {
    if (UiText* placeholder = inputPlaceHolderText.Get()) {
        placeholder->SetText(text);
    }
}

int UIInputDialog::InputCharacterLimit() const {
    return inputContent ? inputContent->CharacterLimit() : 0;
}

void UIInputDialog::SetInputCharacterLimit(int limit) {
    if (UiInputField* input = inputContent.Get()) {
        input->SetCharacterLimit(limit);
    }
}

UiInputField::CharacterValidation UIInputDialog::InputCharacterValidation() const {
    return inputContent ? inputContent->GetCharacterValidation()
                        : UiInputField::CharacterValidation{};
}

void UIInputDialog::SetInputCharacterValidation(UiInputField::CharacterValidation validation) {
    if (UiInputField* input = inputContent.Get()) {
        input->SetCharacterValidation(validation);
    }
}

UiInputField::ContentType UIInputDialog::InputContentType() const {
    return inputContent ? inputContent->GetContentType() : UiInputField::ContentType{};
}

void UIInputDialog::SetInputContentType(UiInputField::ContentType type) {
    if (UiInputField* input = inputContent.Get()) {
        input->SetContentType(type);
    }
}

// Leaves the typed text alone; Hide clears that.
void UIInputDialog::SetInputPropertiesToDefault() {
    SetInputPlaceHolder(defaultPlaceHolder);
    SetInputCharacterLimit(defaultCharacterLimit);
    SetInputCharacterValidation(defaultCharacterValidation);
    SetInputContentType(defaultContentType);
}

void UIInputDialog::Hide() {
    // The base hides first and the text goes after it, so code that runs during the base's Hide
    // can still read the input.
    UIMessageDialog::Hide();
    SetInputContent("");
}

} // namespace qelmo
