// The sign-in kept on the device stays one the store accepts: a sign-in whose save fails is
// undone and answered with an error, and a start after an interrupted sign-in resumes from
// whichever of the saved sign-ins the store holds.
#include "ServiceFixture.hpp"

#include "service/GameServiceErrorCode.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <filesystem>
#include <functional>

namespace qelmo {
namespace {

using testing::ServiceFixture;

class DeviceSignInTest : public ServiceFixture {
protected:
    // A directory where the save writes its temporary file makes every save fail.
    void BreakSaves() { std::filesystem::create_directory(directory.File("prefs.json.tmp")); }
    void RepairSaves() { std::filesystem::remove(directory.File("prefs.json.tmp")); }

    std::string StoredToken(const std::string& playerId) {
        SqliteDatabase reader(DbPath());
        auto rows =
            reader.ExecuteReader("SELECT loginToken FROM player WHERE id=@id", {{"@id", playerId}});
        return rows.Read() ? rows.GetString(0) : std::string();
    }

    /// What a fresh start of the game reads from the preferences file.
    static std::pair<std::string, std::string> SavedSignIn(const std::string& path) {
        const PreferencesStore saved(path);
        return {saved.GetString("PLAYER_ID"), saved.GetString("LOGIN_TOKEN")};
    }

    std::optional<PlayerResult> Resume() {
        std::optional<PlayerResult> result;
        service->ValidateLoginToken(true, Keep(result), OnError());
        return result;
    }
};

TEST_F(DeviceSignInTest, ASignInWhoseSaveFailsIsUndoneAndTheDeviceResumesThePreviousOne) {
    std::optional<PlayerResult> ann;
    service->Register("ann", "pw", Keep(ann), OnError());
    ASSERT_TRUE(ann);
    const Player guest = SignInGuest("device-1");
    const std::int64_t players = CountRows("player");

    using Operation = std::function<void(std::optional<PlayerResult>&)>;
    const std::vector<std::pair<const char*, Operation>> operations = {
        {"GuestLogin of the signed-in device",
         [&](auto& r) { service->GuestLogin("device-1", Keep(r), OnError()); }},
        {"GuestLogin of a new device",
         [&](auto& r) { service->GuestLogin("device-2", Keep(r), OnError()); }},
        {"Login", [&](auto& r) { service->Login("ann", "pw", Keep(r), OnError()); }},
        {"RegisterOrLogin",
         [&](auto& r) { service->RegisterOrLogin("ann", "pw", Keep(r), OnError()); }},
        {"ValidateLoginToken with a refresh",
         [&](auto& r) { service->ValidateLoginToken(true, Keep(r), OnError()); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        BreakSaves();
        std::optional<PlayerResult> result;
        operation(result);
        EXPECT_FALSE(result);
        EXPECT_EQ(trace.error, GameServiceErrorCode::STORE_FAILED);
        // Nothing was committed: no new account, no new token.
        EXPECT_EQ(CountRows("player"), players);
        EXPECT_EQ(StoredToken(guest.id), guest.loginToken);
        EXPECT_EQ(StoredToken(ann->player->id), ann->player->loginToken);
        // Both the preferences in memory and the file still hold the previous sign-in.
        EXPECT_EQ(service->GetPrefsPlayerId(), guest.id);
        EXPECT_EQ(service->GetPrefsLoginToken(), guest.loginToken);
        EXPECT_EQ(SavedSignIn(preferences.Path()), std::pair(guest.id, guest.loginToken));
        RepairSaves();
    }

    // The next start resumes the guest.
    PreferencesStore restarted(preferences.Path());
    preferences = restarted;
    const auto resumed = Resume();
    ASSERT_TRUE(resumed) << trace.error;
    EXPECT_EQ(resumed->player->id, guest.id);
    EXPECT_EQ(SavedSignIn(preferences.Path()), std::pair(guest.id, resumed->player->loginToken));
}

TEST_F(DeviceSignInTest, ResumingTakesWhicheverSavedSignInTheStoreHolds) {
    const Player guest = SignInGuest("device-1");
    // A kill after the save but before the store committed leaves a new token the store
    // never saw in front of the accepted one; a kill after the commit leaves the replaced
    // one behind it.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"the store never committed the newer token", true},
        {"the replaced token was not dropped yet", false},
    };
    std::string accepted = guest.loginToken;
    for (const auto& [name, acceptedIsTheFallback] : cases) {
        SCOPED_TRACE(name);
        const std::string stale = "not-in-the-store";
        preferences.SetString("PLAYER_ID", guest.id);
        preferences.SetString("LOGIN_TOKEN", acceptedIsTheFallback ? stale : accepted);
        preferences.SetString("FALLBACK_PLAYER_ID", guest.id);
        preferences.SetString("FALLBACK_LOGIN_TOKEN", acceptedIsTheFallback ? accepted : stale);
        ASSERT_TRUE(preferences.Save());

        const auto resumed = Resume();
        ASSERT_TRUE(resumed) << trace.error;
        EXPECT_EQ(resumed->player->id, guest.id);
        accepted = resumed->player->loginToken;
        EXPECT_EQ(StoredToken(guest.id), accepted);
        const PreferencesStore saved(preferences.Path());
        EXPECT_EQ(saved.GetString("LOGIN_TOKEN"), accepted);
        EXPECT_FALSE(saved.HasKey("FALLBACK_PLAYER_ID"));
        EXPECT_FALSE(saved.HasKey("FALLBACK_LOGIN_TOKEN"));
    }
}

TEST_F(DeviceSignInTest, ASignOutWhoseSaveFailsSaysSo) {
    SignInGuest("device-1");
    BreakSaves();
    EXPECT_FALSE(service->Logout());
    RepairSaves();
    EXPECT_TRUE(service->Logout());
    EXPECT_EQ(SavedSignIn(preferences.Path()), std::pair(std::string(), std::string()));
}

} // namespace
} // namespace qelmo
