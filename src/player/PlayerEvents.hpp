// Events with one record argument, for screens that bind to a record.
#pragma once

#include "player/Player.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"

#include <functional>
#include <vector>

namespace qelmo {

// Calls its listeners synchronously in the order they were added, each with a reference to the
// same record, so a change made by one is seen by the next and by the caller.
template <class Record> class RecordEvent {
public:
    // Duplicates are kept: a listener added twice runs twice.
    void AddListener(std::function<void(Record&)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // A listener must not add or remove listeners of this event, since the vector is being walked.
    void Invoke(Record& record) const {
        for (const auto& listener : listeners_) {
            listener(record);
        }
    }

private:
    std::vector<std::function<void(Record&)>> listeners_;
};

using PlayerEvent = RecordEvent<Player>;
using PlayerAuthEvent = RecordEvent<PlayerAuth>;
using PlayerCurrencyEvent = RecordEvent<PlayerCurrency>;
using PlayerFormationEvent = RecordEvent<PlayerFormation>;
using PlayerItemEvent = RecordEvent<PlayerItem>;
using PlayerStaminaEvent = RecordEvent<PlayerStamina>;

} // namespace qelmo
