/*
 * Makes floating texts and runs their short life. The template's builder assembles the shadow, the
 * label and the follower; the user of a copy then sets its text and anchor. Start schedules the
 * removal, and Update raises the follower's offset as the text ages.
 */
#include "ui/battle/UICombatText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIControls.hpp"
#include "ui/battle/UIFollowWorldObject.hpp"

namespace qelmo {

namespace {
// Where the text starts over the unit's anchor and how far it rises, in world units.
constexpr float kStartHeight = 1.4f;
constexpr float kRise = 0.8f;
// How far the shadow lies from the text, in canvas units.
constexpr float kShadowOffset = 2;
} // namespace

ObjectTemplate UICombatText::Template(const std::string& name, const UITheme& theme,
                                      const UiColor& color, float size) {
    return ObjectTemplate{
        name, [&theme, color, size](GameObject& object) {
            const UIControls controls(theme);
            object.AddComponent<RectTransform>(UIControls::Centered({size * 6, size * 1.4f}));
            auto& combat = object.AddComponent<UICombatText>();
            // Created before the label so that it is drawn beneath it.
            UiText& back = controls.Label(object, "shadow", RectLayout::Stretch(), "", size,
                                          UiTextAlignment::Center);
            back.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition(
                {kShadowOffset, kShadowOffset});
            back.SetColor(UiColor{0, 0, 0, 0.75f});
            back.SetWrap(false);
            combat.shadow = &back;
            UiText& label = controls.Label(object, "text", RectLayout::Stretch(), "", size,
                                           UiTextAlignment::Center);
            label.SetColor(color);
            label.SetWrap(false);
            combat.text = &label;
            combat.follower_ = &object.AddComponent<UIFollowWorldObject>();
            combat.follower_->keepOnScreen = true;
            combat.follower_->offset = {0.0f, kStartHeight, 0.0f};
        }};
}

void UICombatText::Start() {
    GameObject& self = GetGameObject();
    // The lifetime is read once, here, so it must be set before the text starts for the removal to
    // follow it.
    Invoke(lifeTime, [&self] { self.Destroy(); });
}

void UICombatText::Update() {
    age_ += GetTime().DeltaTime();
    if (follower_ && lifeTime > 0) {
        // With a lifetime of 1.2, the height at age 0.6 is 1.4 + 0.8 * 0.5 = 1.8. The cap stops
        // the rise at 2.2, and the check above avoids dividing by zero.
        follower_->offset.y = kStartHeight + kRise * std::min(1.0f, age_ / lifeTime);
    }
}

void UICombatText::SetAmount(int value) {
    amount = value;
    SetText(LanguageManager::FormatNumber(value));
}

// Writes both labels so that the shadow matches the text; `amount` is left alone, so words can be
// shown without a number.
void UICombatText::SetText(const std::string& shown) {
    for (UiText* label : {text.Get(), shadow.Get()}) {
        if (label) {
            label->SetText(shown);
        }
    }
}

void UICombatText::Follow(GameObject& anchor) {
    if (follower_) {
        follower_->targetObject = anchor;
    }
}

} // namespace qelmo
