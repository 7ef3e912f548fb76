// A player's card: the profile name, the level bar, (on helper and friend lists) the main
// character, and the friend actions: request, accept, decline and delete, each a service
// call with the card's player. Accepting, declining or deleting takes the card off its list.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiEvent.hpp"
#include "player/Player.hpp"
#include "shell/ClientActions.hpp"
#include "ui/UIDataItem.hpp"
#include "ui/UITheme.hpp"

#include <memory>
#include <string>

namespace qelmo {

class UIControls;
class UiButton;
class UIItem;
class UILevel;
class UIPlayerList;
class UiText;

/// Which friend buttons a player list card carries, right of the card in this order.
struct PlayerCardButtons {
    bool request = false, accept = false, decline = false, remove = false;
    int Count() const { return int(request) + int(accept) + int(decline) + int(remove); }
};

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
    /// How the friend buttons reach the service; set by the list or screen that shows the
    /// card (none: the buttons do nothing).
    ClientActions* actions = nullptr;
    // The friend buttons (optional; shown only while the card holds a player) and what
    // follows each answer.
    Ref<UiButton> buttonFriendRequest, buttonFriendAccept, buttonFriendDecline, buttonFriendDelete;
    UiEvent<> eventFriendRequestSuccess, eventFriendRequestFail;
    UiEvent<> eventFriendAcceptSuccess, eventFriendAcceptFail;
    UiEvent<> eventFriendDeclineSuccess, eventFriendDeclineFail;
    UiEvent<> eventFriendDeleteSuccess, eventFriendDeleteFail;

    /// A card in `layout`: "<name>" (its visible text is the profile name), its level bar
    /// "<name>.level" and the main character's name "<name>.character".
    static UIPlayer& Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                            const UIControls& controls);
    /// The same card as a list entry (theme.playerCardSize), widened by the friend buttons
    /// asked for: "player.request", "player.accept", "player.decline", "player.delete".
    static ObjectTemplate Template(const UITheme& theme = UITheme::Default(),
                                   PlayerCardButtons buttons = {});
    /// The width of a list card with `buttons`.
    static float TemplateWidth(const UITheme& theme, PlayerCardButtons buttons);

    void SetupInfo(const Player* record);
    void OnClickFriendRequest();
    void OnClickFriendAccept();
    void OnClickFriendDecline();
    void OnClickFriendDelete();
    bool IsEmpty() const override { return !data || data->id.empty(); }

protected:
    void UpdateData() override;
    void Clear() override { SetupInfo(nullptr); }

private:
    using Call = void (ClientActions::*)(const std::string&, ClientActions::Done,
                                         ClientActions::AfterError);
    void FriendAction(Call call, bool removeOnSuccess, UiEvent<>& success, UiEvent<>& fail);

    bool buttonsBound_ = false;
};

} // namespace qelmo
