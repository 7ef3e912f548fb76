// What Escape (and a phone's back button) does: it closes the panel on top (the settings,
// the privacy panel), else steps back through the screen's panel history. The battle's
// pause takes it when the battle screens offer one.
#pragma once

namespace qelmo {

class World;

/// Goes one step back; false when there was nowhere to go.
bool GoBack(World& world);

} // namespace qelmo
