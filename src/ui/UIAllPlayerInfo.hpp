// The top bar: the signed-in player's card, gold, gems and stage stamina (with its countdown).
// Each frame it hands every widget the cached record; a widget redraws only when that is a
// different record object, which is what happens when a service result replaces one.
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

namespace qelmo {

class ClientActions;
class UICurrency;
class UIControls;
class UIPlayer;
class UIStamina;
class UiButton;

class UIAllPlayerInfo : public UIBase {
public:
    Ref<UIPlayer> uiPlayer;
    Ref<UICurrency> uiSoftCurrency;
    Ref<UICurrency> uiHardCurrency;
    Ref<UIStamina> uiStageStamina;
    /// The settings button at the bar's right end.
    Ref<UiButton> buttonSettings;

    /// The bar across the top of `parent`: "topbar.player", "topbar.gold", "topbar.gems",
    /// "topbar.stamina" (with "topbar.stamina.countdown") and "topbar.settings".
    /// The stamina's recovery runs on the service clock of `actions`.
    static UIAllPlayerInfo& Create(GameObject& parent, const UIControls& controls,
                                   const ClientActions& actions);

protected:
    void Update() override;
};

} // namespace qelmo
