// The equipment screen: one character with a slot per equipment position and the player's
// equipment below. Pick a piece, then tap a slot to put it on there (what the character
// wore there comes off); tap an occupied slot with nothing picked to take that piece off.
// The positions are those the pack's equipment can be worn at, in the pack's order. Beside
// them the character's figure turns on a plinth.
#pragma once

#include "engine/core/Ref.hpp"
#include "service/GameServiceResult.hpp"
#include "ui/UIBase.hpp"
#include "ui/UIDataItem.hpp"

#include <map>
#include <memory>
#include <string>

namespace qelmo {

class ClientActions;
class GameObject;
class UICharacterPreview;
class UIControls;
class UIItem;
class UIItemList;
struct UITheme;

class UIEquipmentManager : public UIBase {
public:
    /// Builds the screen "equipment" (hidden) under `parent`.
    static UIEquipmentManager& Create(GameObject& parent, const UIControls& controls,
                                      ClientActions& actions);

    Ref<UIItem> uiCharacterInfo;
    Ref<UICharacterPreview> uiCharacterPreview;
    Ref<UIItemList> uiEquipmentList;
    std::map<std::string, Ref<UIItem>> UIEquipmentSlots;

    const std::shared_ptr<PlayerItem>& Character() const { return character_; }
    void SetCharacter(std::shared_ptr<PlayerItem> character);
    UIItem* SelectedItem() const { return picked_.Get(); }

    void Show() override;
    void Hide() override;
    /// Draws the character, its slots and the equipment list from the caches.
    void Setup();
    void OnClickSlot(const std::string& equipPosition);
    void OnSetEquipmentSuccess();

private:
    void PickItem(UIDataItem& ui);
    void UnpickItem(UIDataItem& ui);

    std::shared_ptr<PlayerItem> character_;
    Ref<UIItem> picked_;
    ClientActions* actions_ = nullptr;
};

} // namespace qelmo
