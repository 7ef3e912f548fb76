// A notification without arguments that any number of listeners subscribe to, raised in
// subscription order (the service's start and finish notifications).
#pragma once

#include <functional>
#include <vector>

namespace qelmo {

class ServiceEvent {
public:
    void Add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }

    void Raise() const {
        for (const auto& listener : listeners_) {
            listener();
        }
    }

private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace qelmo
