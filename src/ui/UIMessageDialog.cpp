/*
 * Builds the message dialog and runs the callback behind whichever button is pressed. Create makes
 * the object switched off, has BuildLayout fill it and then switches it on; derived dialogs can
 * call BuildLayout themselves to add contents of their own. Show with data stores texts and
 * callbacks, then goes through the plain Show, which decides from the callbacks which buttons
 * appear. Callbacks therefore have to be in place before Show, since assigning one later does not
 * bring up its button.
 */
#include "ui/UIMessageDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "platform/Log.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

UIMessageDialog& UIMessageDialog::Create(GameObject& parent, const UIControls& controls,
                                         const std::string& prefix) {
    // Built switched off, so that start-up runs once every part is in place.
    GameObject& object = controls.Group(parent, prefix, RectLayout::Stretch()).GetGameObject();
    object.SetActive(false);
    auto& dialog = object.AddComponent<UIMessageDialog>();
    // No extra height and an empty function: the standard dialog has nothing between message and
    // buttons.
    dialog.BuildLayout(object, controls, prefix, 0.0f, {});
    dialog.hideAtStartup = true;
    object.SetActive(true);
    return dialog;
}

GameObject& UIMessageDialog::BuildLayout(GameObject& object, const UIControls& controls,
                                         const std::string& prefix, float extraHeight,
                                         const std::function<void(GameObject&)>& aboveButtons) {
    const UITheme& theme = controls.Theme();
    // The overlay catches presses, so nothing behind an open dialog can be used.
    object.AddComponent<UiImage>(theme.overlay);
    const glm::vec2 size = theme.dialogSize + glm::vec2(0.0f, extraHeight);
    // A phone held upright wraps the message into more lines and the buttons into two rows.
    const float portraitHeight =
        1.5f * theme.dialogSize.y + extraHeight + theme.dialogButtonSize.y + theme.spacing;
    // For a dialog height of 300, buttons 50 high and a spacing of 10, the upright window is 450 +
    // 50 + 10 = 510 high, plus extraHeight.
    GameObject& window =
        controls.Window(object, prefix + ".window", size, portraitHeight, theme.panel)
            .GetGameObject();
    UiText& title =
        controls.Label(window, prefix + ".title", UIControls::Across(theme.titleSize * 1.4f), "",
                       theme.titleSize, UiTextAlignment::Center);
    UiText& content = controls.Label(window, prefix + ".content", RectLayout::Stretch(), "",
                                     theme.bodySize, UiTextAlignment::Center);
    // Starts a short message right under the title instead of halfway down its area.
    content.SetVerticalAlignment(UiVerticalAlignment::Top);
    textTitle = Ref<UiText>(&title);
    titleContent = Ref<UiText>(&content);
    // Called between making the message and the button row, because the column's order follows the
    // order of creation. The function can already use the title and content references, but the
    // button references are set only afterwards.
    if (aboveButtons) {
        aboveButtons(window);
    }

    UiBoxLayout& buttons =
        controls.Row(window, prefix + ".buttons", UIControls::Across(theme.dialogButtonSize.y));
    buttons.SetMainAlign(UiBoxLayout::Align::Center);
    // The row starts one button high; wrapping moves buttons that do not fit to a second line, and
    // fitting to content lets the row grow to hold it.
    buttons.SetWrap(true);
    buttons.SetFitContent(true);
    GameObject& row = buttons.GetGameObject();
    const RectLayout buttonAt = UIControls::Sized(theme.dialogButtonSize);
    UiButton& cancel = controls.TextButton(row, prefix + ".cancel", buttonAt, ScreenText::CANCEL,
                                           UIControls::ButtonStyle::Secondary);
    UiButton& no = controls.TextButton(row, prefix + ".no", buttonAt, ScreenText::NO,
                                       UIControls::ButtonStyle::Secondary);
    UiButton& yes = controls.TextButton(row, prefix + ".ok", buttonAt, ScreenText::OK);
    // The listeners hold a Ref instead of the bare pointer, so a press that arrives after the
    // dialog is destroyed does nothing.
    Ref<UIMessageDialog> self(this);
    yes.OnClick().AddListener([self] {
        if (UIMessageDialog* dialog = self.Get()) {
            dialog->OnClickYes();
        }
    });
    no.OnClick().AddListener([self] {
        if (UIMessageDialog* dialog = self.Get()) {
            dialog->OnClickNo();
        }
    });
    cancel.OnClick().AddListener([self] {
        if (UIMessageDialog* dialog = self.Get()) {
            dialog->OnClickCancel();
        }
    });
    buttonYes = Ref<UiButton>(&yes);
    buttonNo = Ref<UiButton>(&no);
    buttonCancel = Ref<UiButton>(&cancel);
    return window;
}

// Only warns about absent text controls. The dialog keeps working without them, as the getters
// return an empty string and the setters skip the write.
void UIMessageDialog::Awake() {
    UIBase::Awake();
    const std::string& name = GetGameObject().Name();
    if (!textTitle) {
        Log::Warning("`Text Title` for " + name + " has not been set");
    }
    if (!titleContent) {
        Log::Warning("`Text Content` for " + name + " has not been set");
    }
}

std::string UIMessageDialog::Title() const {
    return textTitle ? textTitle->Text() : std::string();
}

void UIMessageDialog::SetTitle(const std::string& title) {
    if (UiText* text = textTitle.Get()) {
        text->SetText(title);
    }
}

std::string UIMessageDialog::Content() const {
    return titleContent ? titleContent->Text() : std::string();
}

void UIMessageDialog::SetContent(const std::string& content) {
    if (UiText* text = titleContent.Get()) {
        text->SetText(content);
    }
}

void UIMessageDialog::SetData(const Data& data) {
    SetTitle(data.title);
    SetContent(data.content);
}

// Each runs a copy of its callback, so a callback that assigns new ones (showing another
// message) does not pull the running one from under itself.
void UIMessageDialog::OnClickYes() {
    // An unset callback tests false, so the press then just hides the dialog.
    if (Action action = actionYes) {
        action();
    }
    Hide();
}

void UIMessageDialog::OnClickNo() {
    if (Action action = actionNo) {
        action();
    }
    Hide();
}

void UIMessageDialog::OnClickCancel() {
    if (Action action = actionCancel) {
        action();
    }
    Hide();
}

// Buttons are settled before the dialog becomes visible, from the callbacks held at this moment.
void UIMessageDialog::Show() {
    PlaceButtons();
    UIBase::Show();
}

// Overwrites all three callbacks, even with empty ones, so none is left over from an earlier
// message. Data with only actionYes shows a single button.
void UIMessageDialog::Show(const Data& data) {
    SetData(data);
    actionYes = data.actionYes;
    actionNo = data.actionNo;
    actionCancel = data.actionCancel;
    Show();
}

// Leaves texts and callbacks as they are, so a plain Show afterwards presents the same message
// with the same buttons.
void UIMessageDialog::Hide() {
    UIBase::Hide();
}

// Offers yes always and the others only with something to do; the row centres what it shows.
void UIMessageDialog::PlaceButtons() {
    // Tolerates a dialog without one of the buttons: an unset Ref is skipped.
    const auto offer = [](const Ref<UiButton>& button, bool wanted) {
        if (UiButton* control = button.Get()) {
            control->GetGameObject().SetActive(wanted);
        }
    };
    offer(buttonCancel, static_cast<bool>(actionCancel));
    offer(buttonNo, static_cast<bool>(actionNo));
    offer(buttonYes, true);
}

} // namespace qelmo
