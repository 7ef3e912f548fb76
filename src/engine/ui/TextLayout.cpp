/*
 * Turns a string into measured lines and then into lines with positions. BreakTextLines splits at
 * "\n" and either keeps each paragraph whole or hands it to a ParagraphBreaker, which appends to
 * the shared result; LayoutText then offsets the lines by the run's alignment. All widths come
 * from the measurer, so the run's rectangle and font size must be in the same unit.
 */
#include "engine/ui/TextLayout.hpp"

#include "engine/ui/Utf8.hpp"

namespace qelmo {
namespace {

// Greedy wrapping of one paragraph (no "\n" inside) into `lines`.
class ParagraphBreaker {
public:
    ParagraphBreaker(const TextMeasurer& measurer, float fontSize, float maxWidth,
                     std::vector<TextLine>& lines)
        : measurer_(measurer), fontSize_(fontSize), maxWidth_(maxWidth), lines_(lines) {}

    // Takes the paragraph as pairs of spaces and the word after them, so that AddWord can drop the
    // spaces when the word wraps. Trailing spaces come as a pair with an empty word. An empty
    // paragraph skips the loop, and the final Flush still adds one empty line, which keeps blank
    // lines in the text.
    void Break(std::string_view paragraph) {
        std::size_t index = 0;
        while (index < paragraph.size()) {
            const std::size_t spaceEnd = paragraph.find_first_not_of(' ', index);
            const std::string_view spaces = paragraph.substr(
                index, (spaceEnd == std::string_view::npos ? paragraph.size() : spaceEnd) - index);
            index += spaces.size();
            const std::size_t wordEnd = std::min(paragraph.find(' ', index), paragraph.size());
            AddWord(spaces, paragraph.substr(index, wordEnd - index));
            index = wordEnd;
        }
        Flush();
    }

private:
    void AddWord(std::string_view spaces, std::string_view word) {
        // The joined text is measured as a whole instead of adding up widths, so the measurer sees
        // the line as it will be drawn.
        const std::string candidate = line_ + std::string(spaces) + std::string(word);
        if (Fits(candidate)) {
            line_ = candidate;
            return;
        }
        if (word.empty()) {
            return; // trailing spaces past the edge: the line ends before them
        }
        if (!line_.empty()) {
            Flush();
        }
        // The word starts a fresh line; the spaces before it are where the line wrapped.
        while (!Fits(word)) {
            const std::size_t cut = LongestFittingPrefix(word);
            if (cut == word.size()) {
                break; // one character wider than the box: it gets a line of its own
            }
            // With room for three equal characters, "abcdefgh" gives the lines "abc" and "def";
            // "gh" stays in line_, where following words can still join it.
            line_ = std::string(word.substr(0, cut));
            Flush();
            word.remove_prefix(cut);
        }
        line_ = std::string(word);
    }

    // At least one character, so that a very narrow box still makes progress.
    std::size_t LongestFittingPrefix(std::string_view word) const {
        // `cut` is the longest prefix accepted so far and `next` the one being tried, a character
        // longer. The first character is taken without measuring; without that, a box narrower
        // than it would give a cut of 0 and AddWord would loop forever.
        std::size_t cut = Utf8::Next(word, 0);
        for (std::size_t next = Utf8::Next(word, cut); cut < word.size();
             next = Utf8::Next(word, next)) {
            if (!Fits(word.substr(0, next))) {
                break;
            }
            cut = next;
        }
        return cut;
    }

    bool Fits(std::string_view text) const { return measurer_.Width(text, fontSize_) <= maxWidth_; }

    void Flush() {
        lines_.push_back({line_, measurer_.Width(line_, fontSize_)});
        line_.clear();
    }

    const TextMeasurer& measurer_;
    float fontSize_;
    float maxWidth_;
    std::vector<TextLine>& lines_;
    std::string line_;
};

} // namespace

std::vector<TextLine> BreakTextLines(const TextMeasurer& measurer, std::string_view text,
                                     float fontSize, float maxWidth, bool wrap) {
    std::vector<TextLine> lines;
    if (text.empty()) {
        // Empty text has no lines at all, whereas "a\n" has two, the second one empty.
        return lines;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        if (wrap) {
            ParagraphBreaker(measurer, fontSize, maxWidth, lines).Break(paragraph);
        } else {
            lines.push_back({std::string(paragraph), measurer.Width(paragraph, fontSize)});
        }
        if (end == text.size()) {
            break;
        }
        // Skips the "\n" itself. After a final "\n" this equals the size, which substr accepts,
        // giving the empty last paragraph.
        start = end + 1;
    }
    return lines;
}

std::vector<PlacedTextLine> LayoutText(const TextMeasurer& measurer, const UiTextRun& run) {
    const std::vector<TextLine> lines =
        BreakTextLines(measurer, run.text, run.fontSize, run.rect.width, run.wrap);
    const float lineHeight = measurer.LineHeight(run.fontSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = run.rect.y;
    if (run.verticalAlignment == UiVerticalAlignment::Middle) {
        // Two lines of height 20 in a box of 100 start 30 below its top. A block taller than the
        // box gives a negative offset and sticks out equally at both ends.
        top += (run.rect.height - blockHeight) * 0.5f;
    } else if (run.verticalAlignment == UiVerticalAlignment::Bottom) {
        top += run.rect.height - blockHeight;
    }
    std::vector<PlacedTextLine> placed;
    placed.reserve(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        float left = run.rect.x;
        if (run.alignment == UiTextAlignment::Center) {
            left += (run.rect.width - lines[index].width) * 0.5f;
        } else if (run.alignment == UiTextAlignment::Right) {
            left += run.rect.width - lines[index].width;
        }
        placed.push_back({std::move(lines[index].text),
                          {left, top + lineHeight * static_cast<float>(index)},
                          lines[index].width});
    }
    return placed;
}

} // namespace qelmo
