/*
 * Shows a message with a title, a text and up to three buttons over an overlay. BuildLayout makes
 * the controls and connects the buttons; Show with data stores the texts and callbacks, and
 * PlaceButtons then picks and centres the buttons to offer. A click runs its callback, if there is
 * one, and then hides the dialog. The callbacks stay stored after that, so the plain Show offers
 * the same choices again.
 */
#include "ui/UIMessageDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "platform/Log.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"

#include <vector>

namespace qelmo {

UIMessageDialog& UIMessageDialog::Create(GameObject& parent, const UIControls& controls,
                                         const std::string& prefix) {
    // Built switched off, so that start-up runs once every part is in place.
    GameObject& object = controls.Group(parent, prefix, RectLayout::Stretch()).GetGameObject();
    object.SetActive(false);
    auto& dialog = object.AddComponent<UIMessageDialog>();
    dialog.BuildLayout(object, controls, prefix, 0.0f);
    dialog.hideAtStartup = true;
    object.SetActive(true);
    return dialog;
}

// Adds the parts to an object the caller has made and returns the window, so the caller can put
// more controls into it; extraHeight makes room for them.
GameObject& UIMessageDialog::BuildLayout(GameObject& object, const UIControls& controls,
                                         const std::string& prefix, float extraHeight) {
    const UITheme& theme = controls.Theme();
    buttonSpacing_ = theme.spacing;
    // The overlay catches presses, so nothing behind an open dialog can be used.
    object.AddComponent<UiImage>(theme.overlay);
    const glm::vec2 size = theme.dialogSize + glm::vec2(0.0f, extraHeight);
    GameObject& window =
        controls.Panel(object, prefix + ".window", UIControls::Centered(size), theme.panel)
            .GetGameObject();
    const float inner = size.x - 2.0f * theme.padding;
    UiText& title = controls.Label(
        window, prefix + ".title",
        UIControls::TopLeft({theme.padding, theme.padding}, {inner, theme.titleSize * 1.4f}), "",
        theme.titleSize, UiTextAlignment::Center);
    const float contentTop = theme.padding + theme.titleSize * 1.4f + theme.spacing;
    // Measured from the theme's height and not from the enlarged window, so the extra height stays
    // free between the text and the buttons. With a dialog height of 400, a contentTop of 90,
    // buttons 60 high and a padding of 20, the text gets 400 - 90 - 60 - 40 = 210.
    const float contentHeight =
        theme.dialogSize.y - contentTop - theme.dialogButtonSize.y - 2.0f * theme.padding;
    UiText& content =
        controls.Label(window, prefix + ".content",
                       UIControls::TopLeft({theme.padding, contentTop}, {inner, contentHeight}), "",
                       theme.bodySize, UiTextAlignment::Center);
    content.SetVerticalAlignment(UiVerticalAlignment::Top);
    textTitle = Ref<UiText>(&title);
    titleContent = Ref<UiText>(&content);

    // All three buttons start at the same place, bottom centre. PlaceButtons spreads the offered
    // ones before the dialog shows.
    const RectLayout buttonAt = RectLayout::Fixed({0.5f, 1.0f}, {0.5f, 1.0f},
                                                  {0.0f, -theme.padding}, theme.dialogButtonSize);
    UiButton& yes = controls.TextButton(window, prefix + ".ok", buttonAt, ScreenText::OK);
    UiButton& no = controls.TextButton(window, prefix + ".no", buttonAt, ScreenText::NO,
                                       UIControls::ButtonStyle::Secondary);
    UiButton& cancel = controls.TextButton(window, prefix + ".cancel", buttonAt, ScreenText::CANCEL,
                                           UIControls::ButtonStyle::Secondary);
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

// A missing label only leads to a warning, since the getters and setters below check their
// references and do without it.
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

// Changes the texts only; the callbacks are taken over by Show with data.
void UIMessageDialog::SetData(const Data& data) {
    SetTitle(data.title);
    SetContent(data.content);
}

// Each runs a copy of its callback, so a callback that assigns new ones (showing another
// message) does not pull the running one from under itself.
void UIMessageDialog::OnClickYes() {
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

// The buttons are placed first, so the dialog appears with the right ones already in position.
void UIMessageDialog::Show() {
    PlaceButtons();
    UIBase::Show();
}

void UIMessageDialog::Show(const Data& data) {
    SetData(data);
    // All three are overwritten, also with empty callbacks, so no choice of the previous message
    // lingers. This must come before Show, which reads them to decide on the buttons.
    actionYes = data.actionYes;
    actionNo = data.actionNo;
    actionCancel = data.actionCancel;
    Show();
}

void UIMessageDialog::Hide() {
    UIBase::Hide();
}

// Offers yes always and the others only with something to do, side by side in the middle.
void UIMessageDialog::PlaceButtons() {
    std::vector<UiButton*> shown;
    const auto offer = [&shown](const Ref<UiButton>& button, bool wanted) {
        if (UiButton* control = button.Get()) {
            control->GetGameObject().SetActive(wanted);
            if (wanted) {
                shown.push_back(control);
            }
        }
    };
    // The order of these calls is the order on screen from left to right: cancel, no, yes.
    offer(buttonCancel, static_cast<bool>(actionCancel));
    offer(buttonNo, static_cast<bool>(actionNo));
    offer(buttonYes, true);
    float total = 0.0f;
    const float gap = buttonSpacing_;
    for (UiButton* button : shown) {
        total += button->GetGameObject().GetComponent<RectTransform>()->Layout().sizeDelta.x;
    }
    // If no button is there, the count is 0 and taking 1 from it would wrap around to a huge
    // unsigned number, hence the check.
    total += gap * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
    // Positions count from the window's middle. Two buttons 200 wide with a gap of 20 take 420, so
    // x starts at -210 and the centres land at -110 and 110; a single button lands at 0.
    float x = -total * 0.5f;
    for (UiButton* button : shown) {
        RectTransform& rect = *button->GetGameObject().GetComponent<RectTransform>();
        const float width = rect.Layout().sizeDelta.x;
        rect.Layout().anchoredPosition.x = x + width * 0.5f;
        x += width + gap;
    }
}

} // namespace qelmo
