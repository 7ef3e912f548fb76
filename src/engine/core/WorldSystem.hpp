// A per-world service that steps with the simulation, such as physics. The world makes one of
// each type on first use (World::GetSystem) and owns it, so subsystems above the core can hook
// into the frame without the core knowing them.
#pragma once

namespace qelmo {

class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    /// Runs once per fixed step, after every component's FixedUpdate; `seconds` of scaled time.
    virtual void FixedStep(float seconds) { (void)seconds; }
};

} // namespace qelmo
