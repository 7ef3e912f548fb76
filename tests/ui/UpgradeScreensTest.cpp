// The inventory and the level-up, evolve and sell screens played through their controls over
// the real service: the previews shown against what the service then does, and the rules
// the screens keep (nothing to feed at the top level, a failed level-up keeps its pick, the
// automatic evolve pick, an unsellable card not staying picked, one inventory card always
// selected).
#include "GameScreenFixture.hpp"

#include "engine/ui/UiButton.hpp"
#include "player/LevelUpPreview.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/Power.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "ui/UIInventoryManager.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemEvolve.hpp"
#include "ui/UIItemLevelUp.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIItemSell.hpp"

namespace qelmo {
namespace {

// The fixture opens its own handle on the database file the service writes to, so a test can
// compare three views of the same state: the texts on screen, the client cache (PlayerItem,
// PlayerCurrency) and the stored rows. Each test arranges items, shows a screen, taps its controls
// by name and then checks these views against each other.
class UpgradeScreens : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        // Signing in comes first because Give and the stored-balance queries key their rows by
        // Player::CurrentPlayerId().
        SignIn();
        store = std::make_unique<SqliteDatabase>((directory / "qelmoDb.sqlite3").string());
        GameObject& canvas = NewCanvas();
        levelUp = &UIItemLevelUp::Create(canvas, scene.controls, actions());
        evolve = &UIItemEvolve::Create(canvas, scene.controls, actions());
        sell = &UIItemSell::Create(canvas, scene.controls, actions());
        // Created last, since the inventory takes references to the three screens it opens.
        inventory = &UIInventoryManager::Create(canvas, scene.controls, *levelUp, *evolve, *sell);
        scene.Frame();
    }

    /// Puts an item into the store and the client cache, as a grant would.
    std::shared_ptr<PlayerItem> Give(const std::string& id, const std::string& dataId,
                                     int amount = 1, int exp = 0) {
        // The VALUES list names no columns, so its order has to follow the table's: id, player,
        // definition, amount, experience, then two text columns left empty. A change to the
        // table's columns must be repeated here.
        store->ExecuteNonQuery("INSERT INTO playerItem VALUES (@id, @playerId, @dataId, @amount, "
                               "@exp, '', '')",
                               {{"@id", id},
                                {"@playerId", Player::CurrentPlayerId()},
                                {"@dataId", dataId},
                                {"@amount", amount},
                                {"@exp", exp}});
        // The same values go into the client cache. With the row alone the screens would not know
        // the item, and with the cached item alone the service would not.
        auto item = std::make_shared<PlayerItem>();
        item->id = id;
        item->playerId = Player::CurrentPlayerId();
        item->dataId = dataId;
        item->amount = amount;
        item->exp = exp;
        PlayerItem::SetData(item);
        return item;
    }
    // Returns the first match in the map's order, or null when the player has none; callers use
    // the result unchecked and so rely on the items a new player starts with. Fetch a starter item
    // before giving a second one of the same definition, or either of the two may come back.
    std::shared_ptr<PlayerItem> Owned(const std::string& dataId) {
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == dataId) {
                return item;
            }
        }
        return nullptr;
    }
    /// Experience that puts an item of the definition at `level`.
    int ExpForLevel(const std::string& dataId, int level) {
        // Builds a temporary item at the wanted level and reads its experience, so the tests hold
        // no numbers from the experience table. The definition must exist in the pack, because the
        // lookup is dereferenced directly.
        return PlayerItem::CreateActorItemWithLevel(*pack.database->itemsById.Find(dataId), level)
            .exp;
    }
    // Reads the service's balance, not the client's; tests compare it with
    // PlayerCurrency::SoftCurrency() to see that both moved together.
    std::int64_t StoredGold() {
        return store->ExecuteScalar("SELECT amount FROM playerCurrency WHERE playerId=@playerId "
                                    "AND dataId='GOLD'",
                                    {{"@playerId", Player::CurrentPlayerId()}});
    }
    std::int64_t StoredExp(const std::string& id) {
        return store->ExecuteScalar("SELECT exp FROM playerItem WHERE id=@id", {{"@id", id}});
    }
    std::string CardPart(const std::string& card, const char* part) {
        GameObject* found = scene.Find(card).FindChild(part);
        return found != nullptr ? found->GetComponent<UiText>()->Text() : "<none>";
    }
    bool Enabled(const std::string& button) {
        return scene.Find(button).GetComponent<UiButton>()->Interactable();
    }
    // The two frames after the click let the screens take in the change before a test reads them.
    void Tap(const std::string& name) {
        scene.Click(name);
        scene.Frames(2);
    }

    std::unique_ptr<SqliteDatabase> store;
    // Not owned here: these point to the screens made on the canvas in SetUp.
    UIItemLevelUp* levelUp = nullptr;
    UIItemEvolve* evolve = nullptr;
    UIItemSell* sell = nullptr;
    UIInventoryManager* inventory = nullptr;
};

TEST_F(UpgradeScreens, LevelUpWithTwoMaterialsShowsWhatTheServiceThenCharges) {
    const auto knight = Owned("CHAR_KNIGHT");
    const auto first = Give("spare-1", "CHAR_ARCHER");
    const auto second = Give("spare-2", "CHAR_KNIGHT", 1, ExpForLevel("CHAR_KNIGHT", 3));
    levelUp->SetItem(knight);
    levelUp->Show();
    scene.Frames(2);

    Tap("levelup.material.spare-1");
    Tap("levelup.material.spare-2");

    // The expected numbers are worked out before the action, while both materials still exist and
    // the knight has its old level. Each picked material costs one level-up price, hence the
    // factor 2.
    const std::int64_t exp = first->RewardExp() + second->RewardExp();
    const std::int64_t price = 2 * knight->LevelUpPrice();
    EXPECT_EQ(scene.Text("levelup.preview"),
              "+" + LanguageManager::FormatNumber(int(exp)) + " EXP");
    EXPECT_EQ(scene.Text("levelup.price"), LanguageManager::FormatNumber(int(price)));
    EXPECT_TRUE(scene.Shown("levelup.picked.spare-1"));
    // The result is a separate item, so the knight keeps its present level while the card shows
    // the coming one.
    const PlayerItem after = knight->CreateLevelUpItem(int(exp));
    EXPECT_EQ(CardPart("levelup.after", "card.level.level"),
              LanguageManager::FormatNumber(after.Level()));

    Tap("levelup.action");

    EXPECT_EQ(StoredGold(), 1000 - price);
    // Equal to the gained experience alone because the starter knight begins with 0.
    EXPECT_EQ(StoredExp(knight->id), exp);
    // Success clears the pick, so the price falls back to 0, and the "before" card takes over the
    // level that "after" had promised.
    EXPECT_EQ(scene.Text("levelup.price"), "0");
    EXPECT_EQ(CardPart("levelup.before", "card.level.level"),
              LanguageManager::FormatNumber(after.Level()));
    EXPECT_EQ(PlayerCurrency::SoftCurrency()->amount, StoredGold());
    EXPECT_FALSE(scene.Shown("levelup.material.spare-1"));
    EXPECT_FALSE(scene.Shown("levelup.picked.spare-1"));
}

TEST_F(UpgradeScreens, LevelUpShowsTheStatsNowAndAfterWithTheirDifferences) {
    const auto knight = Owned("CHAR_KNIGHT");
    Give("spare-1", "CHAR_KNIGHT", 1, ExpForLevel("CHAR_KNIGHT", 5));
    levelUp->SetItem(knight);
    levelUp->Show();
    scene.Frames(2);
    const int powerNow = Power::OfItem(*knight);
    EXPECT_EQ(scene.Text("levelup.stats.power.before"), LanguageManager::FormatNumber(powerNow));
    EXPECT_EQ(scene.Text("levelup.stats.power.delta"), "") << "nothing picked, nothing changes";

    Tap("levelup.material.spare-1");

    const PlayerItem after =
        knight->CreateLevelUpItem(PlayerItem::FindData("spare-1")->RewardExp());
    const int powerAfter = Power::OfItem(after);
    // Guards the check below: the "+" in front of the difference is right only if power really
    // grows.
    ASSERT_GT(powerAfter, powerNow);
    EXPECT_EQ(scene.Text("levelup.stats.power.after"), LanguageManager::FormatNumber(powerAfter));
    EXPECT_EQ(scene.Text("levelup.stats.power.delta"),
              "+" + LanguageManager::FormatNumber(powerAfter - powerNow));
    // The panel shows whole numbers, so each value is rounded by itself before it is formatted;
    // 10.5 would read as 11.
    const int hpNow = static_cast<int>(std::lround(knight->Attributes()->hp));
    const int hpAfter = static_cast<int>(std::lround(after.Attributes()->hp));
    EXPECT_EQ(scene.Text("levelup.stats.hp.before"), LanguageManager::FormatNumber(hpNow));
    EXPECT_EQ(scene.Text("levelup.stats.hp.after"), LanguageManager::FormatNumber(hpAfter));
    const UiColor grows = scene.Find("levelup.stats.hp.delta").GetComponent<UiText>()->Color();
    EXPECT_EQ(grows, UITheme::Default().success) << "a stat that grows shows in green";
}

TEST_F(UpgradeScreens, AnItemAtItsTopLevelListsNoMaterialsAndCannotBeLevelled) {
    Give("spare-1", "CHAR_ARCHER");
    // Level 20 is the knight's top level. The archer given above would otherwise be offered as
    // material, so its absence comes from the level and not from an empty inventory.
    const auto top = Give("top", "CHAR_KNIGHT", 1, ExpForLevel("CHAR_KNIGHT", 20));
    levelUp->SetItem(top);
    levelUp->Show();
    scene.Frames(2);

    EXPECT_FALSE(scene.Shown("levelup.material.spare-1"));
    EXPECT_FALSE(Enabled("levelup.action"));
    EXPECT_EQ(scene.Text("levelup.preview"), "Maximum level");
}

TEST_F(UpgradeScreens, AFailedLevelUpKeepsThePickAndThePreview) {
    const auto knight = Owned("CHAR_KNIGHT");
    Give("spare-1", "CHAR_ARCHER");
    Give("spare-2", "CHAR_ARCHER");
    // The service's balance is lower than the client believes.
    store->ExecuteNonQuery("UPDATE playerCurrency SET amount=1 WHERE playerId=@playerId",
                           {{"@playerId", Player::CurrentPlayerId()}});
    // The store now holds 1 gold while the client cache keeps its older balance, so the screen
    // lets the action through and the refusal comes from the service.
    levelUp->SetItem(knight);
    levelUp->Show();
    scene.Frames(2);
    Tap("levelup.material.spare-1");
    Tap("levelup.material.spare-2");
    // Kept from before the action, to show that the refusal leaves both texts as they were.
    const std::string preview = scene.Text("levelup.preview");
    const std::string price = scene.Text("levelup.price");

    Tap("levelup.action");

    EXPECT_TRUE(scene.Shown("dialog.window"));
    EXPECT_EQ(levelUp->GetSelectedItemIds(), (std::vector<std::string>{"spare-1", "spare-2"}));
    EXPECT_EQ(scene.Text("levelup.preview"), preview);
    EXPECT_EQ(scene.Text("levelup.price"), price);
    EXPECT_TRUE(scene.Shown("levelup.picked.spare-2"));
    // The refused call must not have written any experience either.
    EXPECT_EQ(StoredExp(knight->id), 0);
}

TEST_F(UpgradeScreens, EvolveWithTheAutomaticPickTakesBothStacksAndEvolves) {
    // The sword needs 3 ore; two stacks of 2 are both picked, showing 4 against 3.
    PlayerItem::RemoveData(Owned("MAT_ORE")->id);
    // The starter ore is removed from the cache and the store alike, so only the two stacks given
    // below can be picked.
    store->ExecuteNonQuery("DELETE FROM playerItem WHERE dataId='MAT_ORE'");
    Give("ore-a", "MAT_ORE", 2);
    Give("ore-b", "MAT_ORE", 2);
    const auto sword = Give("top-sword", "EQUIP_SWORD", 1, ExpForLevel("EQUIP_SWORD", 20));
    evolve->SetItem(sword);
    evolve->Show();
    scene.Frames(2);

    EXPECT_EQ(CardPart("evolve.picked.MAT_ORE", "card.amount"), "4/3");
    EXPECT_EQ(evolve->GetSelectedItemIds(), (std::vector<std::string>{"ore-a", "ore-b"}));
    EXPECT_EQ(scene.Text("evolve.price"), LanguageManager::FormatNumber(sword->EvolvePrice()));
    EXPECT_EQ(CardPart("evolve.after", "card.title"), "Greatsword");

    Tap("evolve.action");

    EXPECT_EQ(StoredGold(), 1000 - 500);
    // Evolving keeps the item's id and changes its definition, so references to the id still hold.
    EXPECT_EQ(store->ExecuteScalar("SELECT COUNT(*) FROM playerItem WHERE id='top-sword' AND "
                                   "dataId='EQUIP_GREATSWORD'"),
              1);
    // 2 + 2 ore less the 3 needed leaves 1. The sum runs over all ore rows, so it does not matter
    // which stack keeps the rest.
    EXPECT_EQ(store->ExecuteScalar("SELECT SUM(amount) FROM playerItem WHERE dataId='MAT_ORE'"), 1);
    EXPECT_EQ(CardPart("evolve.before", "card.title"), "Greatsword");
}

TEST_F(UpgradeScreens, SellingTwoStacksPaysTheShownTotal) {
    const auto archers = Give("spare-1", "CHAR_ARCHER", 2);
    const auto knight = Give("spare-2", "CHAR_KNIGHT", 1, ExpForLevel("CHAR_KNIGHT", 5));
    // Set before Show, so that the list is made with this filter.
    sell->filterSetting = {true, false, {}};
    sell->Show();
    scene.Frames(2);

    Tap("sell.item.spare-1");
    Tap("sell.item.spare-2");

    // Computed before the sale removes the items. A stack pays its amount times the unit price,
    // here 2 archers plus 1 knight; the amounts are widened first so that the products are 64-bit.
    const std::int64_t total = std::int64_t{archers->amount} * archers->SellPrice() +
                               std::int64_t{knight->amount} * knight->SellPrice();
    EXPECT_EQ(scene.Text("sell.total"), LanguageManager::FormatNumber(int(total)));
    Tap("sell.action");
    EXPECT_EQ(StoredGold(), 1000 + total);
    EXPECT_EQ(PlayerCurrency::SoftCurrency()->amount, StoredGold());
    EXPECT_EQ(store->ExecuteScalar("SELECT COUNT(*) FROM playerItem WHERE id LIKE 'spare-%'"), 0);
    EXPECT_FALSE(scene.Shown("sell.item.spare-1"));
    EXPECT_EQ(scene.Text("sell.total"), "0");
}

TEST_F(UpgradeScreens, OpenedForOneItemTheSellScreenPicksExactlyThatStack) {
    const auto ore = Owned("MAT_ORE");
    Give("ore-b", "MAT_ORE", 3);
    sell->filterSetting = {false, false, {}};
    // The pick is made by item id and before Show. The second ore stack shares the definition, so
    // a match by definition would wrongly pick both.
    sell->SetSelectingItemIds({ore->id});
    sell->Show();
    scene.Frames(2);

    EXPECT_EQ(sell->GetSelectedItemIds(), (std::vector<std::string>{ore->id}));
    EXPECT_EQ(sell->totalSellPrice, std::int64_t{ore->amount} * ore->SellPrice());
    sell->Hide();
    // Hiding drops the requested ids, so the next opening does not start with them.
    EXPECT_TRUE(sell->selectingItemIds.empty());
}

TEST_F(UpgradeScreens, ACardThatMayNoLongerBeSoldDoesNotStayPicked) {
    Give("spare-1", "CHAR_ARCHER");
    sell->filterSetting = {true, false, {}};
    sell->Show();
    scene.Frames(2);
    // Since the list was made the archer joined a team.
    PlayerFormation slot;
    slot.playerId = Player::CurrentPlayerId();
    slot.dataId = "STAGE_FORMATION_B";
    slot.position = 0;
    slot.itemId = "spare-1";
    // Only the client cache learns of the team, which is enough for the screen to refuse the pick;
    // the card itself is still in the list and can be tapped.
    PlayerFormation::SetData(slot);

    Tap("sell.item.spare-1");

    EXPECT_TRUE(sell->GetSelectedItemIds().empty());
    EXPECT_EQ(sell->totalSellPrice, 0);
    EXPECT_EQ(scene.Text("sell.total"), "0");
}

TEST_F(UpgradeScreens, TheInventoryKeepsOneCardSelected) {
    inventory->Show();
    scene.Frames(2);
    auto* list = inventory->uiItemList.Get();
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(list->GetSelectedIdList().size(), 1u);
    const std::string first = list->GetSelectedIdList().front();
    const std::string title = CardPart("inventory.detail", "card.title");
    EXPECT_FALSE(title.empty());

    // A tap on the selected card must not clear the selection, as a plain toggle would.
    Tap("inventory.item." + first);

    EXPECT_EQ(list->GetSelectedIdList(), (std::vector<std::string>{first}));
    EXPECT_EQ(CardPart("inventory.detail", "card.title"), title);

    // Another card takes the selection over; the materials filter lists the ore.
    for (const auto& [id, card] : list->UIEntries()) {
        if (id != first) {
            Tap("inventory.item." + id);
            EXPECT_EQ(list->GetSelectedIdList(), (std::vector<std::string>{id}));
            // One other card is enough, and leaving here avoids walking on through entries the tap
            // may have changed.
            break;
        }
    }
    Tap("inventory.filter.materials");
    const auto ore = Owned("MAT_ORE");
    // The card selected before is filtered out, so the selection moves to the ore without a tap.
    EXPECT_EQ(list->GetSelectedIdList(), (std::vector<std::string>{ore->id}));
    EXPECT_EQ(CardPart("inventory.detail", "card.title"), "Iron Ore");
    EXPECT_FALSE(Enabled("inventory.levelup"));
}

TEST_F(UpgradeScreens, TheInventoryOpensTheUpgradeScreensForTheSelectedItem) {
    inventory->Show();
    scene.Frames(2);
    Tap("inventory.filter.equipment");
    // The equipment filter has already selected the sword, so no card is tapped before the buttons
    // are checked.
    const auto sword = Owned("EQUIP_SWORD");
    EXPECT_TRUE(Enabled("inventory.levelup"));
    EXPECT_FALSE(Enabled("inventory.evolve"));

    Tap("inventory.levelup");

    EXPECT_TRUE(levelUp->IsVisible());
    EXPECT_EQ(levelUp->Item(), sword);
    Tap("levelup.close");
    EXPECT_FALSE(levelUp->IsVisible());
    Tap("inventory.sell");
    // The sell screen opens with the inventory's selected item already picked.
    EXPECT_EQ(sell->GetSelectedItemIds(), (std::vector<std::string>{sword->id}));
}

} // namespace
} // namespace qelmo
