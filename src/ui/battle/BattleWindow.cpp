/*
 * Builds a full-screen dimming layer with a centred window on it, and hands back the measures a
 * caller needs to place its own contents. The height follows from the contents, while the width is
 * fixed by the theme.
 */
#include "ui/battle/BattleWindow.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

BattleWindow BattleWindow::Create(const UIControls& controls, GameObject& parent,
                                  const std::string& name, const char* titleKey,
                                  float contentHeight) {
    const UITheme& theme = controls.Theme();
    BattleWindow built;
    const float titleHeight = theme.titleSize * 1.4f;
    // With the default theme the title is 44.8 high, so top is 20 + 44.8 + 12 = 76.8. Contents of
    // 200 then end at 276.8, and the window is 296.8 tall.
    built.top = theme.padding + titleHeight + theme.spacing;
    built.bottom = built.top + contentHeight;
    const glm::vec2 size{theme.battleScreenWidth, built.bottom + theme.padding};
    built.layer =
        &controls.Panel(parent, name, RectLayout::Stretch(), theme.overlay).GetGameObject();
    built.window =
        &controls.Panel(*built.layer, name + ".window", UIControls::Centered(size), theme.panel)
             .GetGameObject();
    built.innerWidth = size.x - 2 * theme.padding;
    controls.TextLabel(
        *built.window, name + ".title",
        UIControls::TopLeft({theme.padding, theme.padding}, {built.innerWidth, titleHeight}),
        titleKey, theme.titleSize, UiTextAlignment::Center);
    return built;
}

} // namespace qelmo
