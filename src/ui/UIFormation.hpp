// A formation shown as a row of slots, one card per position holding the character the
// player put there; an empty position's card has no record and is drawn fully transparent
// over its slot. This is the read-only preview the stage preparation screen shows: taps on
// the slots are ignored (arranging a team belongs to the formation screen).
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectLayout.hpp"
#include "ui/UIBase.hpp"

#include <functional>
#include <string>
#include <vector>

namespace qelmo {

class UIControls;
class UIItem;

class UIFormation : public UIBase {
public:
    /// The id of the formation shown.
    std::string formationName;
    /// One per position, in position order.
    std::vector<Ref<GameObject>> uiContainers;
    /// The slot cards; a card's index is its position.
    std::vector<Ref<UIItem>> UIFormationSlots;
    /// Each slot card's object is named "<slotNamePrefix>.<position>".
    std::string slotNamePrefix;
    /// What a tap on a slot does (the formation screen's placing); unset, taps are ignored.
    std::function<void(int position)> onClickSlot;

    /// `slots` framed positions side by side in `layout`, named "<name>.slot.<position>".
    static UIFormation& Create(GameObject& parent, const std::string& name,
                               const RectLayout& layout, int slots, const UIControls& controls);

    /// Makes the slot cards from `slotTemplate` on first use, then shows in each the
    /// character the player's formation record for that position names, if it is cached.
    void SetFormationData(const ObjectTemplate& slotTemplate);
    /// The number of slots that hold a character.
    int GetCharCountB() const;

private:
    ObjectTemplate slotTemplate_;
};

} // namespace qelmo
