// The skills beside an item card: while the card shows a character, its skill list shows
// the character's skills; for any other item (or none) the list is hidden. It follows the
// card through the card's update event.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UiEvent.hpp"

namespace qelmo {

class UIDataItem;
class UIItem;
class UISkillList;

class UIItemSkillList : public Component {
public:
    Ref<UIItem> uiItem;
    Ref<UISkillList> uiSkillList;

    /// Shows the skills of what the card holds now.
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    UiEvent<UIDataItem&>::ListenerId listener_ = 0;
};

} // namespace qelmo
