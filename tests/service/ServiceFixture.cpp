/*
 * Empties the client-side maps that the player record types keep for the whole process, calling
 * the static ClearData of each type in turn, so that records cached earlier can't be found by
 * later code.
 */
#include "ServiceFixture.hpp"

#include "player/PlayerAuth.hpp"
#include "player/PlayerBattle.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"

namespace qelmo::testing {

void ServiceFixture::ClearCaches() {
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
