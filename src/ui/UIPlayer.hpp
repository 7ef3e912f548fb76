// A player's card: the profile name, the level bar and (on helper and friend lists) the
// main character. The friend actions of the card belong with the friend screens.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectLayout.hpp"
#include "player/Player.hpp"
#include "ui/UIDataItem.hpp"
#include "ui/UITheme.hpp"

#include <memory>
#include <string>

namespace qelmo {

class UIControls;
class UIItem;
class UILevel;
class UIPlayerList;
class UiText;

class UIPlayer : public UIDataItemOf<std::shared_ptr<Player>> {
public:
    Ref<UiText> textProfileName;
    Ref<UILevel> uiLevel;
    /// A card that shows the player's main character (optional).
    Ref<UIItem> uiMainCharacter;
    /// The main character's name, for cards too small for a whole item card (optional).
    Ref<UiText> textMainCharacter;
    /// The list that owns the card, set by the list.
    UIPlayerList* uiPlayerList = nullptr;

    /// A card in `layout`: "<name>" (its visible text is the profile name), its level bar
    /// "<name>.level" and the main character's name "<name>.character".
    static UIPlayer& Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                            const UIControls& controls);
    /// The same card as a list entry (theme.playerCardSize).
    static ObjectTemplate Template(const UITheme& theme = UITheme::Default());

    void SetupInfo(const Player* record);
    bool IsEmpty() const override { return !data || data->id.empty(); }

protected:
    void UpdateData() override { SetupInfo(data.get()); }
    void Clear() override { SetupInfo(nullptr); }
};

} // namespace qelmo
