// One buff on a unit's bar: an arrow up for a buff, down for a nerf, the turns it has left
// ("N2", empty once none are left) and a gauge of the share of its turns already gone.
// The bar binds a buff to it every frame.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class BaseCharacterBuff;
class UiImage;
class UiText;
struct UITheme;

class UICharacterBuff : public Component {
public:
    Ref<UiText> textRemainsTurns;
    Ref<UiImage> imageRemainsTurnsGage;
    /// The buff's kind, as a glyph coloured by kind.
    Ref<UiText> imageIcon;
    /// Bound each frame by the bar; none hides nothing by itself.
    const BaseCharacterBuff* buff = nullptr;
    const UITheme* theme = nullptr;

    /// Draws the bound buff now (the bar calls it after binding).
    void Refresh();

    /// Builds an icon under `parent` named `name`, hidden.
    static UICharacterBuff& Create(GameObject& parent, const std::string& name,
                                   const UITheme& theme, float x);
};

} // namespace qelmo
