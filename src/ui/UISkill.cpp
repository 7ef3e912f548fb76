/*
 * Builds a skill card and fills it from the skill's definition. Template creates the labels and
 * stores them in the card's references; UpdateData and Clear write through those references and
 * skip unset ones, so a card may have only some of the parts.
 */
#include "ui/UISkill.hpp"

#include "definitions/Skill.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/GameInstance.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

// Without data the card keeps what it shows; blanking it is left to Clear.
template <class TSkill> void BaseUISkill<TSkill>::UpdateData() {
    if (!this->data) {
        return;
    }
    if (UiText* title = textTitle.Get()) {
        title->SetText(this->data->title);
    }
    if (UiText* description = textDescription.Get()) {
        description->SetText(this->data->description);
    }
    if (UiImage* icon = imageIcon.Get()) {
        icon->SetImage(this->data->icon);
    }
}

template <class TSkill> void BaseUISkill<TSkill>::Clear() {
    for (UiText* text : {textTitle.Get(), textDescription.Get()}) {
        if (text) {
            text->SetText("");
        }
    }
    if (UiImage* icon = imageIcon.Get()) {
        icon->SetImage("");
    }
}

template <class TSkill> void BaseUISkill<TSkill>::ShowDataOnMessageDialog() const {
    GameInstance* instance = GameInstance::Singleton();
    if (IsEmpty() || !instance) {
        return;
    }
    instance->ShowMessageDialog(this->data->title, this->data->description);
}

// The member bodies are in this source file, so a card for another kind of skill needs its own
// instantiation here.
template class BaseUISkill<BaseSkill>;

// The template holds a reference to `theme`, so the theme has to outlive it.
ObjectTemplate UISkill::Template(const UITheme& theme) {
    return ObjectTemplate{
        "skill", [&theme](GameObject& object) {
            const UIControls controls(theme);
            const glm::vec2 size = theme.itemCardSize;
            object.AddComponent<RectTransform>(UIControls::TopLeft({0, 0}, size));
            object.AddComponent<UiImage>(theme.panelRaised);
            auto& card = object.AddComponent<UISkill>();
            const float inner = size.x - 2 * theme.spacing;
            const float line = theme.bodySize * 1.4f;
            UiText& title =
                controls.Label(object, "skill.title",
                               UIControls::TopLeft({theme.spacing, theme.spacing}, {inner, line}),
                               "", theme.bodySize);
            title.SetWrap(false);
            card.textTitle = &title;
            // Takes the height left under the title: on a card 100 high with spacing 10 and a line
            // of 20, it starts at 30 and is 60 high.
            UiText& description =
                controls.Label(object, "skill.description",
                               UIControls::TopLeft({theme.spacing, theme.spacing + line},
                                                   {inner, size.y - line - 2 * theme.spacing}),
                               "", theme.smallSize);
            description.SetColor(theme.textMuted);
            card.textDescription = &description;
        }};
}

} // namespace qelmo
