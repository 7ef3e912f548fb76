// The inventory: the player's items by kind (characters, equipment, materials) with a detail
// card for the one selected, and the way into the level-up, evolve and sell screens for it.
// One card is always selected while the list has any: tapping the selected card again
// leaves it selected.
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"
#include "ui/UIDataItem.hpp"
#include "ui/UIItemListFilter.hpp"

#include <string>

namespace qelmo {

class GameObject;
class UIControls;
class UIItem;
class UIEquipmentManager;
class UIItemEvolve;
class UIItemLevelUp;
class UIItemList;
class UIItemSell;
class UiButton;
class UiText;

class UIInventoryManager : public UIBase {
public:
    /// Builds the screen "inventory" (hidden) under `parent`; its buttons open the given
    /// screens for the selected item, and the inventory is drawn again when they close.
    static UIInventoryManager& Create(GameObject& parent, const UIControls& controls,
                                      UIItemLevelUp& levelUp, UIItemEvolve& evolve,
                                      UIItemSell& sell);

    Ref<UIItem> uiSelectedInfo;
    Ref<UIItemList> uiItemList;
    UIItemListFilterSetting filterSetting{true, false, {}};
    Ref<UiText> textSelectedInfo;
    Ref<UiButton> levelUpButton, evolveButton, sellButton, equipmentButton;
    /// Where "Equipment" takes a selected character; the button hides without one.
    Ref<UIEquipmentManager> equipmentScreen;
    Ref<UIItemLevelUp> levelUpScreen;
    Ref<UIItemEvolve> evolveScreen;
    Ref<UIItemSell> sellScreen;

    void Show() override;
    void Hide() override;
    virtual void SelectItem(UIDataItem& ui);
    virtual void DeselectItem(UIDataItem& ui);
    /// Lists another kind of item: characters, equipment, or neither (materials).
    void SetFilter(bool showCharacter, bool showEquipment);

protected:
    /// Draws the detail again after a language change, so its lines follow the language.
    void Update() override;

private:
    void ShowDetail(UIItem* card);
    void Open(UIBase& screen);

    Ref<UIItem> detailCard_;
    std::string detailLanguage_;
};

} // namespace qelmo
