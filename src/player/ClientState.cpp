/*
 * Ties the process-wide current pointer to the lifetime of its owner and forgets the signed-in
 * player's records on request. Accessors reach the state through Current, so an owner has to exist
 * before the first read. SignOut empties the caches in place and leaves the owner current, ready
 * for another player.
 */
#include "player/ClientState.hpp"

#include "player/Player.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerBattle.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"

#include <stdexcept>

namespace qelmo {

ClientState::ClientState() {
    if (current_ != nullptr) {
        throw std::logic_error("a ClientState is already live: destroy it before making another");
    }
    current_ = this;
}

ClientState::~ClientState() {
    // A state kept aside ends while the owner it ran beside stays current.
    if (current_ == this) {
        current_ = nullptr;
    }
}

void ClientState::SignOut() {
    currentPlayerId.clear();
    RecordsOf<Player>().clear();
    RecordsOf<PlayerAuth>().clear();
    RecordsOf<PlayerCurrency>().clear();
    RecordsOf<PlayerFormation>().clear();
    RecordsOf<PlayerItem>().clear();
    // Clearing the map directly does not go through Refile, so the index must be emptied beside it
    // or it would still file items that are gone.
    itemIndex_.Clear();
    RecordsOf<PlayerStamina>().clear();
    RecordsOf<PlayerUnlockItem>().clear();
}

void ClientState::Refile(const PlayerItem* before, const PlayerItem* after) {
    if (before != nullptr) {
        // Removal goes first, so that it cannot take out the new filing when both records share an
        // id.
        itemIndex_.Remove(*before);
    }
    if (after != nullptr) {
        itemIndex_.Add(*after);
    }
}

ClientState& ClientState::Current() {
    if (current_ == nullptr) {
        throw std::logic_error("no ClientState: create one before using the client's records");
    }
    return *current_;
}

} // namespace qelmo
