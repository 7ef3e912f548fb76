/*
 * Keeps an edited UTF-8 string in step with a byte caret and a count of code points. New text goes
 * in through Insert, which SetText and SetValidation also end up in, so decoding, filtering and
 * the limit are applied in one place, one character at a time. Edits work on whole sequences and
 * adjust the count alongside the text, since it is not recomputed from the string.
 */
#include "engine/ui/TextEditBuffer.hpp"

#include "engine/ui/Utf8.hpp"

#include <limits>

namespace qelmo {
namespace {

// C0 controls, DEL and the C1 controls (U+0080..U+009F, encoded C2 80..C2 9F).
bool IsControl(std::string_view character) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and so less than
    // 0x20.
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    return character.size() == 2 && lead == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

} // namespace

void TextEditBuffer::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    if (characterLimit_ > 0 && characterCount_ > static_cast<std::size_t>(characterLimit_)) {
        // With a limit of 3, "añbc" (5 bytes) is cut at byte 4 to "añb", and a caret at 5 is
        // pulled back to 4.
        text_.resize(Utf8::IndexOfCharacter(text_, static_cast<std::size_t>(characterLimit_)));
        characterCount_ = static_cast<std::size_t>(characterLimit_);
        caret_ = std::min(caret_, text_.size());
    }
}

void TextEditBuffer::SetText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    characterCount_ = 0;
    Insert(text);
}

void TextEditBuffer::SetValidation(Validation validation) {
    validation_ = validation;
    // The copy is needed because SetText clears text_ before it reads its argument.
    SetText(std::string(text_));
}

bool TextEditBuffer::Accepts(std::string_view character) const {
    if (IsControl(character)) {
        return false;
    }
    if (validation_ == Validation::None) {
        return true;
    }
    if (character.size() != 1) {
        return false; // every validation keeps to plain ASCII
    }
    const char c = character[0];
    const bool digit = c >= '0' && c <= '9';
    switch (validation_) {
    case Validation::Integer:
    case Validation::Decimal:
        if (digit) {
            return true;
        }
        if (c == '-') {
            return caret_ == 0 && (text_.empty() || text_[0] != '-');
        }
        return validation_ == Validation::Decimal && c == '.' &&
               text_.find('.') == std::string::npos;
    case Validation::Alphanumeric:
        return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case Validation::None:
        break;
    }
    return true;
}

std::size_t TextEditBuffer::RoomLeft() const {
    if (characterLimit_ <= 0) {
        return std::numeric_limits<std::size_t>::max();
    }
    const auto limit = static_cast<std::size_t>(characterLimit_);
    // Compared first because the unsigned subtraction would wrap if the count were above the
    // limit.
    return characterCount_ >= limit ? 0 : limit - characterCount_;
}

bool TextEditBuffer::Insert(std::string_view typed) {
    bool changed = false;
    // Room is asked for again at each step, as only accepted characters use it up: with a limit of
    // 2, "a\tbc" gives "ab".
    for (std::size_t index = 0; index < typed.size() && RoomLeft() > 0;) {
        const std::size_t length = Utf8::SequenceLength(typed, index);
        if (length == 0) {
            ++index; // not valid UTF-8: dropped
            continue;
        }
        const std::string_view character = typed.substr(index, length);
        index += length;
        if (!Accepts(character)) {
            continue;
        }
        text_.insert(caret_, character);
        caret_ += length;
        ++characterCount_;
        changed = true;
    }
    return changed;
}

bool TextEditBuffer::Backspace() {
    if (caret_ == 0) {
        return false;
    }
    const std::size_t start = Utf8::Previous(text_, caret_);
    // Erases one to several bytes but takes one off the count: behind "é" the caret goes back by
    // 2.
    text_.erase(start, caret_ - start);
    caret_ = start;
    --characterCount_;
    return true;
}

bool TextEditBuffer::Delete() {
    if (caret_ >= text_.size()) {
        return false;
    }
    text_.erase(caret_, Utf8::Next(text_, caret_) - caret_);
    --characterCount_;
    return true;
}

void TextEditBuffer::MoveLeft() {
    caret_ = Utf8::Previous(text_, caret_);
}

void TextEditBuffer::MoveRight() {
    caret_ = Utf8::Next(text_, caret_);
}

} // namespace qelmo
