#include "player/PlayerItem.hpp"

namespace qelmo {

PlayerItem PlayerItem::Clone() const {
    PlayerItem copy;
    copy.id = id;
    copy.playerId = playerId;
    copy.dataId = dataId;
    copy.amount = amount;
    copy.exp = exp;
    copy.equipItemId = equipItemId;
    copy.equipPosition = equipPosition;
    return copy;
}

} // namespace qelmo
