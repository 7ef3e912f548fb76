#include "ui/UIPortraitIcon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/UILanguageText.hpp"

namespace qelmo {

void UIPortraitIcon::ApplyFor(bool portrait) {
    auto* keyed = GetGameObject().GetComponent<UILanguageText>();
    auto* text = GetGameObject().GetComponent<UiText>();
    if (keyed == nullptr || text == nullptr) {
        return;
    }
    const std::string prefix = (portrait ? portrait_ : landscape_) + " ";
    if (keyed->prefix == prefix) {
        return;
    }
    // The shown text keeps its words; a language change later builds it on the new prefix.
    const std::string& shown = text->Text();
    const std::string words =
        shown.starts_with(keyed->prefix) ? shown.substr(keyed->prefix.size()) : shown;
    keyed->prefix = prefix;
    text->SetText(prefix + words);
}

} // namespace qelmo
