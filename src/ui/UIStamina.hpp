// Shows a stamina balance: its icon and amount, and, for the signed-in player's own stage
// stamina, the amount against its maximum ("7/30") and the recovery over time. Each frame the
// widget works out how many points the time since the record's recovery time has earned, adds them
// (capped at the maximum for the player's level) to the client's cached record, and shows the time
// left to the next point as "mm:ss". The service keeps its own count and its records replace this
// one whenever a result carries them.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "player/PlayerStamina.hpp"
#include "ui/UIDataItem.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

class ClientActions;
class UIControls;
class UiImage;
class UiText;

class UIStamina : public UIDataItemOf<std::shared_ptr<PlayerStamina>> {
public:
    Ref<UiImage> imageIcon;
    Ref<UiText> textAmount;
    /// The countdown to the next point.
    Ref<UiText> recoveryingTime;
    bool isCurrentPlayerStamina = false;
    /// Whose service clock the recovery is counted on; none: no recovery is shown.
    const ClientActions* actions = nullptr;
    /// The maximum worked out in the current frame.
    int tempMaxStamina = 0;

    /// The stamina glyph, the amount "<name>.amount" and the countdown "<name>.countdown"
    /// under it.
    static UIStamina& Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                             const UIControls& controls);

    /// "mm:ss" of the minutes (0 to 59) and seconds of a span of milliseconds.
    static std::string FormatCountdown(std::int64_t milliseconds);

    void SetupInfo(const PlayerStamina* record);
    /// A price the player's balance is short of shows in the danger colour.
    void MarkShort(bool isShort);
    bool IsEmpty() const override { return !data || data->dataId.empty(); }

protected:
    void Update() override;
    void UpdateData() override { SetupInfo(data.get()); }
    void Clear() override { SetupInfo(nullptr); }

private:
    void CountRecovery();
    /// The amount as shown: with the maximum for the player's own stamina.
    std::string AmountText(std::int32_t amount) const;

    UiColor amountColor_{};
    UiColor shortColor_{};
};

} // namespace qelmo
