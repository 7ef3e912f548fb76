/*
 * Keeps two sign-ins, the current one and a fallback, as pairs of strings in the caller's
 * preferences; the object holds no copy of its own. SaveAhead rewrites both pairs, Settle drops
 * the fallback pair, and Forget drops both. Changes are made on the preferences first and then
 * stored by a single Save.
 */
#include "service/DeviceSignIn.hpp"

#include "service/Consts.hpp"

namespace qelmo {

namespace {

constexpr const char* kFallbackPlayerId = "FALLBACK_PLAYER_ID";
constexpr const char* kFallbackLoginToken = "FALLBACK_LOGIN_TOKEN";

} // namespace

SignIn DeviceSignIn::Current() const {
    return {preferences_.GetString(Consts::KeyPlayerId),
            preferences_.GetString(Consts::KeyLoginToken)};
}

SignIn DeviceSignIn::Fallback() const {
    return {preferences_.GetString(kFallbackPlayerId), preferences_.GetString(kFallbackLoginToken)};
}

bool DeviceSignIn::SaveAhead(const SignIn& next, const SignIn& kept) {
    // A fallback equal to the new sign-in adds nothing, so it becomes empty, which below deletes
    // the fallback keys.
    const SignIn fallback = kept == next ? SignIn{} : kept;
    if (preferences_.HasKey(Consts::KeyPlayerId) && Current() == next && Fallback() == fallback) {
        return true; // already saved as asked
    }
    // Copied before the first change, so a failed Save can restore the battle settings too.
    const PreferencesStore before = preferences_;
    // Must run before the id is overwritten, because Current reads it back. A new token for the
    // same player keeps the settings.
    if (Current().playerId != next.playerId) {
        preferences_.DeleteKey(Consts::KeyIsAutoPlay);
        preferences_.DeleteKey(Consts::KeyIsSpeedMultiply);
    }
    preferences_.SetString(Consts::KeyPlayerId, next.playerId);
    preferences_.SetString(Consts::KeyLoginToken, next.loginToken);
    if (!fallback.Empty()) {
        preferences_.SetString(kFallbackPlayerId, fallback.playerId);
        preferences_.SetString(kFallbackLoginToken, fallback.loginToken);
    } else {
        preferences_.DeleteKey(kFallbackPlayerId);
        preferences_.DeleteKey(kFallbackLoginToken);
    }
    if (!preferences_.Save()) {
        preferences_ = before;
        return false;
    }
    return true;
}

bool DeviceSignIn::Forget() {
    for (const char* key :
         {Consts::KeyPlayerId, Consts::KeyLoginToken, kFallbackPlayerId, kFallbackLoginToken,
          Consts::KeyIsAutoPlay, Consts::KeyIsSpeedMultiply}) {
        preferences_.DeleteKey(key);
    }
    return preferences_.Save();
}

bool DeviceSignIn::Settle() {
    if (!preferences_.HasKey(kFallbackPlayerId)) {
        return true;
    }
    preferences_.DeleteKey(kFallbackPlayerId);
    preferences_.DeleteKey(kFallbackLoginToken);
    return preferences_.Save();
}

} // namespace qelmo
