// A list of callbacks that a control raises (a click, a changed value). Listeners are known by
// the id AddListener returns, so a screen can take exactly its own listener off again, or
// clear them all before binding anew. Listeners may add or remove listeners while the event
// is being raised: a listener added then first hears the next raise, one removed is not called.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qelmo {

template <typename... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (IsListening(entry.id)) {
                entry.listener(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    bool IsListening(ListenerId id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace qelmo
