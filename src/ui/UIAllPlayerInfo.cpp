#include "ui/UIAllPlayerInfo.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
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
    const RectLayout barAt{
        {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, theme.topBarHeight}};
    GameObject& bar = controls.Panel(parent, "topbar", barAt, theme.panel).GetGameObject();
    auto& info = bar.AddComponent<UIAllPlayerInfo>();
    const float pad = theme.spacing;
    info.uiPlayer = Ref<UIPlayer>(&UIPlayer::Create(
        bar, "topbar.player",
        RectLayout::Fixed({0.0f, 0.5f}, {0.0f, 0.5f}, {pad, 0.0f}, theme.playerCardSize),
        controls));

    // The amounts line up from the right, before the settings button.
    const glm::vec2 amount{170.0f, theme.inputHeight * 0.75f};
    const float top = (theme.topBarHeight - amount.y - theme.smallSize * 1.3f) * 0.5f;
    const auto right = [&](int index) {
        return RectLayout::Fixed(
            {1.0f, 0.0f}, {1.0f, 0.0f},
            {-(pad + theme.smallButtonSize.y + pad + index * (amount.x + pad)), top}, amount);
    };
    info.uiStageStamina =
        Ref<UIStamina>(&UIStamina::Create(bar, "topbar.stamina", right(0), controls));
    info.uiStageStamina->actions = &actions;
    info.uiHardCurrency = Ref<UICurrency>(
        &UICurrency::Create(bar, "topbar.gems", right(1), controls, UIIcon::Gem, theme.gem));
    info.uiSoftCurrency = Ref<UICurrency>(
        &UICurrency::Create(bar, "topbar.gold", right(2), controls, UIIcon::Gold, theme.gold));
    UiButton& settings =
        controls.Button(bar, "topbar.settings",
                        RectLayout::Fixed({1.0f, 0.5f}, {1.0f, 0.5f}, {-pad, 0.0f},
                                          {theme.smallButtonSize.y, theme.smallButtonSize.y}),
                        UIIcon::Settings, UIControls::ButtonStyle::Secondary);
    info.buttonSettings = Ref<UiButton>(&settings);
    return info;
}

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
