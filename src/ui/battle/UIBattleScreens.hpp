// Everything the battle scene shows over the fight, built in one go and plugged into the
// scene's manager: the bars over the units, the floating combat texts, the battle bar (wave
// counter, automatic play, double speed, pause), the turn-order bar, the action menu and the
// win, lose and pause screens, with the fight's summary recorded for the end screens.
// Use it inside the battle scene's hook:
//
//     BuildBattleScene(into, {[&](GamePlayManager& manager) {
//         manager.preferences = &preferences;
//         UIBattleScreens::Attach(into, manager, {.lowerMusic = ...});
//     }});
//
// The screens' summary subscribes to the manager's observers. The chat window is not part
// of it.
#pragma once

#include "battle/scene/BattleSummary.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <functional>

namespace qelmo {

class GamePlayManager;
class UICharacterActionManager;
class UIFriendRequestOffer;
class UIGamePlay;
class UILose;
class UIPauseGame;
class UITurnOrderBar;
class UIWin;
class World;
struct UITheme;

struct UIBattleScreensSettings {
    /// The look; it must outlive the scene. None: the game's own.
    const UITheme* theme = nullptr;
    /// Lowers the music when the win or lose screen opens; none without audio.
    std::function<void()> lowerMusic;
    /// Opens the settings panel from the pause screen; none: no settings button there.
    std::function<void()> openSettings;
    /// Skill buttons in the action menu.
    int skillButtons = 3;
    /// Units on the turn-order bar, the acting one included.
    int turnOrderLength = 7;
};

class UIBattleScreens : public Component {
public:
    BattleSummary summary;
    UIGamePlay* gamePlay = nullptr;
    UITurnOrderBar* turnOrder = nullptr;
    UICharacterActionManager* actionMenu = nullptr;
    UIWin* win = nullptr;
    UILose* lose = nullptr;
    UIPauseGame* pause = nullptr;
    UIFriendRequestOffer* friendRequest = nullptr;

    /// Builds the screens on a canvas of their own in `world` (the battle scene being
    /// built) and sets `manager`'s screens and combat texts and subscribes the summary.
    static UIBattleScreens& Attach(World& world, GamePlayManager& manager,
                                   const UIBattleScreensSettings& settings = {});

protected:
    void OnDestroy() override;

private:
    Ref<GamePlayManager> manager_;
};

} // namespace qelmo
