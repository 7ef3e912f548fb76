// The preparation panel's odds beside a signed-in game client on a real store: they are the
// odds `qelmo-cli sim` gives the same team, helper, stage and seeds; a new team or helper
// drops the fights of the old question; and the player's store, caches and random sources
// are as they were.
#include "app/cli/WinChanceEstimator.hpp"
#include "SimProcess.hpp"
#include "TempDirectory.hpp"
#include "app/cli/ServiceConsole.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "player/PlayerItem.hpp"
#include "service/SQLiteGameService.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace qelmo::cli {
namespace {

namespace fs = std::filesystem;

// The clock is frozen at this value in each test, so results cannot depend on when the suite runs.
constexpr std::int64_t kStartTime = 63933580800000;

// The game's service, with its random sources in view: what each would draw next.
class ObservedService : public SQLiteGameService {
public:
    using SQLiteGameService::SQLiteGameService;

    // Draws from copies of the three sources: the copies advance, the service's own sources do
    // not. Two calls with no draw in between therefore return the same three numbers.
    std::array<std::uint64_t, 3> NextDraws() const {
        RandomSource gold = softCurrencyRandom;
        RandomSource drops = itemDropRandom;
        RandomSource boxes = lootBoxRandom;
        return {gold.Next(), drops.Next(), boxes.Next()};
    }
};

// A signed-in game client on a real store in a temporary directory. The constructor builds it from
// the bottom up: pack, preferences, service, console, then a guest login and an equipped sword
// sent as console requests. Tests then put an estimator beside it and compare.
class WinChanceEstimatorTest : public ::testing::Test {
protected:
    WinChanceEstimatorTest() {
        previousSink_ = Log::SetSink([](LogLevel, std::string_view) {});
        pack_ = LoadContentPack(fs::path(QELMO_SOURCE_DIR) / "tests" / "packs" / "starter");
        EXPECT_TRUE(pack_.Ok());
        BasePlayerData::SetGameDatabase(pack_.database.get());
        preferences_ = std::make_unique<PreferencesStore>(directory_.File("prefs.json"));
        SQLiteGameServiceSettings settings;
        settings.dbPath = directory_.File("qelmoDb.sqlite3");
        // The fixture signs a guest in for every test, so the password hash is kept at its
        // cheapest.
        settings.passwordHashCost = PasswordHashCost::Minimum();
        clock_.Freeze(kStartTime);
        service_ =
            std::make_unique<ObservedService>(*pack_.database, *preferences_, clock_, settings);
        service_->Seed(11);
        console_ = std::make_unique<ServiceConsole>(*service_, clock_);
        // The player's own team: the knight with the starting sword, and the archer.
        Ask("GuestLogin", {{"deviceId", "odds-device"}});
        // Works only after the login above, which fills the item cache that the lookup searches.
        const std::string knight = CachedItemId("CHAR_KNIGHT");
        Ask("EquipItem", {{"characterId", knight},
                          {"equipmentId", CachedItemId("EQUIP_SWORD")},
                          {"equipPosition", "WEAPON"}});
        // Kept for the command line of the sim, which must field the knight at the level the
        // player really has.
        knightLevel_ = PlayerItem::FindData(knight)->Level();
    }

    // The console goes before the service it refers to, and both go before the old sink returns,
    // so whatever they log while closing is still swallowed.
    ~WinChanceEstimatorTest() override {
        console_.reset();
        service_.reset();
        Log::SetSink(previousSink_);
    }

    void Ask(const char* op, const Json& args) {
        const Json answer = Json::parse(console_->Answer(Json{{"op", op}, {"args", args}}.dump()));
        EXPECT_TRUE(answer["ok"].get<bool>()) << op << ": " << answer.dump();
    }
    // Returns the first cached item made from `dataId`; with duplicates, which one depends on the
    // cache's order.
    std::string CachedItemId(const std::string& dataId) {
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == dataId) {
                return id;
            }
        }
        ADD_FAILURE() << "no cached " << dataId;
        return {};
    }
    const Stage& StageNamed(const std::string& id) {
        return *dynamic_cast<const Stage*>(pack_.database->stagesById.Find(id));
    }
    /// The sim's helper character at `level`, a little way into it.
    Player Helper(const std::string& character, int level) {
        Player helper;
        helper.id = "helper";
        helper.mainCharacter = character;
        // A player carries experience, not a level, so this takes the experience at which `level`
        // begins and adds one point. The sim is given the bare level, and the odds are still
        // expected to match.
        helper.mainCharacterExp =
            PlayerItem::CreateActorItemWithLevel(*pack_.database->itemsById.Find(character), level)
                .exp +
            1;
        return helper;
    }
    // Steps until all runs are done or the estimate fails. The slice limit ends the loop if no
    // progress is made, so callers check IsComplete() themselves. With 0 runs it returns at once.
    static WinChanceEstimate Finish(WinChanceEstimator& odds) {
        for (int slice = 0; slice < 100000 && odds.Estimate().done < odds.Estimate().runs &&
                            !odds.Estimate().failed;
             ++slice) {
            odds.Step();
        }
        return odds.Estimate();
    }
    // A file that does not exist reads as empty.
    std::vector<char> Bytes(const std::string& name) {
        std::ifstream file(directory_.File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    Log::Sink previousSink_;
    ClientState clientState_; // the game's: current throughout
    // Members are destroyed in reverse order, so the directory and the pack, declared first,
    // outlive the service and console that use them.
    qelmo::testing::TempDirectory directory_;
    ContentPack pack_;
    DeviceClock clock_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<ObservedService> service_;
    std::unique_ptr<ServiceConsole> console_;
    int knightLevel_ = 1;
};

// Asks the same question twice, once in this process and once of the command in a child process,
// and compares total wins and stars.
TEST_F(WinChanceEstimatorTest, TheOddsAreTheSimsForTheSameTeamHelperStageAndSeeds) {
    struct Case {
        const char* stage;
        const char* helper; // none: fights alone
        int helperLevel;
    };
    const Case cases[] = {
        {"STAGE_1", nullptr, 0}, {"STAGE_2", "CHAR_MAGE", 6}, {"STAGE_3", "CHAR_CLERIC", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        WinChanceEstimator odds(*pack_.database);
        // Held in a local so that the pointer given to Ask stays valid while the fights run.
        const Player helper = c.helper ? Helper(c.helper, c.helperLevel) : Player{};
        odds.Ask(StageNamed(c.stage), c.helper ? &helper : nullptr);
        const WinChanceEstimate estimate = Finish(odds);
        ASSERT_TRUE(estimate.IsComplete());
        EXPECT_EQ(estimate.runs, 200);

        // Spells out the fixture's team: the knight at its level with a level 1 sword, a level 1
        // archer and an empty third slot. Run n uses seed 1 + n, so 200 runs cover seeds 1 to 200,
        // matching the estimator's default count checked above.
        std::string arguments = std::string("--content ") + QELMO_SOURCE_DIR +
                                "/tests/packs/starter --stage " + c.stage +
                                " --team CHAR_KNIGHT:" + std::to_string(knightLevel_) +
                                "+EQUIP_SWORD,CHAR_ARCHER,-" + " --seed 1 --runs 200";
        if (c.helper) {
            arguments += std::string(" --helper ") + c.helper + ":" + std::to_string(c.helperLevel);
        }
        const qelmo::testing::SimOutcome sim = qelmo::testing::RunSim(arguments);
        ASSERT_EQ(sim.code, 0) << sim.err;
        int wins = 0;
        int stars = 0;
        // The closing summary is cut off because it is no fight; without --log each line left is
        // one run.
        std::istringstream lines(qelmo::testing::FightLines(sim.out));
        for (std::string line; std::getline(lines, line);) {
            const nlohmann::json run = nlohmann::json::parse(line);
            wins += run["result"] == "win" ? 1 : 0;
            stars += run["rating"].get<int>();
        }
        EXPECT_EQ(estimate.wins, wins);
        EXPECT_EQ(estimate.stars, stars);
    }
}

TEST_F(WinChanceEstimatorTest, ANewTeamOrHelperDropsTheFightsOfTheOldQuestion) {
    WinChanceSettings settings;
    settings.runs = 30;
    settings.slice = {}; // one fight a slice
    const Stage& stage = StageNamed("STAGE_3");
    const Player mage = Helper("CHAR_MAGE", 6);

    // An estimator that never heard another question gives the reference result.
    WinChanceEstimator fresh(*pack_.database, settings);
    fresh.Ask(stage, &mage);
    const WinChanceEstimate expected = Finish(fresh);
    ASSERT_TRUE(expected.IsComplete());

    WinChanceEstimator odds(*pack_.database, settings);
    odds.Ask(stage, nullptr);
    // With an empty slice each Step is one fight, which makes the count of 2 below exact.
    odds.Step();
    odds.Step();
    EXPECT_EQ(odds.Estimate().done, 2);
    odds.Ask(stage, nullptr); // the same question goes on
    EXPECT_EQ(odds.Estimate().done, 2);
    odds.Ask(stage, &mage);
    EXPECT_EQ(odds.Estimate().done, 0);
    const WinChanceEstimate asked = Finish(odds);
    // Equal totals show that the two fights without a helper were dropped and that the seeds began
    // again from the first.
    EXPECT_EQ(asked.wins, expected.wins);
    EXPECT_EQ(asked.stars, expected.stars);

    // A team without a character in the first slot cannot fight: nothing to work out.
    Ask("SetFormation", {{"characterId", ""},
                         {"formationName", Player::CurrentPlayer()->selectedFormation},
                         {"position", 0}});
    // The stage and helper are unchanged; only the formation differs, so the estimator has to
    // notice the player's new team by itself.
    odds.Ask(stage, &mage);
    EXPECT_EQ(odds.Estimate().runs, 0);
    // Zero runs must not pass for a finished estimate, even though no fight is left to do.
    EXPECT_FALSE(odds.Estimate().IsComplete());
}

TEST_F(WinChanceEstimatorTest, ThePlayersStoreCachesAndRandomSourcesAreUntouched) {
    const std::vector<char> store = Bytes("qelmoDb.sqlite3");
    // SQLite in write-ahead mode puts new writes in this file first, so the main file alone could
    // look unchanged after a write.
    const std::vector<char> log = Bytes("qelmoDb.sqlite3-wal");
    const std::vector<char> preferences = Bytes("prefs.json");
    const auto draws = service_->NextDraws();
    // Plain values are copied out, since a kept item pointer would show later changes on both
    // sides of the comparison.
    std::map<std::string, std::pair<std::string, int>> items;
    for (const auto& [id, item] : PlayerItem::DataMap()) {
        items[id] = {item->dataId, item->exp};
    }
    const std::string playerId = Player::CurrentPlayer()->id;

    WinChanceEstimator odds(*pack_.database);
    const Player mage = Helper("CHAR_MAGE", 6);
    odds.Ask(StageNamed("STAGE_2"), &mage);
    // The fights must really run to the end, or finding everything unchanged would prove nothing.
    ASSERT_TRUE(Finish(odds).IsComplete());

    // Compares addresses: the game's own state object must be current again, not one with equal
    // contents.
    EXPECT_EQ(&ClientState::Current(), &clientState_);
    EXPECT_EQ(Player::CurrentPlayer()->id, playerId);
    std::map<std::string, std::pair<std::string, int>> itemsAfter;
    for (const auto& [id, item] : PlayerItem::DataMap()) {
        itemsAfter[id] = {item->dataId, item->exp};
    }
    EXPECT_EQ(itemsAfter, items);
    // One extra draw from a source would shift its next number and show here.
    EXPECT_EQ(service_->NextDraws(), draws);
    EXPECT_EQ(Bytes("qelmoDb.sqlite3"), store);
    EXPECT_EQ(Bytes("qelmoDb.sqlite3-wal"), log);
    EXPECT_EQ(Bytes("prefs.json"), preferences);
}

} // namespace
} // namespace qelmo::cli
