// A player's session through the service console over the starter content, the way tools
// and QA drive the game: the rules answer there, and their results reach the client caches
// that later rules consult.
#include "TempDirectory.hpp"
#include "app/cli/ServiceConsole.hpp"
#include "content/ContentLoader.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "service/SQLiteGameService.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace qelmo::testing {
namespace {

class RulesConsoleTest : public ::testing::Test {
protected:
    RulesConsoleTest()
        : previousSink(Log::SetSink([](LogLevel, std::string_view) {})),
          pack(LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests" / "packs" / "starter")),
          preferences(directory.File("prefs")) {
        BasePlayerData::SetGameDatabase(pack.database.get());
        SQLiteGameServiceSettings settings;
        settings.dbPath = directory.File("store.sqlite3");
        settings.passwordHashCost = PasswordHashCost::Minimum();
        service = std::make_unique<SQLiteGameService>(*pack.database, preferences, clock, settings);
        console = std::make_unique<cli::ServiceConsole>(*service, clock);
    }
    ~RulesConsoleTest() override { Log::SetSink(previousSink); }

    cli::Json Ask(const char* op, const cli::Json& args = cli::Json::object()) {
        return cli::Json::parse(console->Answer(cli::Json{{"op", op}, {"args", args}}.dump()));
    }
    /// The result of a call that must succeed.
    cli::Json Result(const char* op, const cli::Json& args = cli::Json::object()) {
        const cli::Json answer = Ask(op, args);
        EXPECT_EQ(answer["ok"], true) << op << ": " << answer.dump();
        return answer["result"];
    }
    std::string SlotItem(std::int32_t position) {
        const auto slot = PlayerFormation::TryGetData("STAGE_FORMATION_A", position);
        return slot ? slot->itemId : "-";
    }
    std::string FirstItemOf(const std::string& dataId) {
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == dataId) {
                return id;
            }
        }
        return {};
    }
    std::int32_t Gold() { return PlayerCurrency::TryGetData("GOLD")->amount; }

    // A fresh client state for each test: empty caches, nobody signed in.
    ClientState clientState;
    Log::Sink previousSink;
    TempDirectory directory;
    ContentPack pack;
    DeviceClock clock;
    PreferencesStore preferences;
    std::unique_ptr<SQLiteGameService> service;
    std::unique_ptr<cli::ServiceConsole> console;
};

TEST_F(RulesConsoleTest, ANewPlayersFirstSession) {
    ASSERT_EQ(Ask("SetClock", {{"ms", 63933580800000}})["ok"], true);
    ASSERT_EQ(Ask("Seed", {{"seed", 5}})["ok"], true);
    Result("GuestLogin", {{"deviceId", "device-1"}});
    const std::string knight = FirstItemOf("CHAR_KNIGHT");
    const std::string archer = FirstItemOf("CHAR_ARCHER");
    const std::string sword = FirstItemOf("EQUIP_SWORD");
    EXPECT_EQ(SlotItem(0), knight);
    EXPECT_EQ(SlotItem(1), archer);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(PlayerStamina::TryGetData("STAGE_STAMINA")->amount, 20);

    // A stage won without losses: three stars, rewards in the caches.
    const cli::Json started = Result("StartStage", {{"stageDataId", "STAGE_1"}});
    EXPECT_EQ(started["stamina"]["amount"], 15);
    const cli::Json won =
        Result("FinishStage",
               {{"session", started["session"]}, {"battleResult", 2}, {"deadCharacters", 0}});
    EXPECT_EQ(won["rating"], 3);
    EXPECT_EQ(won["clearStage"]["bestRating"], 3);
    EXPECT_EQ(Gold(), 1000 + won["rewardSoftCurrency"].get<int>());
    EXPECT_EQ(PlayerItem::FindData(knight)->exp, 5);
    EXPECT_EQ(
        Ask("FinishStage",
            {{"session", started["session"]}, {"battleResult", 2}, {"deadCharacters", 0}})["error"],
        "ERROR_INVALID_BATTLE_SESSION");

    // Fourteen minutes of five-minute recovery bring two points.
    Ask("AdvanceClock", {{"ms", 14 * 60000}});
    Result("ValidateLoginToken", {{"refreshToken", false}});
    EXPECT_EQ(Result("GetStaminaList")["list"][0]["amount"], 17);

    // Worn equipment and team members are neither sold nor fed.
    Result("EquipItem",
           {{"characterId", knight}, {"equipmentId", sword}, {"equipPosition", "WEAPON"}});
    EXPECT_EQ(Result("Inspect", {{"itemId", sword}})["EquippedByItem"], knight);
    const std::int32_t goldBeforeSale = Gold();
    EXPECT_TRUE(
        Result("SellItems", {{"items", {{sword, 1}, {archer, 1}}}})["deleteItemIds"].empty());
    EXPECT_TRUE(
        Result("LevelUpItem", {{"itemId", knight}, {"materials", {{archer, 1}}}})["deleteItemIds"]
            .empty());
    Result("UnEquipItem", {{"equipmentId", sword}});
    EXPECT_EQ(Result("SellItems", {{"items", {{sword, 1}}}})["deleteItemIds"][0], sword);
    EXPECT_EQ(Gold(), goldBeforeSale + 10);
    EXPECT_FALSE(PlayerItem::FindData(sword));

    // Moving the archer onto the knight's slot swaps them.
    Result("SetFormation",
           {{"characterId", archer}, {"formationName", "STAGE_FORMATION_A"}, {"position", 0}});
    EXPECT_EQ(SlotItem(0), archer);
    EXPECT_EQ(SlotItem(1), knight);

    // Ten draws cost 9,000 gold, more than the player has; one draw is affordable.
    EXPECT_EQ(Ask("OpenLootBox", {{"lootBoxDataId", "LOOTBOX_GOLD"}, {"packIndex", 1}})["error"],
              "ERROR_NOT_ENOUGH_SOFT_CURRENCY");
    const std::int32_t goldBeforeBox = Gold();
    Result("OpenLootBox", {{"lootBoxDataId", "LOOTBOX_GOLD"}, {"packIndex", 0}});
    EXPECT_EQ(Gold(), goldBeforeBox - 1000);
    const cli::Json pulls = Result("GetLootBoxPullList")["list"];
    ASSERT_EQ(pulls.size(), 1u);
    EXPECT_EQ(pulls[0]["dataId"], "LOOTBOX_GOLD");
    EXPECT_EQ(pulls[0]["price"], 1000);
    EXPECT_EQ(pulls[0]["rewards"].size(), 1u);
}

} // namespace
} // namespace qelmo::testing
