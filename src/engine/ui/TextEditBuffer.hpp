// The editing state of a single-line text input: the text, a caret between characters and an
// optional limit on the number of characters. It takes typed text as the platform delivers it
// (UTF-8 after the keyboard layout and any input method), so it never deals with key codes.
// Characters are Unicode code points: a limit of 3 holds three letters of any script, and no
// edit ever cuts a multi-byte letter. Line breaks, tabs and other control characters are not
// part of a single-line text and are dropped, as are bytes that are not valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qelmo {

class TextEditBuffer {
public:
    /// Which characters may be typed. The number kinds take digits and a leading minus (and,
    /// for Decimal, one point); Alphanumeric takes ASCII letters and digits.
    enum class Validation { None, Integer, Decimal, Alphanumeric };

    const std::string& Text() const { return text_; }
    /// Byte index of the caret in Text(); always at a character boundary.
    std::size_t Caret() const { return caret_; }
    std::size_t CharacterCount() const { return characterCount_; }

    /// 0 (or less) means no limit.
    int CharacterLimit() const { return characterLimit_; }
    /// A lower limit cuts the text already there down to it.
    void SetCharacterLimit(int limit);

    Validation GetValidation() const { return validation_; }
    /// Also filters the text already there.
    void SetValidation(Validation validation);

    /// Replaces the text (cleaned, validated and cut to the limit); the caret goes to the end.
    void SetText(std::string_view text);

    /// Inserts typed text at the caret, as much of it as the limit leaves room for. Returns
    /// whether the text changed.
    bool Insert(std::string_view typed);
    /// Removes the character before (Backspace) or after (Delete) the caret.
    bool Backspace();
    bool Delete();

    void MoveLeft();
    void MoveRight();
    void MoveHome() { caret_ = 0; }
    void MoveEnd() { caret_ = text_.size(); }

private:
    std::size_t RoomLeft() const;
    /// Whether `character` may go in at the caret.
    bool Accepts(std::string_view character) const;

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t characterCount_ = 0;
    int characterLimit_ = 0;
    Validation validation_ = Validation::None;
};

} // namespace qelmo
