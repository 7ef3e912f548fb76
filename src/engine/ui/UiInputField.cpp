/*
 * Every edit, whether from code, typed text or a key, follows one path: copy the old text, change
 * the buffer, then let Changed redraw and perhaps notify. Focus itself is not stored here but
 * asked of the world's UiEventSystem, which calls FocusLost when this input loses it. Update feeds
 * in the frame's text and keys while focused, and both receivers ignore input without focus.
 */
#include "engine/ui/UiInputField.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/Utf8.hpp"

namespace qelmo {

UiInputField::UiInputField(UiText* textComponent, UiText* placeholder)
    : textComponent_(textComponent), placeholder_(placeholder) {}

void UiInputField::Awake() {
    UiSelectable::Awake();
    RefreshDisplay();
}

void UiInputField::SetText(std::string_view text) {
    // A copy, because the buffer's own text is about to change and Changed compares the two.
    const std::string before = buffer_.Text();
    buffer_.SetText(text);
    Changed(before, true);
}

void UiInputField::SetTextWithoutNotify(std::string_view text) {
    const std::string before = buffer_.Text();
    buffer_.SetText(text);
    Changed(before, false);
}

void UiInputField::SetCharacterLimit(int limit) {
    const std::string before = buffer_.Text();
    buffer_.SetCharacterLimit(limit);
    Changed(before, true);
}

void UiInputField::SetCharacterValidation(CharacterValidation validation) {
    const std::string before = buffer_.Text();
    buffer_.SetValidation(validation);
    Changed(before, true);
}

void UiInputField::SetContentType(ContentType type) {
    contentType_ = type;
    RefreshDisplay();
}

void UiInputField::SetTextComponent(UiText* text) {
    textComponent_ = Ref<UiText>(text);
    RefreshDisplay();
}

void UiInputField::SetPlaceholder(UiText* placeholder) {
    placeholder_ = Ref<UiText>(placeholder);
    RefreshDisplay();
}

bool UiInputField::IsFocused() const {
    return GetWorld().GetSystem<UiEventSystem>().Focused() == this;
}

void UiInputField::Focus() {
    if (!IsInteractable() || IsFocused()) {
        return;
    }
    GetWorld().GetSystem<UiEventSystem>().SetFocus(this);
    // Editing starts at the end of the text; the refresh must come after this to show the caret
    // there.
    buffer_.MoveEnd();
    RefreshDisplay();
}

void UiInputField::Deactivate() {
    if (IsFocused()) {
        GetWorld().GetSystem<UiEventSystem>().SetFocus(nullptr);
    }
}

void UiInputField::FocusLost() {
    // The caret disappears only if focus has already moved when this runs, since RefreshDisplay
    // asks IsFocused.
    RefreshDisplay();
    onEndEdit_.Invoke(buffer_.Text());
}

void UiInputField::ReceiveText(std::string_view typed) {
    if (!IsFocused() || typed.empty()) {
        return;
    }
    const std::string before = buffer_.Text();
    buffer_.Insert(typed);
    Changed(before, true);
}

void UiInputField::ReceiveKey(Key key) {
    if (!IsFocused()) {
        return;
    }
    const std::string before = buffer_.Text();
    switch (key) {
    case Key::Backspace:
        buffer_.Backspace();
        break;
    case Key::Delete:
        buffer_.Delete();
        break;
    case Key::Left:
        buffer_.MoveLeft();
        break;
    case Key::Right:
        buffer_.MoveRight();
        break;
    case Key::Home:
        buffer_.MoveHome();
        break;
    case Key::End:
        buffer_.MoveEnd();
        break;
    case Key::Enter:
        // Submit is raised before the edit ends, so OnSubmit handlers run ahead of OnEndEdit ones.
        onSubmit_.Invoke(buffer_.Text());
        Deactivate();
        return;
    case Key::Escape:
        // The edited text stays; nothing is rolled back.
        Deactivate();
        return;
    default:
        return;
    }
    Changed(before, true);
}

void UiInputField::OnPointerClick(const UiPointerEvent& event) {
    (void)event;
    Focus();
}

void UiInputField::Update() {
    UiSelectable::Update();
    if (!IsFocused()) {
        return;
    }
    if (!IsInteractable()) {
        Deactivate(); // made unusable (or its group was) while being edited
        return;
    }
    const Input& input = GetInput();
    const double now = GetTime().UnscaledTime();
    // Text goes in before keys, so letters arriving in the same frame as Enter are part of what is
    // submitted.
    ReceiveText(input.Text());
    for (Key key : {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End,
                    Key::Enter, Key::Escape}) {
        if (input.GetKeyDown(key)) {
            ReceiveKey(key);
            if (key == Key::Backspace || key == Key::Delete || key == Key::Left ||
                key == Key::Right) {
                // The latest press takes over the repeat; pressed at 10.0 s, it first repeats at
                // 10.45.
                repeatKey_ = key;
                nextRepeat_ = now + kKeyRepeatDelay;
            }
        }
    }
    RepeatHeldKey(input, now);
}

// The input reports a key going down once however long it is held; editing keys repeat here,
// on unscaled time so a paused game still edits normally.
void UiInputField::RepeatHeldKey(const Input& input, double now) {
    if (!repeatKey_ || !input.GetKey(*repeatKey_)) {
        repeatKey_.reset();
        return;
    }
    // Catches up after a slow frame: with the next repeat due at 10.45 and now at 10.54, it fires
    // for 10.45, 10.49 and 10.53. Focus is tested each time because a handler of OnValueChanged
    // may end the edit.
    while (IsFocused() && now >= nextRepeat_) {
        ReceiveKey(*repeatKey_);
        nextRepeat_ += kKeyRepeatInterval;
    }
}

void UiInputField::OnDisable() {
    UiSelectable::OnDisable();
    Deactivate();
}

void UiInputField::Changed(const std::string& before, bool notify) {
    RefreshDisplay();
    // Caret moves and rejected letters leave the text equal, so they raise no event.
    if (notify && buffer_.Text() != before) {
        onValueChanged_.Invoke(buffer_.Text());
    }
}

void UiInputField::RefreshDisplay() {
    const bool focused = IsFocused();
    if (UiText* text = textComponent_.Get()) {
        if (contentType_ == ContentType::Password) {
            text->SetText(std::string(buffer_.CharacterCount(), '*'));
        } else {
            text->SetText(buffer_.Text());
        }
        std::optional<std::size_t> caret;
        if (focused) {
            // The caret is a byte offset, but the stars are one byte per letter: after a two-byte
            // letter, offset 2 becomes 1.
            caret = contentType_ == ContentType::Password
                        ? Utf8::Length(std::string_view(buffer_.Text()).substr(0, buffer_.Caret()))
                        : buffer_.Caret();
        }
        text->SetCaret(caret);
    }
    if (UiText* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(buffer_.Text().empty());
    }
}

} // namespace qelmo
