#include "engine/ui/TextEditBuffer.hpp"

#include "engine/ui/Utf8.hpp"

#include <limits>

namespace qelmo {
namespace {

// C0 controls, DEL and the C1 controls (U+0080..U+009F, encoded C2 80..C2 9F).
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    return character.size() == 2 && lead == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

// The characters of `text` that belong in a single line, at most `maxCharacters` of them.
std::string CleanLine(std::string_view text, std::size_t maxCharacters, std::size_t& count) {
    std::string kept;
    count = 0;
    for (std::size_t index = 0; index < text.size() && count < maxCharacters;) {
        const std::size_t length = Utf8::SequenceLength(text, index);
        if (length == 0) {
            ++index;
            continue;
        }
        const std::string_view character = text.substr(index, length);
        index += length;
        if (IsControl(character)) {
            continue;
        }
        kept.append(character);
        ++count;
    }
    return kept;
}

} // namespace

void TextEditBuffer::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    if (characterLimit_ > 0 && characterCount_ > static_cast<std::size_t>(characterLimit_)) {
        text_.resize(Utf8::IndexOfCharacter(text_, static_cast<std::size_t>(characterLimit_)));
        characterCount_ = static_cast<std::size_t>(characterLimit_);
        caret_ = std::min(caret_, text_.size());
    }
}

void TextEditBuffer::SetText(std::string_view text) {
    const std::size_t limit = characterLimit_ > 0 ? static_cast<std::size_t>(characterLimit_)
                                                  : std::numeric_limits<std::size_t>::max();
    text_ = CleanLine(text, limit, characterCount_);
    caret_ = text_.size();
}

std::size_t TextEditBuffer::RoomLeft() const {
    if (characterLimit_ <= 0) {
        return std::numeric_limits<std::size_t>::max();
    }
    const auto limit = static_cast<std::size_t>(characterLimit_);
    return characterCount_ >= limit ? 0 : limit - characterCount_;
}

bool TextEditBuffer::Insert(std::string_view typed) {
    std::size_t added = 0;
    const std::string kept = CleanLine(typed, RoomLeft(), added);
    if (kept.empty()) {
        return false;
    }
    text_.insert(caret_, kept);
    caret_ += kept.size();
    characterCount_ += added;
    return true;
}

bool TextEditBuffer::Backspace() {
    if (caret_ == 0) {
        return false;
    }
    const std::size_t start = Utf8::Previous(text_, caret_);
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
