// The stage preparation panel: the chosen stage in detail, the player's active formation
// (read-only), the helpers the player may take along, and the start button. A stage starts
// only when the first position of the active formation holds a character; the battle flow
// then asks the service to start it (stamina is checked there) and loads the battle. While
// the stamina the top bar shows is short of the stage's cost, start is disabled and a line
// above it says how much is needed and when it will be there. Above that, the chance that
// the team and helper win the stage with automatic play, and the stars they may expect,
// worked out while the panel is shown.
#pragma once

#include "definitions/BaseStage.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "player/Player.hpp"
#include "ui/UIDataItem.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace qelmo {

class ClientActions;
class IWinChanceSource;
class UIControls;
class UIFormation;
class UIHelperList;
class UIHistoryManager;
class UIStage;
class UiButton;
class UiText;
class PreferencesStore;

class UIStagePreparation : public UIDataItemOf<const BaseStage*> {
public:
    Ref<UIFormation> uiCurrentFormation;
    /// The card each formation slot shows.
    ObjectTemplate slotTemplate;
    /// A card inside the panel showing the same stage.
    Ref<UIStage> uiStage;
    Ref<UIHelperList> uiHelperList;
    Ref<UiButton> startButton;
    /// Why start is disabled: "prep.start.reason".
    Ref<UiText> textStartReason;
    /// The odds of the chosen team and helper: "prep.winchance".
    Ref<UiText> textWinChance;
    /// Works the odds out, a slice each frame while the panel is shown; none: no odds.
    IWinChanceSource* winChance = nullptr;
    /// Seeds each run started here; none: the service clock's milliseconds.
    std::function<std::uint64_t()> runSeed;

    /// The panel over `parent`'s area below the top bar: "prep.stage" (the stage in detail),
    /// "prep.slot.<position>", "prep.helper.<index>", "prep.start" and "prep.back" (which
    /// goes back through `history`). The run starts, and the helpers are read, through
    /// `actions`.
    static UIStagePreparation& Create(GameObject& parent, const UIControls& controls,
                                      UIHistoryManager& history, ClientActions& actions,
                                      PreferencesStore* preferences);

    void Show() override;
    using UIBase::Hide;
    void OnClickStartStage();
    /// The first helper selected in the helper list, or none.
    std::shared_ptr<Player> GetHelper();
    bool IsEmpty() const override { return data == nullptr || data->Id().empty(); }

protected:
    void Update() override;
    void UpdateData() override;
    void Clear() override {}

private:
    void ShowSelectedFormation();
    /// Enables start when the stamina covers the stage, else says why it does not.
    void ShowStaminaCheck();
    /// Asks for the odds of what is chosen now, works on them and shows them when done.
    void ShowWinChance();

    ClientActions* actions_ = nullptr;
};

} // namespace qelmo
