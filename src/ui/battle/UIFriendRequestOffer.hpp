// The offer after a won fight to befriend the helper who fought along: the helper's card
// with "Add friend" and "Not now". A sent request closes the offer; a refused one shows the
// error and leaves it open. However it closes, the win screen follows.
#pragma once

#include "battle/BattleScreens.hpp"
#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

#include <functional>
#include <memory>

namespace qelmo {

class ClientActions;
class UIControls;
class UIPlayer;

class UIFriendRequestOffer : public UIBase, public IUIFriendRequest {
public:
    Ref<UIPlayer> uiPlayer;

    /// Builds the offer "friendrequest" (hidden) under `parent`; the request goes through
    /// `actions` (none: the button does nothing).
    static UIFriendRequestOffer& Create(GameObject& parent, const UIControls& controls,
                                        ClientActions* actions);

    void Show(const std::shared_ptr<Player>& helper, std::function<void()> onHidden) override;
    void Hide() override;

private:
    std::function<void()> onHidden_;
};

} // namespace qelmo
