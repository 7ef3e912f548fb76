// The notification that a service error reached the player: it carries the error key (for
// example "ERROR_NOT_ENOUGH_STAGE_STAMINA"), so the sim, tests and screens learn of errors
// without reading the log. Listeners are called in subscription order.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qelmo {

class ServiceErrorEvent {
public:
    using Listener = std::function<void(const std::string& errorKey)>;

    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }

    void Raise(const std::string& errorKey) const {
        for (const auto& listener : listeners_) {
            listener(errorKey);
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace qelmo
