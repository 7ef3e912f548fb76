// Test support: the client's record caches are process-wide, so every test that signs in or
// fills them empties them again, or the next test starts with another test's player.
#pragma once

#include "player/Player.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerBattle.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"

namespace qelmo::testing {

/// Forgets the current player and every cached record of every kind.
inline void ClearClientCaches() {
    Player::SetCurrentPlayer(nullptr);
    Player::ClearData();
    PlayerAuth::ClearData();
    PlayerItem::ClearData();
    PlayerCurrency::ClearData();
    PlayerStamina::ClearData();
    PlayerFormation::ClearData();
    PlayerUnlockItem::ClearData();
    PlayerClearStage::ClearData();
    PlayerBattle::ClearData();
}

} // namespace qelmo::testing
