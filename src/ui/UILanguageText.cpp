#include "ui/UILanguageText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/LanguageManager.hpp"

namespace qelmo {

void UILanguageText::Update() {
    // The first frame always draws: with no authored language applied yet the current key
    // is empty, the same as a control that never drew.
    const std::string& current = LanguageManager::CurrentLanguageKey();
    if (drawn_ && languageKey == current) {
        return;
    }
    drawn_ = true;
    if (UiText* text = GetGameObject().GetComponent<UiText>()) {
        const auto& texts = LanguageManager::Texts();
        const auto found = texts.find(dataKey);
        const std::string& shown = found != texts.end() ? found->second : defaultText;
        text->SetText(
            prefix + (formatArgs.empty() ? shown : LanguageManager::FillFormat(shown, formatArgs)));
    }
    languageKey = current;
}

} // namespace qelmo
