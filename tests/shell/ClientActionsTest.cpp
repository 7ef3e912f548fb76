// The player's actions against the real SQLite store of the starter pack, with a live game
// instance: after each successful action the client caches hold exactly what the store
// holds (every record the result touched reached its cache), and a failed action raises the
// error event with its key and leaves every cache as it was.
#include "ShellFixture.hpp"

#include "../support/TempDirectory.hpp"
#include "content/ContentLoader.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "shell/ClientActions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qelmo::testing {
namespace {

/// What the client knows of the player, in a form two sources can be compared in.
struct PlayerView {
    std::map<std::string, std::string> items; // id: amount, exp, wearer and slot
    std::map<std::string, int> currencies;
    std::map<std::string, int> staminas;
    std::map<std::string, std::string> formations; // slot id: character id
    std::map<std::string, int> clears;             // stage: best rating
    std::set<std::string> unlocks;
    int exp = 0;
    std::string selectedFormation;
    std::string profileName;

    // Compares field by field, so a new field takes part as soon as it is declared; Cached() and
    // Stored() must then both fill it, or the two sides differ.
    bool operator==(const PlayerView&) const = default;
};

// Only what is written into this text is compared for an item. An amount of 1 with 40 exp and no
// wearer gives "1 exp 40 on /".
std::string ItemText(const PlayerItem& item) {
    return std::to_string(item.amount) + " exp " + std::to_string(item.exp) + " on " +
           item.equipItemId + "/" + item.equipPosition;
}

// The Add overloads turn a list into map entries by id, so the order of the list does not matter
// and a repeated id keeps its last record. Stored() relies on them to pick the right part of the
// view from the list's type.
void Add(PlayerView& view, const std::vector<PlayerItem>& items) {
    for (const PlayerItem& item : items) {
        view.items[item.id] = ItemText(item);
    }
}
void Add(PlayerView& view, const std::vector<PlayerCurrency>& currencies) {
    for (const PlayerCurrency& currency : currencies) {
        view.currencies[currency.Id()] = currency.amount;
    }
}
void Add(PlayerView& view, const std::vector<PlayerStamina>& staminas) {
    for (const PlayerStamina& stamina : staminas) {
        view.staminas[stamina.Id()] = stamina.amount;
    }
}
void Add(PlayerView& view, const std::vector<PlayerFormation>& formations) {
    for (const PlayerFormation& slot : formations) {
        view.formations[slot.Id()] = slot.itemId;
    }
}
void Add(PlayerView& view, const std::vector<PlayerClearStage>& clears) {
    for (const PlayerClearStage& clear : clears) {
        view.clears[clear.Id()] = clear.bestRating;
    }
}
void Add(PlayerView& view, const std::vector<PlayerUnlockItem>& unlocks) {
    for (const PlayerUnlockItem& unlock : unlocks) {
        view.unlocks.insert(unlock.Id());
    }
}

// Copies the records out of the static cache into the same kind of list the service answers with,
// so both sources go through the same Add overloads.
template <class Record> std::vector<Record> CachedRecords() {
    std::vector<Record> records;
    for (const auto& [id, record] : Record::DataMap()) {
        records.push_back(*record);
    }
    return records;
}

// GoogleTest prints both views with this when a comparison fails, which shows the record that
// differs. It has to stay in the namespace of PlayerView to be found.
std::ostream& operator<<(std::ostream& out, const PlayerView& view) {
    out << "exp " << view.exp << ", formation " << view.selectedFormation << ", name "
        << view.profileName << "\n";
    for (const auto& [id, text] : view.items) {
        out << "  item " << id << ": " << text << "\n";
    }
    for (const auto& [id, amount] : view.currencies) {
        out << "  currency " << id << ": " << amount << "\n";
    }
    for (const auto& [id, amount] : view.staminas) {
        out << "  stamina " << id << ": " << amount << "\n";
    }
    for (const auto& [id, item] : view.formations) {
        out << "  slot " << id << ": " << item << "\n";
    }
    for (const auto& [id, rating] : view.clears) {
        out << "  clear " << id << ": " << rating << "\n";
    }
    for (const std::string& id : view.unlocks) {
        out << "  unlock " << id << "\n";
    }
    return out;
}

/// The starter pack, loaded before the fixture that runs the service over it.
struct StarterPack {
    ContentPack pack =
        LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter");
};

// The order of the bases matters: StarterPack comes first, so the pack is loaded before
// ShellFixture is handed its database and is freed after ShellFixture is gone.
class ClientActionsTest : protected StarterPack, public ShellFixture {
protected:
    ClientActionsTest() : ShellFixture(pack.database.get()) {
        // EXPECT, since the fatal ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(pack.Ok());
        service->Seed(7);
        instance = StartInstance();
        instance->onServiceError.Add([this](const std::string& key) { errors.push_back(key); });
    }

    // Signs a guest in, gives it two more items behind the client's back, loads the lists and
    // requires caches and store to agree before a test begins.
    void SetUp() override {
        bool signedIn = false;
        actions->GuestLogin("device-1", [&] { signedIn = true; });
        // The callback has to run before GuestLogin returns: the flag is read right here, with no
        // step in between.
        ASSERT_TRUE(signedIn);
        ASSERT_NE(Player::CurrentPlayer(), nullptr);
        // Two spare characters to feed and to sell, as won stages would have given.
        SqliteDatabase store(directory.File("qelmoDb.sqlite3"));
        // The INSERT names no columns, so its values must follow the column order of playerItem,
        // one for each column. The caches learn of these rows only from the load below.
        for (const char* spare : {"spare-1", "spare-2"}) {
            store.ExecuteNonQuery("INSERT INTO playerItem VALUES (@id, @playerId, 'CHAR_ARCHER', "
                                  "1, 40, '', '')",
                                  {{"@id", spare}, {"@playerId", Player::CurrentPlayerId()}});
        }
        // A guest has no name yet; the lists load as they do once it has one.
        instance->GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
        world.Step(kFrame);
        ASSERT_EQ(Cached(), Stored());
    }

    PlayerView Cached() const {
        PlayerView view;
        Add(view, CachedRecords<PlayerItem>());
        Add(view, CachedRecords<PlayerCurrency>());
        Add(view, CachedRecords<PlayerStamina>());
        Add(view, CachedRecords<PlayerFormation>());
        Add(view, CachedRecords<PlayerClearStage>());
        Add(view, CachedRecords<PlayerUnlockItem>());
        if (const auto player = Player::CurrentPlayer()) {
            view.exp = player->exp;
            view.selectedFormation = player->selectedFormation;
            view.profileName = player->profileName;
        }
        return view;
    }

    /// The store's answer to every list, read without touching the caches.
    PlayerView Stored() const {
        PlayerView view;
        // One generic lambda serves the six lists; the type of result.list selects the Add
        // overload. The queries answer before they return, so the view is complete at the end.
        // They get no error callback: a refused query leaves its part of the view empty.
        const auto into = [&view](const auto& result) { Add(view, result.list); };
        service->GetItemList(into);
        service->GetCurrencyList(into);
        service->GetStaminaList(into);
        service->GetFormationList(into);
        service->GetClearStageList(into);
        service->GetUnlockItemList(into);
        // False asks for the player without renewing the login token, so comparing does not change
        // the session the next action uses.
        service->ValidateLoginToken(false, [&view](const PlayerResult& result) {
            view.exp = result.player->exp;
            view.selectedFormation = result.player->selectedFormation;
            view.profileName = result.player->profileName;
        });
        return view;
    }

    // Finds the cached item with this data id; with several of them it is the first in the map's
    // order. ADD_FAILURE is used because ASSERT cannot return from a function with a result, so
    // the test goes on with an empty id.
    std::string Owned(const std::string& dataId) const {
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == dataId) {
                return id;
            }
        }
        ADD_FAILURE() << "no " << dataId;
        return {};
    }

    Ref<GameInstance> instance;
    std::vector<std::string> errors;
};

// The steps form one play session and depend on their order: the sword is equipped before it is
// taken off, the formation is filled before it is selected, and the win needs the session the
// start step stored.
TEST_F(ClientActionsTest, EachActionLeavesTheCachesHoldingWhatTheStoreHolds) {
    const std::string knight = Owned("CHAR_KNIGHT");
    const std::string sword = Owned("EQUIP_SWORD");
    const std::string ore = Owned("MAT_ORE");
    std::string session;
    std::optional<FinishStageResult> won;
    int answered = 0;
    // Each success callback adds one, so a step whose callback is dropped or called twice ends
    // with 0 or 2 instead of 1.
    const auto done = [&] { ++answered; };
    const auto changed = [&](const ItemChanges&) { ++answered; };
    const struct {
        const char* action;
        std::function<void()> run;
    } steps[] = {
        {"profile name", [&] { actions->SetProfileName("Ann", done); }},
        {"level-up",
         [&] {
             actions->LevelUpItem(knight, {{"spare-1", 1}}, changed);
         }},
        {"sale",
         [&] {
             actions->SellItems({{"spare-2", 1}, {ore, 1}}, changed);
         }},
        {"equip", [&] { actions->EquipItem(knight, sword, "WEAPON", done); }},
        {"unequip", [&] { actions->UnEquipItem(sword, done); }},
        {"set formation", [&] { actions->SetFormation(knight, "STAGE_FORMATION_B", 0, done); }},
        {"select formation",
         [&] {
             // SelectFormation takes no callback here, so the step counts itself; the error list
             // and the comparison of the views judge it.
             actions->SelectFormation("STAGE_FORMATION_B");
             ++answered;
         }},
        {"loot box",
         [&] { actions->OpenLootBox("LOOTBOX_GOLD", 0, [&](const auto&) { ++answered; }); }},
        {"start",
         [&] {
             actions->StartStage("STAGE_1", [&](const std::string& started) {
                 session = started;
                 ++answered;
             });
         }},
        {"win",
         [&] {
             actions->FinishStage(session, BaseGameService::BATTLE_RESULT_WIN, 0,
                                  [&](const FinishStageResult& result) {
                                      won = result;
                                      ++answered;
                                  });
         }},
        {"revive", [&] { actions->ReviveCharacters(done); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        answered = 0;
        step.run();
        EXPECT_EQ(answered, 1) << "the caller hears of the success once";
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(Cached(), Stored());
    }
    // The win reported something in each of its parts, so the comparison above saw them all.
    ASSERT_TRUE(won.has_value());
    EXPECT_FALSE(won->updateCurrencies.empty());
    EXPECT_FALSE(won->createItems.empty() && won->updateItems.empty());
    EXPECT_TRUE(won->player.has_value());
    EXPECT_TRUE(won->clearStage.has_value());
    // Caches and store would also agree if neither had changed, so two of the results are checked
    // by value.
    EXPECT_EQ(Player::CurrentPlayer()->selectedFormation, "STAGE_FORMATION_B");
    EXPECT_EQ(Player::CurrentPlayer()->profileName, "Ann");
}

TEST_F(ClientActionsTest, AFailureRaisesTheErrorWithItsKeyAndChangesNoCache) {
    const std::string knight = Owned("CHAR_KNIGHT");
    const std::string sword = Owned("EQUIP_SWORD");
    // A variadic generic lambda fits the callbacks of all these actions, whatever they pass on
    // success.
    const auto unexpected = [](const auto&...) { ADD_FAILURE() << "a failure was answered"; };
    const struct {
        const char* action;
        const char* key;
        std::function<void()> run;
    } cases[] = {
        {"level-up of an item nobody owns", GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA,
         [&] {
             actions->LevelUpItem("no-such-item", {{"spare-1", 1}}, unexpected);
         }},
        {"evolve below the top level", GameServiceErrorCode::CANNOT_EVOLVE,
         [&] { actions->EvolveItem(sword, {}, unexpected); }},
        {"equip in a slot the sword does not fit", GameServiceErrorCode::INVALID_EQUIP_POSITION,
         [&] { actions->EquipItem(knight, sword, "HEAD", unexpected); }},
        {"a box that is not on offer", GameServiceErrorCode::INVALID_LOOT_BOX_DATA,
         [&] { actions->OpenLootBox("NO_SUCH_BOX", 0, unexpected); }},
        {"a formation that is not authored", GameServiceErrorCode::INVALID_FORMATION_DATA,
         [&] { actions->SelectFormation("NOT_AUTHORED"); }},
        {"a stage that is not authored", GameServiceErrorCode::INVALID_STAGE_DATA,
         [&] { actions->StartStage("NO_SUCH_STAGE", unexpected); }},
        {"a win without a run", GameServiceErrorCode::INVALID_BATTLE_SESSION,
         [&] {
             actions->FinishStage("no-session", BaseGameService::BATTLE_RESULT_WIN, 0, unexpected);
         }},
        {"an empty profile name", GameServiceErrorCode::EMPTY_PROFILE_NAME,
         [&] { actions->SetProfileName("", unexpected); }},
        {"a wrong password", GameServiceErrorCode::INVALID_USERNAME_OR_PASSWORD,
         [&] { actions->Login("nobody", "wrong", unexpected); }},
    };
    // Taken once before the loop, so a change left by one case also fails the cases after it.
    const PlayerView before = Cached();
    // Compared below as a pointer, not by contents: a refused login must leave the very same
    // player object in place.
    const std::shared_ptr<Player> signedIn = Player::CurrentPlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        errors.clear();
        c.run();
        EXPECT_EQ(errors, std::vector<std::string>{c.key});
        EXPECT_EQ(Cached(), before);
        EXPECT_EQ(Player::CurrentPlayer(), signedIn);
        // The failure opened the message dialog; hiding it lets the next case begin with none on
        // screen.
        messageDialog.Hide();
    }
}

// Follows the two failure hooks: now runs before LevelUpItem returns, onConfirmed only when the
// player presses yes. The success callback would add "done", which neither list contains.
TEST_F(ClientActionsTest, AfterAFailureTheCallerGoesOnAtOnceAndAgainOnceTheMessageIsConfirmed) {
    std::vector<std::string> heard;
    actions->LevelUpItem("no-such-item", {}, [&](const ItemChanges&) { heard.push_back("done"); },
                         {.now = [&] { heard.push_back("now"); },
                          .onConfirmed = [&] { heard.push_back("confirmed"); }});
    EXPECT_EQ(heard, std::vector<std::string>{"now"});
    ASSERT_TRUE(messageDialog.visible) << "the error is shown";
    EXPECT_EQ(messageDialog.shown.back().content,
              LanguageManager::GetText(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA));

    messageDialog.PressYes();
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "confirmed"}));
}

TEST_F(ClientActionsTest, WithoutAGameInstanceAFailureIsLoggedAndTheCallerStillGoesOn) {
    // Built on the service alone, with no link to the fixture's game instance, whose error event
    // therefore stays silent.
    ClientActions alone(*service);
    bool wentOn = false;
    errors.clear();
    alone.StartStage("NO_SUCH_STAGE", [](const std::string&) { FAIL(); });
    // The success callback is empty and only one of the two hooks is set, so unset ones have to be
    // tolerated.
    alone.LevelUpItem("no-such-item", {}, {}, {.now = [&] { wentOn = true; }});
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(errors.empty()) << "nobody was told through the instance";
}

} // namespace
} // namespace qelmo::testing
