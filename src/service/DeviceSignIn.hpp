// The sign-in kept on the device, in the preferences: the player id and login token that
// resume the player at the next start.
//
// A sign-in that issues a new token touches two files, the player store and the
// preferences, and either write can fail or be cut short by a kill. So that the device
// never ends up holding only a token the store no longer accepts, the new sign-in is saved
// on the device *before* the store commits it, together with the sign-in it replaces as a
// fallback; once the store has committed, the fallback is dropped. Whatever stops in
// between, one of the two saved sign-ins is the one the store accepts, and resuming tries
// both. A save that fails undoes the whole operation, so nothing is committed that the
// device does not hold.
#pragma once

#include "platform/PreferencesStore.hpp"

#include <string>

namespace qelmo {

struct SignIn {
    std::string playerId;
    std::string loginToken;

    bool Empty() const { return playerId.empty() && loginToken.empty(); }
    friend bool operator==(const SignIn&, const SignIn&) = default;
};

class DeviceSignIn {
public:
    /// The preferences are owned by the caller and must outlive this.
    explicit DeviceSignIn(PreferencesStore& preferences) : preferences_(preferences) {}

    /// The sign-in to resume.
    SignIn Current() const;
    /// The sign-in replaced by `Current` while the store may not have committed it yet.
    SignIn Fallback() const;

    /// Saves `next` as the current sign-in, with `kept` as its fallback unless it is the
    /// same or empty. When the save fails, the preferences are left as they were and false
    /// is returned. A different player than the current one loses the stored
    /// automatic-play and double-speed settings.
    bool SaveAhead(const SignIn& next, const SignIn& kept);
    /// Drops the fallback once the store holds the current sign-in; false when that save
    /// failed (the current sign-in is saved either way).
    bool Settle();
    /// Saves `signIn` with no fallback (an empty one signs the device out).
    bool Save(const SignIn& signIn) { return SaveAhead(signIn, {}); }
    /// Removes every trace of the stored sign-in and of the player's battle settings, for an
    /// account that no longer exists; false when the save failed.
    bool Forget();

private:
    PreferencesStore& preferences_;
};

} // namespace qelmo
