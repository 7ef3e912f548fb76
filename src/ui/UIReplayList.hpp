// The kept fights ("replays"), opened from the map: one row per fight, newest first, with
// its stage and team, a button that shows it again and one that exports it, and a line
// saying what the last button did. The rows are read when the screen is built: the
// management scene is built anew after every fight.
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

namespace qelmo {

class GameObject;
class IReplayShelf;
class UIControls;
class UiText;

class UIReplayList : public UIBase {
public:
    /// Builds the screen "replays" (hidden) under `parent`: rows "replays.entry.<index>"
    /// (the stage; `.team` the team), "replays.play.<index>", "replays.export.<index>",
    /// "replays.message" and, without a kept fight, "replays.empty". Without a shelf the
    /// screen only says there is nothing kept.
    static UIReplayList& Create(GameObject& parent, const UIControls& controls,
                                IReplayShelf* shelf);

    /// What the last play or export came to.
    Ref<UiText> textMessage;

private:
    IReplayShelf* shelf_ = nullptr;
};

} // namespace qelmo
