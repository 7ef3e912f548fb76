// What Escape (and a phone's back button) does: it closes the panel on top (the settings,
// the privacy panel); in battle it opens and closes the pause screen (not over the win or
// lose screen); elsewhere it steps back through the screen's panel history.
#pragma once

namespace qelmo {

class World;

/// Goes one step back; false when there was nowhere to go.
bool GoBack(World& world);

} // namespace qelmo
