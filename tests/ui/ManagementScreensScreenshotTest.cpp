/*
 * Draws the inventory, shop, formation, equipment and friends screens into picture files and
 * checks that each window holds enough different shades to have really been drawn. The fixture
 * builds the client by hand: content, preferences, a store in a temporary directory, a guest login
 * and the player's lists. That happens once per test, while each window size inside a test gets
 * its own shooter, world, game instance and screens. Whatever a test changes in the store or in
 * the player's data is therefore still there at the next size, and a test that spends something
 * has to give it back.
 */
#include "GameLanguages.hpp"
#include "ScreenShooter.hpp"
#include "TempDirectory.hpp"
#include "WindowSizes.hpp"

#include "content/ContentLoader.hpp"
#include "engine/core/GameObject.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerItem.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIEquipmentManager.hpp"
#include "ui/UIFormationManager.hpp"
#include "ui/UIFriendManager.hpp"
#include "ui/UIInventoryManager.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemEvolve.hpp"
#include "ui/UIItemLevelUp.hpp"
#include "ui/UIItemSell.hpp"
#include "ui/UILootBox.hpp"
#include "ui/UILootBoxList.hpp"
#include "ui/UILootBoxManager.hpp"
#include "ui/UILootBoxOdds.hpp"
#include "ui/UILootBoxPullHistory.hpp"
#include "ui/UIPlayerList.hpp"
#include "ui/UISharedDialogs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qelmo {
namespace {

using testing::Picture;
using testing::ScreenShooter;
using testing::StartInGameLanguage;

/// The brightest pixel of `rect` that `cover` (a window drawn over part of it) leaves in view.
int BrightestBeside(const Picture& picture, const UiRect& rect, const UiRect& cover) {
    const UiRect over = rect.Intersection(cover);
    // The cover misses the rectangle, so the whole of it is in view.
    if (over.width <= 0 || over.height <= 0) {
        return picture.Brightest(rect);
    }
    // What is left around the overlap, cut into four strips that do not overlap: above and below
    // at full width, left and right at the height of the overlap. For a rect of 100 x 100 at 0,0
    // and an overlap of 80 x 40 at 20,30 they are 100 x 30 on top, 100 x 30 from y 70, 20 x 40 on
    // the left and 0 wide on the right.
    const UiRect strips[] = {{rect.x, rect.y, rect.width, over.y - rect.y},
                             {rect.x, over.Bottom(), rect.width, rect.Bottom() - over.Bottom()},
                             {rect.x, over.y, over.x - rect.x, over.height},
                             {over.Right(), over.y, rect.Right() - over.Right(), over.height}};
    int brightest = 0;
    for (const UiRect& strip : strips) {
        // Where the cover reaches an edge of the rectangle the strip on that side has no area and
        // is passed over.
        if (strip.width > 0 && strip.height > 0) {
            brightest = std::max(brightest, picture.Brightest(strip));
        }
    }
    // Stays 0 when the cover hides the whole rectangle.
    return brightest;
}

// The management screens drawn for real at every checked window size (the friends screen
// not yet on a phone held upright), for a new player of the starter pack signed in against
// a real store, with the game instance and its dialogs; in English and in the game's French,
// whose longer words must fit the same boxes.
class ManagementScreensScreenshot : public ::testing::TestWithParam<const char*> {
protected:
    ManagementScreensScreenshot() {
        preferences =
            std::make_unique<PreferencesStore>((directory.Path() / "prefs.json").string());
        // GetParam() is the language code from the suite at the end of the file, so the whole
        // fixture is built once per language and test.
        StartInGameLanguage(texts, GetParam());
        pack = LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter");
        // A plain pointer to the database that pack owns; pack has to stay as it is while the
        // client uses it.
        clientState.gameDatabase = pack.database.get();
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory.Path() / "store.sqlite3").string();
        // The cheapest hashing is enough for a login that lives as long as one test.
        settings.passwordHashCost = PasswordHashCost::Minimum();
        service =
            std::make_unique<SQLiteGameService>(*pack.database, *preferences, clock, settings);
        actions = std::make_unique<ClientActions>(*service);
        // The lines after this call use the current player's id, so they count on the callback
        // having run by the time GuestLogin returns. It makes the player current and hands the
        // login to the service for the calls that follow.
        service->GuestLogin("device-1", [this](const PlayerResult& result) {
            Player::SetCurrentPlayer(std::make_shared<Player>(*result.player));
            service->SetPrefsLogin(result.player->id, result.player->loginToken);
        });
        // Spare characters to feed and sell, as a few won stages would have given.
        SqliteDatabase store(settings.dbPath);
        // The rows go straight into the table. No columns are named, so the values must follow the
        // order of the table's columns. The fixed ids let tests find the cards by name, such as
        // levelup.material.spare-1.
        for (const char* spare : {"spare-1", "spare-2", "spare-3"}) {
            store.ExecuteNonQuery("INSERT INTO playerItem VALUES (@id, @playerId, 'CHAR_ARCHER', "
                                  "1, 40, '', '')",
                                  {{"@id", spare}, {"@playerId", Player::CurrentPlayerId()}});
        }
        // Fetched after the rows were inserted, as otherwise the spare characters would be missing
        // from PlayerItem's map.
        service->GetItemList(GameInstance::OnGameServiceItemListResult);
        service->GetCurrencyList(GameInstance::OnGameServiceCurrencyListResult);
        service->GetFormationList(GameInstance::OnGameServiceFormationListResult);
        service->GetAvailableLootBoxList(GameInstance::OnGameServiceAvailableLootBoxListResult);
    }

    /// The picture's name: "screen-<what>", with the language after it when not English.
    std::string ShotName(const std::string& what) const {
        return testing::ShotName("screen-" + what, GetParam());
    }
    /// Shoots the screen as screen-<what> and checks that the control `window` is drawn (it
    /// shows many shades); returns the picture's path, empty when none was written.
    std::string ShootDrawn(ScreenShooter& shooter, const std::string& what,
                           const std::string& window) const {
        const std::string path = shooter.Shoot(ShotName(what));
        EXPECT_FALSE(path.empty()) << what;
        // An ASSERT macro can't be used in a function that returns a value, so the failure is
        // recorded above and the function leaves by itself before it tries to load a picture that
        // isn't there.
        if (path.empty()) {
            return path;
        }
        // The window has to exist in the world by now, because the pointer from Find is used as it
        // comes.
        const UiRect rect =
            shooter.GetWorld().Find(window)->GetComponent<RectTransform>()->ScreenRect();
        // A window that failed to draw, or drew as a plain box, would show only a few shades and
        // stay under this limit.
        EXPECT_GT(Picture::Load(path).Shades(rect), 20u) << what;
        return path;
    }

    // Returns the first match in the map's order, so it suits items of which the player has one;
    // null when none is owned.
    std::shared_ptr<PlayerItem> Owned(const std::string& dataId) {
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == dataId) {
                return item;
            }
        }
        return nullptr;
    }

    /// A canvas with the game instance and its shared dialogs in the shooter's world.
    GameObject& StartGame(World& world, const UIControls& controls) {
        // This is the instance that GameInstance::Singleton() gives the tests when they close a
        // dialog. It is made anew in each shooter's world, while the service, the database and the
        // actions it points at stay with the fixture.
        world.Instantiate(ObjectTemplate{"GameInstance", [&](GameObject& root) {
                                             root.AddComponent<GameServiceComponent>(*service);
                                             auto& made = root.AddComponent<GameInstance>();
                                             made.gameDatabase = pack.database.get();
                                             made.actions = actions.get();
                                             UISharedDialogs::Attach(made);
                                         }});
        GameObject& canvas = UiCanvas::Create(world, "canvas").GetGameObject();
        // A stretched panel behind the screens, so that they are drawn over the theme's own
        // colour.
        controls.Panel(canvas, "background", RectLayout::Stretch(), controls.Theme().panel);
        return canvas;
    }

    // Members are destroyed from the last to the first: the actions go before the service they
    // were built on, and the service before the content, clock and preferences it was given. The
    // temporary directory goes after the objects that keep files in it.
    ClientState clientState;
    qelmo::testing::TempDirectory directory;
    std::unique_ptr<PreferencesStore> preferences;
    DeviceClock clock;
    LanguageManager texts;
    ContentPack pack;
    std::unique_ptr<SQLiteGameService> service;
    std::unique_ptr<ClientActions> actions;
};

TEST_P(ManagementScreensScreenshot, InventoryLevelUpEvolveAndSellDrawAtBothSizes) {
    ASSERT_TRUE(pack.Ok());
    for (const glm::ivec2 size : testing::kWindowSizes) {
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        World& world = shooter.GetWorld();
        const UIControls controls;
        GameObject& canvas = StartGame(world, controls);
        // The three windows are made before the inventory, which takes references to them.
        auto& levelUp = UIItemLevelUp::Create(canvas, controls, *actions);
        auto& evolve = UIItemEvolve::Create(canvas, controls, *actions);
        auto& sell = UIItemSell::Create(canvas, controls, *actions);
        auto& inventory = UIInventoryManager::Create(canvas, controls, levelUp, evolve, sell);
        // Draws the new objects once before a screen is shown; the picture itself is not looked
        // at.
        shooter.Shoot("unused", 1);

        struct Shot {
            const char* name;
            UIBase* screen;
            const char* window;
        };
        inventory.Show();
        levelUp.SetItem(Owned("CHAR_KNIGHT"));
        evolve.SetItem(Owned("EQUIP_SWORD"));
        sell.filterSetting = {true, false, {}};
        for (const Shot& shot :
             {Shot{"inventory", &inventory, "inventory"}, Shot{"levelup", &levelUp, "levelup"},
              Shot{"evolve", &evolve, "evolve"}, Shot{"sell", &sell, "sell"}}) {
            // The casts give the list one common type, as the four screens are different classes.
            for (UIBase* other : {static_cast<UIBase*>(&inventory), static_cast<UIBase*>(&levelUp),
                                  static_cast<UIBase*>(&evolve), static_cast<UIBase*>(&sell)}) {
                // Hides whatever an earlier round left open, so that each picture shows its own
                // window alone. Screens that are already hidden are left as they are.
                if (other != shot.screen && other->IsVisible()) {
                    other->Hide();
                }
            }
            shot.screen->Show();
            // The sell and level-up windows are drawn with something chosen. Nothing is sold or
            // fed here, so the spare characters are still there at the next size.
            if (shot.screen == &sell) {
                sell.SetSelectingItemIds({"spare-3"});
            }
            if (shot.screen == &levelUp) {
                world.Find("levelup.material.spare-1")->GetComponent<UIItem>()->Select(1, true);
            }
            ShootDrawn(shooter, shot.name, shot.window);
        }
    }
}

TEST_P(ManagementScreensScreenshot, ShopOddsRewardsAndPullHistoryDrawAtBothSizes) {
    ASSERT_TRUE(pack.Ok());
    for (const glm::ivec2 size : testing::kWindowSizes) {
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        World& world = shooter.GetWorld();
        const UIControls controls;
        GameObject& canvas = StartGame(world, controls);
        auto& shop = UILootBoxManager::Create(canvas, controls, 1, *actions);
        shooter.Shoot("unused", 1);
        const auto shoot = [&](const char* name, const char* window) {
            ShootDrawn(shooter, name, window);
        };

        shop.Show();
        shoot("shop", "shop");
        // Pays 1,000 gold for pack 0, which takes the whole purse. It also stores the pull that
        // the history picture below needs.
        shop.uiLootBoxList->Find("LOOTBOX_GOLD")->OnClickOpen(0);
        shoot("shop-reward", "reward.window");
        // The reward dialog has to go before the next picture, or it would be drawn there too.
        GameInstance::Singleton()->HideRewardItemsDialog();
        shop.uiOdds->ShowOdds(*pack.database->lootBoxesById.Find("LOOTBOX_GOLD"));
        shoot("shop-odds", "odds.window");
        // A box of 28 rewards: the list scrolls inside the window.
        LootBox longBox = *pack.database->lootBoxesById.Find("LOOTBOX_GOLD");
        // A separate copy, because inserting a vector's own range into itself is not allowed: the
        // iterators may become invalid when it grows. longBox is a copy as well, so the content
        // pack keeps its four rewards.
        const auto fourRewards = longBox.lootboxRewards;
        // Six more copies of the four rewards: 4 + 6 x 4 = 28.
        for (int copy = 1; copy < 7; ++copy) {
            longBox.lootboxRewards.insert(longBox.lootboxRewards.end(), fourRewards.begin(),
                                          fourRewards.end());
        }
        shop.uiOdds->ShowOdds(longBox);
        shoot("shop-odds-long", "odds.window");
        shop.uiOdds->Hide();
        // Raises the client's copy alone. That is enough to reach the question, and the dialog is
        // hidden without an answer, so no gems are ever charged. The currency list fetched at the
        // end of the loop brings the stored amount back.
        PlayerCurrency::HardCurrency()->amount = 300;
        // The gem box's card is in the list only while its shelf is shown, and Find below needs
        // it.
        shop.ShowShelf(1);
        shooter.Shoot("unused", 1);
        shop.uiLootBoxList->Find("LOOTBOX_GEM")->OnClickOpen(0);
        shoot("shop-gem-confirm", "dialog.window");
        GameInstance::Singleton()->HideMessageDialog();
        shop.ShowShelf(0);
        shop.uiHistory->Show();
        shoot("shop-history", "history");
        shop.uiHistory->Hide();
        shop.Hide();
        // The next size starts with a full purse again.
        SqliteDatabase(directory.Path() / "store.sqlite3")
            .ExecuteNonQuery("UPDATE playerCurrency SET amount=1000 WHERE dataId='GOLD'");
        // The update changed the stored row, while the client still holds the 0 gold left by the
        // purchase. Without this fetch the next size would be refused its pack and have no reward
        // dialog to draw.
        service->GetCurrencyList(GameInstance::OnGameServiceCurrencyListResult);
    }
}

TEST_P(ManagementScreensScreenshot, FormationAndEquipmentScreensDrawAtBothSizes) {
    ASSERT_TRUE(pack.Ok());
    for (const glm::ivec2 size : testing::kWindowSizes) {
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        World& world = shooter.GetWorld();
        const UIControls controls;
        GameObject& canvas = StartGame(world, controls);
        BasePlayerData::SetGameDatabase(pack.database.get());
        auto& formation = UIFormationManager::Create(canvas, controls, *actions);
        shooter.Shoot("unused", 1);
        formation.Show();
        // Cards are named after the item's id, so this picks one of the spare characters and the
        // picture shows a choice being made.
        world.Find("formation.character.spare-1")->GetComponent<UIItem>()->Select(1, true);
        ShootDrawn(shooter, "formation", "formation");
        // Hidden before the equipment screen comes up, so that the two don't share a picture.
        formation.Hide();
        auto& equipment = UIEquipmentManager::Create(canvas, controls, *actions);
        shooter.Shoot("unused", 1);
        equipment.SetCharacter(Owned("CHAR_KNIGHT"));
        equipment.Show();
        const std::string equipped = ShootDrawn(shooter, "equipment", "equipment");
        // The same picture is loaded again below, so the test can't go on without it.
        ASSERT_FALSE(equipped.empty());
        // The knight's figure, lit and turning, fills its panel with shades of its own.
        const UiRect preview =
            world.Find("equipment.preview")->GetComponent<RectTransform>()->ScreenRect();
        // The window as a whole could reach its shades through texts and cards alone, so the
        // figure's panel is measured separately.
        EXPECT_GT(Picture::Load(equipped).Shades(preview), 20u);
        // Kept as the yardstick for the dimmed picture further down.
        const int figureLight = Picture::Load(equipped).Brightest(preview);

        // A refused piece brings up the error dialog, which dims the figure with the rest.
        world.Find("equipment.item." + Owned("EQUIP_SWORD")->id)
            ->GetComponent<UIItem>()
            ->Select(1, true);
        // The sword is the chosen piece and doesn't belong in the armour slot, so this click is
        // what brings up the refusal.
        equipment.OnClickSlot("ARMOR");
        const std::string refused = shooter.Shoot(ShotName("equipment-refused"));
        ASSERT_FALSE(refused.empty());
        // Checked before the pointer is used two lines further down.
        ASSERT_TRUE(world.Find("dialog.window") != nullptr);
        const UiRect dialog =
            world.Find("dialog.window")->GetComponent<RectTransform>()->ScreenRect();
        // The dialog is bright itself and may lie over the figure, so only the part of the panel
        // beside it is compared. With a figure as bright as 200, for example, nothing left in view
        // may reach 100.
        EXPECT_LT(BrightestBeside(Picture::Load(refused), preview, dialog), figureLight / 2);
        GameInstance::Singleton()->HideMessageDialog();
    }
}

TEST_P(ManagementScreensScreenshot, FriendsScreenDrawsItsTabsAtBothSizes) {
    ASSERT_TRUE(pack.Ok());
    for (const glm::ivec2 size : testing::kWindowSizes) {
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        World& world = shooter.GetWorld();
        const UIControls controls;
        GameObject& canvas = StartGame(world, controls);
        BasePlayerData::SetGameDatabase(pack.database.get());
        auto& friends = UIFriendManager::Create(canvas, controls, *actions);
        shooter.Shoot("unused", 1);
        friends.Show();
        // The tabs share one window, so each picture is checked against the same control.
        const auto shoot = [&](const char* name) { ShootDrawn(shooter, name, "friends"); };
        // Taken without choosing a tab: the screen opens on the helpers.
        shoot("friends-helpers");
        // A new player has no friends yet, so this is the picture of an empty list.
        friends.SelectTab(UIFriendManager::Tab::Friends);
        shoot("friends-empty");
        // The offline store sends no requests; two drawn as the service would give them.
        friends.SelectTab(UIFriendManager::Tab::Requests);
        // The players are filled in by hand with just the fields set here. The second has no main
        // character, so the picture covers a card without one as well.
        std::vector<Player> requests(2);
        requests[0].id = "p-1";
        requests[0].profileName = "Dana";
        requests[0].mainCharacter = "CHAR_MAGE";
        requests[1].id = "p-2";
        requests[1].profileName = "Eli";
        // Puts the players straight into the tab's list, with no call to the service.
        friends.List(UIFriendManager::Tab::Requests)->SetListItems(requests);
        shoot("friends-requests");
    }
}

// Runs every test above once per language. The last argument ends the test names in ENG or FRA
// instead of a bare index; such a name may hold letters, digits and underscores only, which both
// codes respect.
INSTANTIATE_TEST_SUITE_P(Languages, ManagementScreensScreenshot, ::testing::Values("ENG", "FRA"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qelmo
