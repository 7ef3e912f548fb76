// The level-up screen: feed other items to one item for experience, for gold. The preview
// (price, gained experience, the item as it will be) is worked out on the client with the
// service's own rule; the service decides, and on success the screen merges the changed
// records and previews again. A failed level-up keeps the pick and the preview.
#pragma once

#include "engine/ui/UiEvent.hpp"
#include "ui/UIItemWithMaterials.hpp"

namespace qelmo {

class ClientActions;

class UIItemLevelUp : public UIItemWithMaterials {
public:
    /// Builds the screen "levelup" (hidden) under `parent`; its level-ups go through `actions`.
    static UIItemLevelUp& Create(GameObject& parent, const UIControls& controls,
                                 ClientActions& actions);

    Ref<UiButton> levelUpButton;
    UiEvent<> eventLevelUpSuccess;
    UiEvent<> eventLevelUpFail;
    std::int64_t totalLevelUpPrice = 0;

    void Show() override;
    PlayerItemSort::List GetAvailableItemList() override;
    void OnSetListItem(UIItem& ui) override;
    void SelectItem(UIDataItem& ui) override;
    void DeselectItem(UIDataItem& ui) override;

    void SetupLevelUp();
    void OnClickLevelUp();
    void OnLevelUpSuccess(const ItemChanges& changes);
};

} // namespace qelmo
