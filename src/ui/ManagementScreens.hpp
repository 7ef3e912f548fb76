// The management scene's own screens beyond the stage map: the inventory with its level-up,
// evolve and sell screens, the shop with its odds and pull history, the formations and the
// friends and the kept fights, opened from a row of buttons along the bottom of the map
// ("manage.inventory", "manage.shop", "manage.formations", "manage.friends",
// "manage.replays"). Each opens through
// the scene's panel history, so Escape and each screen's close button go back.
#pragma once

namespace qelmo {

class ClientActions;
class GameObject;
class IReplayShelf;
class PreferencesStore;
class UIControls;
class UIHistoryManager;

struct ManagementScreens {
    /// Builds the screens and the entry buttons under `screens` (the history's object). The shop's
    /// lucky shelf draws from a fixed seed: which boxes it shows is a shop window, not a reward, so
    /// it needs no secret randomness.
    /// The story pointer (until the first win), the hint after a lost fight (at the
    /// inventory) and the formation pointer (at the formations entry, once, from the
    /// formation level on) go with the row; `preferences` holds the progress flags (may be
    /// none). Every screen acts through `actions`; the replay list shows `replays` (may be
    /// none).
    static void Add(GameObject& screens, UIHistoryManager& history, const UIControls& controls,
                    ClientActions& actions, PreferencesStore* preferences,
                    IReplayShelf* replays = nullptr);
};

} // namespace qelmo
