// The stage map: one stage card per stage of the game database, in its order, in a
// scrolling grid. A chosen card hands its stage to the preparation panel and opens it.
#pragma once

#include "ui/UIBase.hpp"

#include <string>
#include <vector>

namespace qelmo {

class PreferencesStore;
class UIControls;
class UIHistoryManager;
class UIStage;
class UIStagePreparation;

class UIStageMap : public UIBase {
public:
    std::vector<Ref<UIStage>> cards;

    /// The map below the top bar; each card is "map.stage.<stage id>".
    static UIStageMap& Create(GameObject& parent, const UIControls& controls,
                              UIHistoryManager& history, UIStagePreparation& preparation,
                              PreferencesStore* preferences);
};

} // namespace qelmo
