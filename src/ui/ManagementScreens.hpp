// The management scene's own screens beyond the stage map: the inventory with its level-up,
// evolve and sell screens, and the shop with its odds and pull history, opened from a row of
// buttons along the bottom of the map ("manage.inventory", "manage.shop"). Each opens through
// the scene's panel history, so Escape and each screen's close button go back.
#pragma once

namespace qelmo {

class GameObject;
class UIControls;
class UIHistoryManager;

struct ManagementScreens {
    /// Builds the screens and the entry buttons under `screens` (the history's object). The shop's
    /// lucky shelf draws from a fixed seed: which boxes it shows is a shop window, not a reward, so
    /// it needs no secret randomness.
    static void Add(GameObject& screens, UIHistoryManager& history, const UIControls& controls);
};

} // namespace qelmo
