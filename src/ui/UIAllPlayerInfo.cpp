/*
 * Lays out the top bar once and then feeds it every frame. Create gives the bar and each widget
 * two layouts, one for wide and one for tall windows, and keeps references to the widgets; Update
 * fetches the current records and writes them into those widgets. The amounts are numbered from
 * the right, stamina 0, gems 1 and gold 2, and both layout helpers rely on that numbering.
 */
#include "ui/UIAllPlayerInfo.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "player/Player.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerStamina.hpp"
#include "ui/UIControls.hpp"
#include "ui/UICurrency.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIPlayer.hpp"
#include "ui/UIStamina.hpp"

namespace qelmo {

UIAllPlayerInfo& UIAllPlayerInfo::Create(GameObject& parent, const UIControls& controls,
                                         const ClientActions& actions) {
    const UITheme& theme = controls.Theme();
    // On a window taller than wide the bar has two lines: the player and the settings, then
    // the three amounts side by side under them.
    const auto barAt = [](float height) {
        // Anchored to both side edges with no extra width, so the bar follows the window's width
        // and only its height differs between the two layouts.
        return RectLayout{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, height}};
    };
    GameObject& bar =
        controls.Panel(parent, "topbar", barAt(theme.topBarHeight), theme.panel).GetGameObject();
    bar.AddComponent<UiPortraitLayout>(barAt(theme.topBarHeight),
                                       barAt(theme.portraitTopBarHeight));
    auto& info = bar.AddComponent<UIAllPlayerInfo>();
    const float pad = theme.spacing;
    const RectLayout playerAt =
        RectLayout::Fixed({0.0f, 0.5f}, {0.0f, 0.5f}, {pad, 0.0f}, theme.playerCardSize);
    info.uiPlayer = Ref<UIPlayer>(&UIPlayer::Create(bar, "topbar.player", playerAt, controls));
    info.uiPlayer->GetGameObject().AddComponent<UiPortraitLayout>(
        playerAt, RectLayout::Fixed({0.0f, 0.0f}, {0.0f, 0.0f}, {pad, pad}, theme.playerCardSize));

    // The amounts line up from the right, before the settings button.
    const glm::vec2 amount{170.0f, theme.inputHeight * 0.75f};
    // Centres the amount together with a strip of 1.3 small text sizes below it, so the amounts
    // sit above the bar's middle.
    const float top = (theme.topBarHeight - amount.y - theme.smallSize * 1.3f) * 0.5f;
    // The offset first clears the square settings button and the gaps on both its sides, then one
    // amount and gap per index. With pad 12 and a button of 40, the right edges lie 64, 246 and
    // 428 from the bar's right end.
    const auto right = [&](int index) {
        return RectLayout::Fixed(
            {1.0f, 0.0f}, {1.0f, 0.0f},
            {-(pad + theme.smallButtonSize.y + pad + index * (amount.x + pad)), top}, amount);
    };
    // In portrait each amount takes a third of the second line, `pad` apart and from the edges.
    const auto third = [&](int index) {
        // The four gaps (two edges, two between) are shared out equally, so each third gives up
        // 4/3 of `pad`, and the left offset shrinks towards the right to keep the gaps even. With
        // a width of 360 and pad 12, each amount is 104 wide and they start at 12, 128 and 244;
        // the last ends at 348, 12 from the edge.
        RectLayout layout;
        layout.anchorMin = {(2 - index) / 3.0f, 0.0f};
        layout.anchorMax = {(3 - index) / 3.0f, 0.0f};
        layout.pivot = {0.0f, 0.0f};
        layout.anchoredPosition = {pad * (1.0f - (2 - index) / 3.0f),
                                   pad + theme.playerCardSize.y + pad};
        layout.sizeDelta = {-4.0f * pad / 3.0f, amount.y};
        return layout;
    };
    info.uiStageStamina =
        Ref<UIStamina>(&UIStamina::Create(bar, "topbar.stamina", right(0), controls));
    // Kept as a pointer, so the actions must outlive the widget.
    info.uiStageStamina->actions = &actions;
    info.uiHardCurrency = Ref<UICurrency>(
        &UICurrency::Create(bar, "topbar.gems", right(1), controls, UIIcon::Gem, theme.gem));
    info.uiSoftCurrency = Ref<UICurrency>(
        &UICurrency::Create(bar, "topbar.gold", right(2), controls, UIIcon::Gold, theme.gold));
    // The list must keep the order stamina, gems, gold: right(index) has to give each widget the
    // same wide layout it was created with.
    int index = 0;
    for (GameObject* widget :
         {&info.uiStageStamina->GetGameObject(), &info.uiHardCurrency->GetGameObject(),
          &info.uiSoftCurrency->GetGameObject()}) {
        widget->AddComponent<UiPortraitLayout>(right(index), third(index));
        ++index;
    }
    const glm::vec2 settingsSize{theme.smallButtonSize.y, theme.smallButtonSize.y};
    const RectLayout settingsAt =
        RectLayout::Fixed({1.0f, 0.5f}, {1.0f, 0.5f}, {-pad, 0.0f}, settingsSize);
    UiButton& settings = controls.Button(bar, "topbar.settings", settingsAt, UIIcon::Settings,
                                         UIControls::ButtonStyle::Secondary);
    // In portrait the button is centred on the player card's line, not on the taller bar. With pad
    // 12, a card 56 high and a button of 40, it starts at 20, and both centres lie at 40.
    settings.GetGameObject().AddComponent<UiPortraitLayout>(
        settingsAt, RectLayout::Fixed({1.0f, 0.0f}, {1.0f, 0.0f},
                                      {-pad, pad + theme.playerCardSize.y / 2 - settingsSize.y / 2},
                                      settingsSize));
    info.buttonSettings = Ref<UiButton>(&settings);
    return info;
}

// The records are fetched anew each frame instead of being kept, so a replaced one reaches its
// widget at the next update. A widget whose reference is empty is skipped without holding up the
// others.
void UIAllPlayerInfo::Update() {
    if (UIPlayer* player = uiPlayer.Get()) {
        player->data = Player::CurrentPlayer();
    }
    if (UICurrency* gold = uiSoftCurrency.Get()) {
        gold->data = PlayerCurrency::SoftCurrency();
    }
    if (UICurrency* gems = uiHardCurrency.Get()) {
        gems->data = PlayerCurrency::HardCurrency();
    }
    if (UIStamina* stamina = uiStageStamina.Get()) {
        stamina->data = PlayerStamina::StageStamina();
        stamina->isCurrentPlayerStamina = true;
    }
}

} // namespace qelmo
