// The shared yes/no/cancel dialog: a title, a message and up to three buttons. A button runs
// its callback while the dialog and its contents are still intact, then hides the dialog.
// The yes button is always offered; no and cancel only when they have a callback. Create
// builds the standard look (a dimmed screen behind a centred window).
#pragma once

#include "engine/core/Ref.hpp"
#include "shell/IMessageDialog.hpp"
#include "ui/UIBase.hpp"

#include <functional>
#include <string>

namespace qelmo {

class GameObject;
class UIControls;
class UiButton;
class UiText;

class UIMessageDialog : public UIBase, public virtual IMessageDialog {
public:
    using Data = IMessageDialog::Data;

    Ref<UiText> textTitle;
    Ref<UiText> titleContent;
    Ref<UiButton> buttonYes;
    Ref<UiButton> buttonNo;
    Ref<UiButton> buttonCancel;
    Action actionYes;
    Action actionNo;
    Action actionCancel;

    /// Builds a hidden dialog under `parent`; its controls are named "<prefix>.title",
    /// "<prefix>.content", "<prefix>.ok", "<prefix>.no" and "<prefix>.cancel".
    static UIMessageDialog& Create(GameObject& parent, const UIControls& controls,
                                   const std::string& prefix = "dialog");

    /// The title text; empty without a title control, and writing is then ignored.
    std::string Title() const;
    void SetTitle(const std::string& title);
    std::string Content() const;
    void SetContent(const std::string& content);

    /// Title and content only; the callbacks are assigned by whoever shows the dialog.
    void SetData(const Data& data);

    void OnClickYes();
    void OnClickNo();
    void OnClickCancel();

    using UIBase::Show;
    void Show() override;
    void Show(const Data& data) override;
    void Hide() override;
    bool IsVisible() const override { return UIBase::IsVisible(); }

protected:
    void Awake() override;
    /// Builds the window and its controls into `object` (used by Create and by derived
    /// dialogs), `extraHeight` taller for what `aboveButtons` adds to the window's column
    /// between the message and the buttons; returns the window.
    GameObject& BuildLayout(GameObject& object, const UIControls& controls,
                            const std::string& prefix, float extraHeight,
                            const std::function<void(GameObject&)>& aboveButtons);

private:
    void PlaceButtons();
};

} // namespace qelmo
