#include "player/Player.hpp"

namespace qelmo {

Player Player::Clone() const {
    Player copy;
    copy.id = id;
    copy.profileName = profileName;
    copy.loginToken = loginToken;
    copy.exp = exp;
    copy.selectedFormation = selectedFormation;
    copy.mainCharacter = mainCharacter;
    copy.mainCharacterExp = mainCharacterExp;
    return copy;
}

std::shared_ptr<Player> Player::CurrentPlayer() {
    if (CurrentPlayerId().empty()) {
        return nullptr;
    }
    return FindData(CurrentPlayerId());
}

void Player::SetCurrentPlayer(std::shared_ptr<Player> player) {
    if (!player || player->id.empty()) {
        SetCurrentPlayerId({});
        return;
    }
    std::string id = player->id;
    SetData(std::move(player));
    SetCurrentPlayerId(std::move(id));
}

} // namespace qelmo
