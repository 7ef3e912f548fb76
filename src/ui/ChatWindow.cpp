/*
 * Builds the chat window and runs it on timers. Create assembles the panel, figure and label under
 * an inactive object and activates it last. ShowMessage stores the message in the `next` fields
 * and starts a timer; when that fires, ShowMessageDelayed shows whatever the fields then hold and
 * starts the timer that hides the window.
 */
#include "ui/ChatWindow.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/ChatZelnikVisuals.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

ChatWindow& ChatWindow::Create(GameObject& parent, const UIControls& controls, std::uint64_t seed) {
    const UITheme& theme = controls.Theme();
    GameObject& object = controls.Group(parent, "chat", RectLayout::Stretch()).GetGameObject();
    // OnEnable uses `window_`, so the object stays inactive until that reference is set.
    object.SetActive(false);
    auto& chat = object.AddComponent<ChatWindow>();
    chat.random_.Seed(seed);
    // The order matters: ShowMessageDelayed uses the team colour as an index into this list, and
    // the first entry is also the fallback.
    chat.textColors_ = {theme.chatNarrator, theme.chatFriend, theme.chatEnemy};
    // Under the battle's top bar, centred, out of the way of the units' bars.
    const RectLayout place =
        RectLayout::Fixed({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, theme.topBarHeight + theme.padding},
                          theme.chatWindowSize);
    UiImage& window = controls.Panel(object, "chat.window", place, theme.panel);
    // As wide as a phone held upright, less the spacing at each edge.
    const RectLayout fullWidth{{0.0f, 0.0f},
                               {1.0f, 0.0f},
                               {0.5f, 0.0f},
                               place.anchoredPosition,
                               {-2 * theme.spacing, theme.chatWindowSize.y}};
    window.GetGameObject().AddComponent<UiPortraitLayout>(place, fullWidth);
    window.SetRaycastTarget(false);
    chat.window_ = window.GetGameObject();
    // The figure's box is a square as high as the window less the spacing above and below.
    const float figure = theme.chatWindowSize.y - 2 * theme.spacing;
    GameObject& speakerBox =
        controls
            .Group(window.GetGameObject(), "chat.figure",
                   UIControls::TopLeft({theme.spacing, theme.spacing}, {figure, figure}))
            .GetGameObject();
    chat.speaker_ = ChatZelnikVisuals::Create(speakerBox, controls);
    const float textLeft = figure + 2 * theme.spacing;
    RectLayout textPlace = RectLayout::Stretch(theme.spacing);
    // Narrowing the label by `textLeft` and moving it right by half of that shifts its left edge
    // clear of the figure and keeps its right edge, given a centred pivot. With a window 100 high
    // and spacing 8, the figure is 84, `textLeft` is 100 and the label moves by 50.
    textPlace.anchoredPosition.x = textLeft / 2;
    textPlace.sizeDelta.x -= textLeft;
    chat.text_ = controls.Label(window.GetGameObject(), "chat.text", textPlace, "", theme.bodySize);
    object.SetActive(true);
    return chat;
}

void ChatWindow::OnEnable() {
    window_->SetActive(false);
}

void ChatWindow::ShowMessage(const std::string& text, int teamColor, float messageDuration,
                             float delayShow) {
    nextText = text;
    nextTeamColor = teamColor;
    nextMessageDuration = messageDuration;
    // The timer captures no message, and a later call does not cancel it. If A is sent at 0 s with
    // a delay of 2 and B at 1 s with a delay of 5, B is shown at 2 s and again at 6 s.
    Invoke(delayShow, [this] { ShowMessageDelayed(); });
}

void ChatWindow::ShowMessageDelayed() {
    // The negative check comes first because the cast would turn -1 into a huge index.
    const bool known =
        nextTeamColor >= 0 && static_cast<std::size_t>(nextTeamColor) < textColors_.size();
    const int color = known ? nextTeamColor : 0;
    text_->SetText(nextText);
    text_->SetColor(textColors_[static_cast<std::size_t>(color)]);
    window_->SetActive(true);
    // The colour after the fallback is passed on, so an unknown team gets the narrator's figure as
    // well as the narrator's text colour.
    speaker_->SetZelnikVisuals(color != 0, color, random_);
    Invoke(nextMessageDuration, [this] { DisableWindow(); });
}

void ChatWindow::DisableWindow() {
    window_->SetActive(false);
}

bool ChatWindow::IsShowing() const {
    return window_->ActiveInHierarchy();
}

std::string ChatWindow::ShownText() const {
    // Hiding the window does not clear the label, so this still returns the last line afterwards;
    // ask IsShowing whether it is on screen.
    return text_->Text();
}

UiColor ChatWindow::ShownColor() const {
    return text_->Color();
}

} // namespace qelmo
