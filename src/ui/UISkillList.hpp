// A list of skill cards keyed by skill id. Filling it empties it first, then shows each
// skill that is present and has an id, once.
#pragma once

#include "ui/UIDataItemList.hpp"
#include "ui/UISkill.hpp"

#include <functional>
#include <vector>

namespace qelmo {

/// TUI: the card type, a BaseUISkill<TSkill>.
template <class TUI, class TSkill>
class BaseUISkillList : public UIDataItemList<TUI, const TSkill*> {
public:
    /// `onSetListItem` is told about each card once it holds its skill.
    void SetListItems(const std::vector<const TSkill*>& list,
                      const std::function<void(TUI&)>& onSetListItem = {}) {
        this->ClearListItems();
        for (const TSkill* skill : list) {
            if (!skill || skill->Id().empty()) {
                continue;
            }
            TUI* card = this->SetListItem(skill->Id());
            if (!card) {
                continue;
            }
            card->SetData(skill);
            if (onSetListItem) {
                onSetListItem(*card);
            }
        }
    }
};

class UISkillList : public BaseUISkillList<UISkill, BaseSkill> {};

} // namespace qelmo
