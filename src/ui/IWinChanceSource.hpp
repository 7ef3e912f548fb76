// The odds the preparation panel shows for the chosen team, helper and stage: fights worked
// out headless by whoever runs the game, a slice at a time between frames. The panel only
// asks, lets the work go on once a frame and shows what has come of it.
#pragma once

namespace qelmo {

class Stage;
struct Player;

/// What the fights asked for have come to so far.
struct WinChanceEstimate {
    /// How many fights the question takes; 0 when there is nothing to work out (no character
    /// in the first slot).
    int runs = 0;
    int done = 0;
    int wins = 0;
    /// The stars of the won fights, added up.
    int stars = 0;
    /// The fights could not be run; the panel shows no odds.
    bool failed = false;

    bool IsComplete() const { return runs > 0 && done == runs && !failed; }
};

class IWinChanceSource {
public:
    virtual ~IWinChanceSource() = default;
    /// Asks for the odds of the signed-in player's selected formation, with `helper` (or
    /// none), on `stage`. The question being worked on goes on; another one drops it and
    /// starts afresh.
    virtual void Ask(const Stage& stage, const Player* helper) = 0;
    /// Works on the question for one slice of a frame.
    virtual void Step() = 0;
    virtual const WinChanceEstimate& Estimate() const = 0;
};

} // namespace qelmo
