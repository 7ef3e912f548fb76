// Preferences keys that the service's sign-in, the battle and the screens share.
#pragma once

namespace qelmo {

struct Consts {
    static constexpr const char* KeyPlayerId = "PLAYER_ID";
    static constexpr const char* KeyLoginToken = "LOGIN_TOKEN";
    static constexpr const char* KeyIsAutoPlay = "G_IS_AUTO_PLAY";
    static constexpr const char* KeyIsSpeedMultiply = "G_IS_SPEED_MULTIPLY";
    /// Followed by a stage's `stageNumberIntA` in decimal: the rating (an integer) of the
    /// stage's most recent win, written by the win screen and read by the stage map.
    static constexpr const char* KeyRatingPrefix = "RATING";
};

} // namespace qelmo
