/*
 * Builds and draws a small buff icon: a glyph, the remaining turns and a thin gauge along the
 * bottom edge. Create leaves it hidden and unbound; whoever owns it sets `buff`, switches the
 * object on or off and then calls Refresh, which reads everything anew from the buff.
 */
#include "ui/battle/UICharacterBuff.hpp"

#include "battle/scene/CharacterBuff.hpp"
#include "definitions/SkillBuff.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/UIControls.hpp"
#include "ui/battle/BattleNumberFormat.hpp"

namespace qelmo {

namespace {
constexpr const char* kBuffGlyph = "\u25b2"; // up: a buff
constexpr const char* kNerfGlyph = "\u25bc"; // down: a nerf
} // namespace

UICharacterBuff& UICharacterBuff::Create(GameObject& parent, const std::string& name,
                                         const UITheme& theme, float x) {
    const UIControls controls(theme);
    const glm::vec2 size = theme.buffIconSize;
    GameObject& object =
        controls.Panel(parent, name, UIControls::TopLeft({x, 0.0f}, size), theme.panelRaised)
            .GetGameObject();
    auto& icon = object.AddComponent<UICharacterBuff>();
    // Only the address is kept, so the theme must outlive the icon.
    icon.theme = &theme;
    // The glyph's width follows from the height and the turns get the rest: an icon of 40 by 20
    // gives 16 to the glyph and 24 to the text.
    const float glyph = size.y * 0.8f;
    icon.imageIcon =
        &controls.Icon(object, name + ".icon", UIControls::TopLeft({0, 0}, {glyph, size.y}),
                       kBuffGlyph, theme.success, theme.smallSize);
    UiText& turns = controls.Label(object, name + ".turns",
                                   UIControls::TopLeft({glyph, 0}, {size.x - glyph, size.y - 4}),
                                   "", theme.smallSize, UiTextAlignment::Center);
    turns.SetWrap(false);
    icon.textRemainsTurns = &turns;
    icon.imageRemainsTurnsGage =
        &controls.Gauge(object, name + ".gauge", UIControls::TopLeft({0, size.y - 4}, {size.x, 4}),
                        theme.gaugeFill);
    object.SetActive(false);
    return icon;
}

// With no buff bound the last drawing stays as it was; hiding the icon is left to the caller.
void UICharacterBuff::Refresh() {
    if (!buff) {
        return;
    }
    // Any type other than Nerf is drawn as a buff.
    const bool nerf = buff->Buff().type == BuffType::Nerf;
    if (UiText* icon = imageIcon.Get()) {
        icon->SetText(nerf ? kNerfGlyph : kBuffGlyph);
        if (theme) {
            icon->SetColor(nerf ? theme->danger : theme->success);
        }
    }
    const float remains = buff->GetRemainsDuration();
    if (UiText* text = textRemainsTurns.Get()) {
        text->SetText(remains <= 0 ? "" : FormatTwoDecimals(remains));
    }
    if (UiImage* gauge = imageRemainsTurnsGage.Get()) {
        // Passed on as it is, unlike the skill button's gauge, which is inverted.
        gauge->SetFillAmount(buff->GetRemainsDurationRate());
    }
}

} // namespace qelmo
