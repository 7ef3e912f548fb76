// Deleting an account on a real store: no row of the player is left in any table the store
// has (found through SQLite's own list of tables), another player's rows stay as they were,
// and the device forgets the sign-in.
#include "DataDirectory.hpp"

#include "service/GameServiceErrorCode.hpp"

namespace qelmo::testing {
namespace {

// The rows of every table that mention `text` anywhere.
std::vector<std::string> RowsMentioning(const std::string& dbPath, const std::string& text) {
    std::vector<std::string> found;
    for (const auto& [table, rows] : EveryRow(dbPath)) {
        for (const std::string& row : rows) {
            if (row.find(text) != std::string::npos) {
                found.push_back(table + ": " + row);
            }
        }
    }
    return found;
}

TEST(AccountDeletionTest, NoRowOfThePlayerRemainsAndOtherPlayersKeepTheirs) {
    ClientState clientState;
    DataDirectory device;
    const Player other = device.SignInGuest("device-other");
    device.Play();
    const Player leaving = device.SignInGuest("device-leaving");
    device.Play();
    const auto othersRows = RowsMentioning(device.DbPath(), other.id);
    ASSERT_GE(RowsMentioning(device.DbPath(), leaving.id).size(), 8u)
        << "the player has rows in most tables before";

    bool deleted = false;
    device.service->DeleteAccount([&](const GameServiceResult&) { deleted = true; });
    ASSERT_TRUE(deleted);
    EXPECT_EQ(RowsMentioning(device.DbPath(), leaving.id), std::vector<std::string>{});
    EXPECT_EQ(RowsMentioning(device.DbPath(), other.id), othersRows);
    EXPECT_EQ(Player::CurrentPlayer(), nullptr);
    const PreferencesStore kept(device.PrefsPath());
    EXPECT_FALSE(kept.HasKey(Consts::KeyPlayerId));
    EXPECT_FALSE(kept.HasKey(Consts::KeyLoginToken));
    EXPECT_FALSE(kept.HasKey(Consts::KeyIsAutoPlay)) << "the player's battle settings go too";

    // The device's guest sign-in now makes a new account.
    EXPECT_NE(device.SignInGuest("device-leaving").id, leaving.id);
}

TEST(AccountDeletionTest, WithoutAValidSignInNothingIsRemoved) {
    ClientState clientState;
    DataDirectory device;
    device.SignInGuest("device-a");
    device.Play();
    const auto before = EveryRow(device.DbPath());
    Player::CurrentPlayer()->loginToken = "stale";
    std::string error;
    device.service->DeleteAccount({}, [&](const std::string& failure) { error = failure; });
    EXPECT_EQ(error, GameServiceErrorCode::INVALID_LOGIN_TOKEN);
    EXPECT_EQ(EveryRow(device.DbPath()), before);
}

} // namespace
} // namespace qelmo::testing
