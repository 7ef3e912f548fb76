// Shows one currency balance or price: the currency's icon and the amount. Screens show a
// price by handing in a copy of the player's balance with the price as its amount.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "player/PlayerCurrency.hpp"
#include "ui/UIDataItem.hpp"

#include <memory>
#include <string>

namespace qelmo {

class UIControls;
class UiImage;
class UiText;

class UICurrency : public UIDataItemOf<std::shared_ptr<PlayerCurrency>> {
public:
    Ref<UiImage> imageIcon;
    Ref<UiText> textAmount;

    /// An icon glyph (UIIcon) in `color` and the amount "<name>.amount" after it.
    static UICurrency& Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                              const UIControls& controls, const char* glyph, const UiColor& color);

    void SetupInfo(const PlayerCurrency* record);
    bool IsEmpty() const override { return !data || data->dataId.empty(); }

protected:
    void UpdateData() override { SetupInfo(data.get()); }
    void Clear() override { SetupInfo(nullptr); }
};

} // namespace qelmo
