/*
 * Builds the offer and makes sure that what comes after it runs once. Show stores the caller's
 * callback and fills the card; a successful request and the skip button both end in Hide, which
 * hands control on to that callback.
 */
#include "ui/battle/UIFriendRequestOffer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiBoxLayout.hpp"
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
    // With a card 200 high, a spacing of 10 and buttons 50 high, the gap is 20, the card's row 240
    // and the window 240 + 10 + 50 + 20 = 320, the same upright as wide.
    const float cardHeight = theme.playerCardSize.y + 2 * gap;
    const float height = cardHeight + theme.spacing + button.y + gap;
    BattleWindow frame = BattleWindow::Create(controls, parent, "friendrequest",
                                              ScreenText::ADD_A_FRIEND, height, height);
    auto& offer = frame.layer->AddComponent<UIFriendRequestOffer>();
    offer.hideAtStartup = true;
    GameObject& window = *frame.window;
    UiBoxLayout& cardRow =
        controls.Row(window, "friendrequest.card", UIControls::Across(cardHeight));
    cardRow.SetMainAlign(UiBoxLayout::Align::Center);
    cardRow.SetCrossAlign(UiBoxLayout::Align::Center);
    UIPlayer& card = UIPlayer::Create(cardRow.GetGameObject(), "friendrequest.player",
                                      UIControls::Sized(theme.playerCardSize), controls);
    card.actions = actions;
    offer.uiPlayer = Ref<UIPlayer>(&card);
    UiBoxLayout& buttons = controls.ButtonRow(window, "friendrequest.buttons");
    UiButton& send = controls.TextButton(buttons.GetGameObject(), "friendrequest.send",
                                         UIControls::Sized(button), ScreenText::ADD_FRIEND);
    UiButton& skip = controls.TextButton(buttons.GetGameObject(), "friendrequest.skip",
                                         UIControls::Sized(button), ScreenText::NOT_NOW,
                                         UIControls::ButtonStyle::Secondary);
    // The send button gets no listener here: it is handed to the card, and the offer only listens
    // for the card's success event. A refused request therefore never reaches `hide`.
    card.buttonFriendRequest = Ref<UiButton>(&send);
    // The listeners hold a Ref and not a plain pointer, so they do nothing once the offer is gone.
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

// A callback left from an earlier Show is replaced without being run.
void UIFriendRequestOffer::Show(const std::shared_ptr<Player>& helper,
                                std::function<void()> onHidden) {
    onHidden_ = std::move(onHidden);
    if (UIPlayer* card = uiPlayer.Get()) {
        card->SetData(helper);
    }
    UIBase::Show();
}

void UIFriendRequestOffer::Hide() {
    // Must be read before UIBase::Hide changes it. Hiding an offer that is not up leaves the
    // callback alone.
    const bool wasShown = IsVisible();
    UIBase::Hide();
    // Run once per offer: the win screen must not open twice.
    if (wasShown && onHidden_) {
        // Moved out and cleared before the call, so a Hide from inside `then` finds nothing to
        // run, and a callback stored by a new Show is not wiped afterwards. A moved-from
        // std::function may still hold something, hence the explicit clearing.
        std::function<void()> then = std::move(onHidden_);
        onHidden_ = {};
        then();
    }
}

} // namespace qelmo
