// The turn-order bar, a column at the left edge: the unit whose turn it is, then the units
// that act after it, worked out each frame from the fight's own turn rule (PredictTurns), so
// what it shows is what the fight will do unless an action changes the field. Our units are drawn
// in the accent colour, foes in the foe colour. Hidden while nobody's turn is under way (between
// waves, at the end).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace qelmo {

class GamePlayManager;
class UiImage;
class UiText;
struct UITheme;

class UITurnOrderBar : public Component {
public:
    struct Entry {
        Ref<UiImage> face;
        Ref<UiText> label;
    };

    GamePlayManager* manager = nullptr;
    const UITheme* theme = nullptr;
    /// Entry 0 is the unit acting now, then the ones after it.
    std::vector<Entry> entries;
    Ref<GameObject> content;

    /// Builds the bar (named "battle.turns", entries "battle.turns.0", …) under `parent`.
    static UITurnOrderBar& Create(GameObject& parent, const UITheme& theme, int entryCount);

protected:
    /// After the frame's routines, so a turn that began in them shows in the same frame.
    void LateUpdate() override;
};

} // namespace qelmo
