/*
 * Fills a small icon-and-number widget from a balance record. Create builds the parts through the
 * shared amount widget and keeps references to them; SetupInfo then writes both, for the filled
 * and the empty state alike.
 */
#include "ui/UICurrency.hpp"

#include "definitions/Currency.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIAmountWidget.hpp"

namespace qelmo {

UICurrency& UICurrency::Create(GameObject& parent, const std::string& name,
                               const RectLayout& layout, const UIControls& controls,
                               const char* glyph, const UiColor& color) {
    const UIAmountWidget parts =
        UIAmountWidget::Build(parent, name, layout, controls, glyph, color);
    auto& widget = parts.object->AddComponent<UICurrency>();
    widget.imageIcon = Ref<UiImage>(parts.icon);
    widget.textAmount = Ref<UiText>(parts.amount);
    return widget;
}

void UICurrency::SetupInfo(const PlayerCurrency* record) {
    // A null record is drawn as a default-constructed one, so clearing overwrites the previous
    // icon and amount instead of leaving them on screen.
    const PlayerCurrency empty;
    const PlayerCurrency& shown = record != nullptr ? *record : empty;
    if (UiImage* icon = imageIcon.Get()) {
        const Currency* definition = shown.CurrencyData();
        icon->SetImage(definition != nullptr ? definition->icon : std::string());
    }
    if (UiText* amount = textAmount.Get()) {
        amount->SetText(LanguageManager::FormatNumber(shown.amount));
    }
}

} // namespace qelmo
