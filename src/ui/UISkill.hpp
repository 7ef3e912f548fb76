// A skill's card: its title, its description and its icon, drawn from the skill's
// definition. The action menu's skill buttons and the item cards' skill lists show skills
// with it; ShowDataOnMessageDialog opens the title and description in the game's message
// dialog.
#pragma once

#include "definitions/Skill.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "ui/UIDataItem.hpp"

namespace qelmo {

class UiImage;
class UiText;
struct UITheme;

/// TSkill: the kind of skill definition shown.
template <class TSkill> class BaseUISkill : public UIDataItemOf<const TSkill*> {
public:
    Ref<UiText> textTitle;
    Ref<UiText> textDescription;
    Ref<UiImage> imageIcon;

    bool IsEmpty() const override { return !this->data || this->data->Id().empty(); }
    void ShowDataOnMessageDialog() const;

protected:
    void UpdateData() override;
    void Clear() override;
};

class UISkill : public BaseUISkill<BaseSkill> {
public:
    /// A card `size` big: the title over the description (the icon is the skill's image).
    static ObjectTemplate Template(const UITheme& theme);
};

extern template class BaseUISkill<BaseSkill>;

} // namespace qelmo
