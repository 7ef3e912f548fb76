// Keeps a text control in the current language: on its first frame and once after every
// language change, the text becomes the table's text under `dataKey`, or `defaultText` when
// the table has no such key, after `prefix` (an icon glyph and a space, when the label has
// one).
// A format text built once from data (a shelf's number, a price) keeps its values in
// `formatArgs` and is filled with them again in the new language.
#pragma once

#include "engine/core/Component.hpp"

#include <string>
#include <vector>

namespace qelmo {

class UILanguageText : public Component {
public:
    UILanguageText(std::string key = {}, std::string fallback = {}, std::string before = {})
        : dataKey(std::move(key)), defaultText(std::move(fallback)), prefix(std::move(before)) {}

    std::string dataKey;
    std::string defaultText;
    std::string prefix;
    std::vector<std::string> formatArgs;
    /// The language last applied to the control ("" until its first frame).
    std::string languageKey;

protected:
    /// Also on waking, so a control made this frame shows its text in this frame's picture.
    void Awake() override { Update(); }
    void Update() override;

private:
    bool drawn_ = false;
};

} // namespace qelmo
