/*
 * Turns a stamina record into an icon, an amount text and a countdown, and keeps the signed-in
 * player's amount growing between service results. A data change redraws the icon and amount
 * through SetupInfo, while each frame CountRecovery credits the points earned since the record's
 * recovery time and writes them into the shared record itself. Both paths format the amount with
 * AmountText, so the maximum appears the same way in each. Recovery needs isCurrentPlayerStamina,
 * actions and a stamina definition to be in place; otherwise the widget shows a balance without a
 * countdown.
 */
#include "ui/UIStamina.hpp"

#include "definitions/GameDatabase.hpp"
#include "definitions/Stamina.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "player/Player.hpp"
#include "shell/ClientActions.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIAmountWidget.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"

#include <algorithm>
#include <cstdio>

namespace qelmo {

UIStamina& UIStamina::Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                             const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    const UIAmountWidget parts =
        UIAmountWidget::Build(parent, name, layout, controls, UIIcon::Stamina, theme.stamina);
    auto& widget = parts.object->AddComponent<UIStamina>();
    widget.imageIcon = Ref<UiImage>(parts.icon);
    widget.textAmount = Ref<UiText>(parts.amount);
    // Under the strip, as wide as it is.
    const RectLayout below{
        {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, 2.0f}, {0.0f, theme.smallSize * 1.3f}};
    UiText& countdown = controls.Label(*parts.object, name + ".countdown", below, "",
                                       theme.smallSize, UiTextAlignment::Right);
    countdown.SetColor(theme.textMuted);
    countdown.SetWrap(false);
    widget.recoveryingTime = Ref<UiText>(&countdown);
    // Both colours are copied from the theme, so MarkShort can switch between them later without
    // holding on to the theme.
    widget.amountColor_ = theme.text;
    widget.shortColor_ = theme.danger;
    return widget;
}

// Whole seconds are kept and the rest is dropped: 125,900 ms gives 125 s, shown as "02:05". A
// negative span is held at "00:00".
std::string UIStamina::FormatCountdown(std::int64_t milliseconds) {
    const std::int64_t seconds = std::max<std::int64_t>(0, milliseconds / 1000);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

// A null record is drawn as a default-constructed one, which is how Clear resets the widget
// through the same code.
void UIStamina::SetupInfo(const PlayerStamina* record) {
    const PlayerStamina empty;
    const PlayerStamina& shown = record != nullptr ? *record : empty;
    if (UiImage* icon = imageIcon.Get()) {
        const Stamina* definition = shown.StaminaData();
        icon->SetImage(definition != nullptr ? definition->icon : std::string());
    }
    if (UiText* amount = textAmount.Get()) {
        amount->SetText(AmountText(shown.amount));
    }
}

void UIStamina::MarkShort(bool isShort) {
    if (UiText* amount = textAmount.Get()) {
        amount->SetColor(isShort ? shortColor_ : amountColor_);
    }
}

// The maximum is looked up by the id in data, not by the record given to SetupInfo. Without the
// player flag, data, database or definition, the plain amount is returned; without a signed-in
// player the maximum is that of level 1.
std::string UIStamina::AmountText(std::int32_t amount) const {
    const std::string shown = LanguageManager::FormatNumber(amount);
    const GameDatabase* database = BasePlayerData::GameDatabase();
    if (!isCurrentPlayerStamina || !data || database == nullptr) {
        return shown;
    }
    const Stamina* definition = database->staminasById.Find(data->dataId);
    if (definition == nullptr) {
        return shown;
    }
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    const int maximum = definition->maxAmountTable.Calculate(player ? player->Level() : 1,
                                                             database->playerMaxLevel);
    return shown + "/" + LanguageManager::FormatNumber(maximum);
}

void UIStamina::Update() {
    UIDataItem::Update();
    if (isCurrentPlayerStamina) {
        CountRecovery();
    }
}

void UIStamina::CountRecovery() {
    tempMaxStamina = 0;
    const GameDatabase* database = BasePlayerData::GameDatabase();
    const Stamina* definition = nullptr;
    if (data && database != nullptr) {
        definition = database->staminasById.Find(data->dataId);
    }
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    if (definition != nullptr) {
        tempMaxStamina = definition->maxAmountTable.Calculate(player ? player->Level() : 1,
                                                              database->playerMaxLevel);
    }
    // A non-null definition implies a non-null data, since it was found through data's id, so the
    // order of these tests keeps the dereference valid. Clearing the text here removes the last
    // countdown once the balance is full.
    if (definition == nullptr || data->amount >= tempMaxStamina || actions == nullptr) {
        if (UiText* countdown = recoveryingTime.Get()) {
            countdown->SetText("");
        }
        return;
    }
    const std::int64_t now = actions->ServiceTime();
    const std::int64_t elapsed = now - data->recoveredTime;
    const std::int64_t unit = UnitMilliseconds(definition->recoverUnit);
    const std::int64_t duration = definition->recoverDuration;
    // Integer division leaves only whole periods: with a unit of 60,000 ms and a duration of 5,
    // 720,000 ms are 12 units and earn 2 points. A duration of 0 earns nothing and must not reach
    // the division.
    const std::int64_t gained = duration == 0 ? 0 : elapsed / unit / duration;
    if (gained > 0) {
        // The sum is made in 64 bits and capped before narrowing, so a long absence cannot
        // overflow the amount: 29 plus 2 with a maximum of 30 gives 30.
        data->amount = static_cast<std::int32_t>(
            std::min<std::int64_t>(data->amount + gained, tempMaxStamina));
        // Restarting the period keeps the same points from being credited again on the next frame.
        data->recoveredTime = now;
        if (UiText* amount = textAmount.Get()) {
            amount->SetText(AmountText(data->amount));
        }
    }
    // Counted from the recovery time as it now stands: right after a point was gained the
    // next one is a whole period away, not a negative time.
    if (UiText* countdown = recoveryingTime.Get()) {
        countdown->SetText(FormatCountdown(unit * duration - (now - data->recoveredTime)));
    }
}

} // namespace qelmo
