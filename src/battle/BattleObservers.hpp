// Everyone who listens to a fight: the screens' summary, the sounds, the sim's event log, a
// test. The battle reports each moment once, through Report, and every subscriber hears it
// in the order they subscribed; nobody hands events on, so an event added to
// IBattleObserver reaches every subscriber as soon as the battle reports it. A subscriber
// that goes before the fight unsubscribes itself. Reporting to nobody costs one test.
#pragma once

#include "battle/BattleObserver.hpp"

#include <algorithm>
#include <vector>

namespace qelmo {

class BattleObservers {
public:
    /// Adds `observer` after the others; one already subscribed is not added twice.
    void Subscribe(IBattleObserver& observer) {
        if (std::find(list_.begin(), list_.end(), &observer) == list_.end()) {
            list_.push_back(&observer);
        }
    }
    void Unsubscribe(const IBattleObserver& observer) { std::erase(list_, &observer); }

    /// Tells every subscriber, e.g. `Report(&IBattleObserver::OnWave, wave)`. Subscribing or
    /// unsubscribing from inside an event is not allowed.
    template <class... Params, class... Args>
    void Report(void (IBattleObserver::*event)(Params...), const Args&... args) const {
        for (IBattleObserver* observer : list_) {
            (observer->*event)(args...);
        }
    }

private:
    std::vector<IBattleObserver*> list_;
};

} // namespace qelmo
