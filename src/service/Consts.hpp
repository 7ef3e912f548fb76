// Preferences keys that the service's sign-in and the battle share.
#pragma once

namespace qelmo {

struct Consts {
    static constexpr const char* KeyPlayerId = "PLAYER_ID";
    static constexpr const char* KeyLoginToken = "LOGIN_TOKEN";
    static constexpr const char* KeyIsAutoPlay = "G_IS_AUTO_PLAY";
    static constexpr const char* KeyIsSpeedMultiply = "G_IS_SPEED_MULTIPLY";
};

} // namespace qelmo
