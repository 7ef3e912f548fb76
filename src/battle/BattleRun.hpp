// One run of a stage, as a value: which stage, with which helper, from which seed, and the
// session the service opened for it. Whoever starts a run fills in the first three (the
// game from its screens and clock, the sim and tests from their settings); the service's
// answer adds the session; the battle scene is built from it and its manager keeps it, so
// a restart or a finish needs nothing from anywhere else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

class Stage;
struct Player;

struct BattleRun {
    /// The stage fought, with its waves; not owned (it lives in the game database).
    const Stage* stage = nullptr;
    /// The friend or helper fighting along, or none.
    std::shared_ptr<Player> helper;
    /// Seeds the fight's own generator when the battle scene starts.
    std::uint64_t seed = 0;
    /// The service's session of the run; empty until the service opened it.
    std::string session;
};

} // namespace qelmo
