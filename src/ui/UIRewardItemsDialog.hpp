// The dialog that lists the items the player has just received (a loot box, a stage's
// drops): one card per record and an OK button that closes it.
#pragma once

#include "engine/core/Ref.hpp"
#include "shell/IRewardItemsDialog.hpp"
#include "ui/UIBase.hpp"

#include <string>

namespace qelmo {

class GameObject;
class UIControls;
class UIItemList;

class UIRewardItemsDialog : public UIBase, public IRewardItemsDialog {
public:
    Ref<UIItemList> itemList;

    /// Builds a hidden dialog under `parent`: cards "reward.item.<item id>", "reward.ok".
    static UIRewardItemsDialog& Create(GameObject& parent, const UIControls& controls);

    void SetListItems(const std::vector<PlayerItem>& items) override;
    void Show() override { UIBase::Show(); }
    void Hide() override { UIBase::Hide(); }
};

} // namespace qelmo
