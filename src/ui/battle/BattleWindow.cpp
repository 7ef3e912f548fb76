/*
 * Builds the shared frame of the battle screens from the outside in: the dimming layer, the window
 * on it, then the title as the window's first entry, so contents added later follow below it.
 */
#include "ui/battle/BattleWindow.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

BattleWindow BattleWindow::Create(const UIControls& controls, GameObject& parent,
                                  const std::string& name, const char* titleKey,
                                  float contentHeight, float portraitContentHeight) {
    const UITheme& theme = controls.Theme();
    const float titleHeight = theme.titleSize * 1.4f;
    // Everything in the window's height except the contents: both paddings, the title and the gap
    // under it. With padding 20, title size 32 and spacing 12 this is 40 + 44.8 + 12 = 96.8, so
    // 300 of content makes a window 396.8 tall.
    const float frame = 2 * theme.padding + titleHeight + theme.spacing;
    BattleWindow built;
    built.layer =
        &controls.Panel(parent, name, RectLayout::Stretch(), theme.overlay).GetGameObject();
    built.window = &controls
                        .Window(*built.layer, name + ".window",
                                {theme.battleScreenWidth, frame + contentHeight},
                                frame + portraitContentHeight, theme.panel)
                        .GetGameObject();
    controls.TextLabel(*built.window, name + ".title", UIControls::Across(titleHeight), titleKey,
                       theme.titleSize, UiTextAlignment::Center);
    return built;
}

} // namespace qelmo
