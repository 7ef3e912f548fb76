#include "ui/battle/UIFriendRequestOffer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "player/Player.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIPlayer.hpp"
#include "ui/battle/BattleWindow.hpp"

namespace qelmo {

UIFriendRequestOffer& UIFriendRequestOffer::Create(GameObject& parent, const UIControls& controls,
                                                   ClientActions* actions) {
    const UITheme& theme = controls.Theme();
    const glm::vec2 button = theme.buttonSize;
    const float gap = theme.spacing * 2;
    BattleWindow frame =
        BattleWindow::Create(controls, parent, "friendrequest", ScreenText::ADD_A_FRIEND,
                             theme.playerCardSize.y + button.y + 3 * gap);
    auto& offer = frame.layer->AddComponent<UIFriendRequestOffer>();
    offer.hideAtStartup = true;
    GameObject& window = *frame.window;
    const float cardX = theme.padding + (frame.innerWidth - theme.playerCardSize.x) / 2;
    float y = frame.top + gap;
    UIPlayer& card =
        UIPlayer::Create(window, "friendrequest.player",
                         UIControls::TopLeft({cardX, y}, theme.playerCardSize), controls);
    card.actions = actions;
    offer.uiPlayer = Ref<UIPlayer>(&card);
    y += theme.playerCardSize.y + gap;
    const float buttonsX = theme.padding + (frame.innerWidth - 2 * button.x - gap) / 2;
    UiButton& send =
        controls.TextButton(window, "friendrequest.send",
                            UIControls::TopLeft({buttonsX, y}, button), ScreenText::ADD_FRIEND);
    UiButton& skip = controls.TextButton(
        window, "friendrequest.skip", UIControls::TopLeft({buttonsX + button.x + gap, y}, button),
        ScreenText::NOT_NOW, UIControls::ButtonStyle::Secondary);
    card.buttonFriendRequest = Ref<UiButton>(&send);
    Ref<UIFriendRequestOffer> self(&offer);
    const auto hide = [self] {
        if (UIFriendRequestOffer* shown = self.Get()) {
            shown->Hide();
        }
    };
    card.eventFriendRequestSuccess.AddListener(hide);
    skip.OnClick().AddListener(hide);
    return offer;
}

void UIFriendRequestOffer::Show(const std::shared_ptr<Player>& helper,
                                std::function<void()> onHidden) {
    onHidden_ = std::move(onHidden);
    if (UIPlayer* card = uiPlayer.Get()) {
        card->SetData(helper);
    }
    UIBase::Show();
}

void UIFriendRequestOffer::Hide() {
    const bool wasShown = IsVisible();
    UIBase::Hide();
    // Run once per offer: the win screen must not open twice.
    if (wasShown && onHidden_) {
        std::function<void()> then = std::move(onHidden_);
        onHidden_ = {};
        then();
    }
}

} // namespace qelmo
