// A failure of the store itself in the middle of an operation: nothing of the operation
// stays, the failure is logged with SQLite's message, and the client hears "ERROR_UNKNOW"
// after the finish notification instead of waiting forever.
#include "ServiceFixture.hpp"

#include "service/GameServiceErrorCode.hpp"

namespace qelmo {
namespace {

using testing::ServiceFixture;

class StoreFailureTest : public ServiceFixture {
protected:
    /// Every row of every table, as text, to compare the store before and after.
    std::string DumpStore() {
        SqliteDatabase reader(DbPath());
        std::string dump;
        for (const char* table :
             {"player", "playerItem", "playerAuth", "playerCurrency", "playerStamina",
              "playerFormation", "playerUnlockItem", "playerClearStage", "playerBattle"}) {
            auto rows =
                reader.ExecuteReader(std::string("SELECT * FROM ") + table + " ORDER BY id");
            dump += table;
            dump += ":\n";
            while (rows.Read()) {
                for (int column = 0; column < rows.FieldCount(); ++column) {
                    dump += rows.GetString(column) + "|";
                }
                dump += "\n";
            }
        }
        return dump;
    }

    /// Makes the store refuse one kind of write from now on, as a full disk would.
    void BreakStore(const std::string& when) {
        SqliteDatabase writer(DbPath());
        writer.ExecuteNonQuery("CREATE TRIGGER failing " + when +
                               " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    }
};

TEST_F(StoreFailureTest, AccountCreationFailingAtItsLastWriteLeavesNothingBehind) {
    SignInGuest("device-1");
    const std::string before = DumpStore();
    BreakStore("BEFORE INSERT ON player");

    std::optional<PlayerResult> result;
    service->GuestLogin("device-2", Keep(result), OnError());
    EXPECT_FALSE(result);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "finish", "error"}));
    EXPECT_EQ(trace.error, GameServiceErrorCode::UNKNOW);
    // The auth row, balances, items, unlocks and formation slots written before the
    // failing insert are all gone.
    EXPECT_EQ(DumpStore(), before);
    EXPECT_TRUE(LogContains("database or disk is full"));
}

TEST_F(StoreFailureTest, FailedTokenRotationKeepsTheOldToken) {
    const Player player = SignInGuest("device-1");
    const std::string before = DumpStore();
    BreakStore("BEFORE UPDATE ON player");

    std::optional<PlayerResult> result;
    service->ValidateLoginToken(true, Keep(result), OnError());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "finish", "error"}));
    EXPECT_EQ(trace.error, GameServiceErrorCode::UNKNOW);
    EXPECT_EQ(DumpStore(), before);

    // The service is still usable: the old token passes, reads still work.
    std::optional<ItemListResult> items;
    service->GetItemList(Keep(items), OnError());
    EXPECT_TRUE(items) << trace.error;
    for (const auto& [level, line] : logLines) {
        EXPECT_EQ(line.find(player.loginToken), std::string::npos) << line;
    }
}

} // namespace
} // namespace qelmo
