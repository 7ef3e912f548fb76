// A single-line text input. A tap focuses it (one input in the world has focus at a time; a
// press anywhere else ends the edit); while focused it takes the text typed each frame, as the
// platform delivers it after the keyboard layout and any input method, plus the editing keys
// (Backspace, Delete, Left, Right, Home, End, the first four repeating while held; Enter
// submits, Escape ends the edit). The text is
// held in a TextEditBuffer, so the character limit counts letters and never cuts one, and a
// validation can keep it to numbers or letters. It shows
// the text (or one "*" per letter for passwords) with a caret through its text control, and its
// place-holder text exactly while the text is empty.
#pragma once

#include "engine/input/Input.hpp"
#include "engine/ui/TextEditBuffer.hpp"
#include "engine/ui/UiEvent.hpp"
#include "engine/ui/UiSelectable.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace qelmo {

class UiText;

class UiInputField : public UiSelectable {
public:
    enum class ContentType { Standard, Password };

    /// A held Backspace, Delete, Left or Right repeats after this long (seconds, unscaled)...
    static constexpr double kKeyRepeatDelay = 0.45;
    /// ...and then this often.
    static constexpr double kKeyRepeatInterval = 0.04;

    UiInputField(UiText* textComponent = nullptr, UiText* placeholder = nullptr);

    const std::string& Text() const { return buffer_.Text(); }
    /// Replaces the text (cut to the limit); raises OnValueChanged when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    /// 0 means no limit; a lower limit cuts the current text.
    int CharacterLimit() const { return buffer_.CharacterLimit(); }
    void SetCharacterLimit(int limit);
    using CharacterValidation = TextEditBuffer::Validation;
    CharacterValidation GetCharacterValidation() const { return buffer_.GetValidation(); }
    /// Also filters the current text.
    void SetCharacterValidation(CharacterValidation validation);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);

    UiText* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(UiText* text);
    UiText* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(UiText* placeholder);

    bool IsFocused() const;
    /// Takes focus (when usable), so typed text comes here.
    void Focus();
    /// Gives focus up and raises OnEndEdit; nothing when not focused.
    void Deactivate();

    /// What the platform's typed text and editing keys do; also how tests type.
    void ReceiveText(std::string_view typed);
    void ReceiveKey(Key key);

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    /// Focus ended (Enter, Escape, a press elsewhere, or the input switched off).
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }
    /// Enter was pressed.
    UiEvent<const std::string&>& OnSubmit() { return onSubmit_; }

    void OnPointerClick(const UiPointerEvent& event) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class UiEventSystem;
    void FocusLost();
    void RepeatHeldKey(const Input& input, double now);
    void Changed(const std::string& before, bool notify);
    void RefreshDisplay();

    TextEditBuffer buffer_;
    ContentType contentType_ = ContentType::Standard;
    Ref<UiText> textComponent_;
    Ref<UiText> placeholder_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
    UiEvent<const std::string&> onSubmit_;
    std::optional<Key> repeatKey_;
    double nextRepeat_ = 0.0;
};

} // namespace qelmo
