/*
 * Checks the item cards of a list against the records a newly signed-in player really owns. The
 * fixture signs in, builds a list over a grid on its own canvas, and finds owned records in the
 * PlayerItem cache by their data id. A test puts a record in the list, changes the card or the
 * cache, lets a frame pass where the card redraws by itself, and then reads the card's named child
 * objects. The later tests go past the single card to selection in the list, the hand-over to the
 * level-up, evolve and sell screens, and the list filter.
 */
#include "GameScreenFixture.hpp"

#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "player/Player.hpp"
#include "player/PlayerItem.hpp"
#include "ui/UIItemEvolve.hpp"
#include "ui/UIItemLevelUp.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIItemListFilter.hpp"
#include "ui/UIItemSell.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

class ItemCards : public testing::GameScreenFixture {
protected:
    // Signing in comes first because it fills the caches that Owned searches.
    void SetUp() override {
        SignIn();
        GameObject& canvas = NewCanvas();
        GameObject& cards =
            scene.controls.Group(canvas, "cards", UIControls::TopLeft({0, 0}, {1280, 0}))
                .GetGameObject();
        cards.AddComponent<UiGridLayout>(scene.controls.Theme().itemCardSize,
                                         UiGridLayout::Constraint::FixedColumnCount, 4);
        list = &canvas.AddComponent<UIItemList>();
        // The list component sits on the canvas but puts its cards in the grid object, so the grid
        // lays them out four to a row.
        list->container = Ref<GameObject>(&cards);
        list->entryTemplate = UIItem::Template();
        // A card's object is named by this prefix, a dot and the record's id, which is how the
        // tests read and click it.
        list->namePrefix = "test.item";
    }
    // Gives the cached record itself rather than a copy, the first one with that data id in the
    // map's order; null, with a failure recorded, when there is none.
    std::shared_ptr<PlayerItem> Owned(const std::string& dataId) {
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == dataId) {
                return item;
            }
        }
        ADD_FAILURE() << "the new player owns no " << dataId;
        return nullptr;
    }
    UIItem& Card(const std::shared_ptr<PlayerItem>& item) {
        UIItem* card = list->SetListItem(item);
        EXPECT_NE(card, nullptr);
        // The frame lets the card draw its record before a test reads its texts.
        scene.Frame();
        return *card;
    }
    std::string Text(UIItem& card, const char* part) {
        GameObject* found = card.GetGameObject().FindChild(part);
        // A missing child gives a text of its own, so it cannot pass for a part that is there but
        // blank.
        return found != nullptr ? found->GetComponent<UiText>()->Text() : "<none>";
    }
    UIItemList* list = nullptr;
};

TEST_F(ItemCards, ACharacterCardShowsItsNameLevelAndExperience) {
    UIItem& card = Card(Owned("CHAR_KNIGHT"));
    EXPECT_EQ(scene.Text("test.item." + card.data->id), "Knight"); // the card's visible text
    EXPECT_EQ(Text(card, "card.stats"), "Level1");
    EXPECT_EQ(Text(card, "card.level.level"), "1");
    EXPECT_EQ(Text(card, "card.level.exp"),
              "0/" + LanguageManager::FormatNumber(card.data->NextExp()));
    EXPECT_TRUE(card.GetGameObject().FindChild("card.level")->ActiveSelf());

    // The field is set directly, so the text changes only with the next frame's redraw.
    card.displayStats = UIItem::DisplayStats::AttributeHp;
    scene.Frame();
    EXPECT_EQ(Text(card, "card.stats"),
              LanguageManager::FormatInfo("TEXT_TITLE_ATTRIBUTE_HP", card.data->Attributes()->hp));
    card.displayStats = UIItem::DisplayStats::Hidden;
    scene.Frame();
    EXPECT_EQ(Text(card, "card.stats"), "");
}

TEST_F(ItemCards, TheAmountTextShowsSelectedAgainstRequired) {
    const auto ore = Owned("MAT_ORE"); // a stack of 5
    UIItem& card = Card(ore);
    EXPECT_FALSE(card.GetGameObject().FindChild("card.level")->ActiveSelf()); // not an actor
    EXPECT_EQ(Text(card, "card.amount"), "");
    card.SetRequiredAmount(3);
    EXPECT_EQ(Text(card, "card.amount"), "0/3");
    // The selection is capped by the stack and not by the requirement: 7 asked of a stack of 5
    // becomes 5, and the text reads 5/3.
    card.SetSelectedAmount(7);
    EXPECT_EQ(card.SelectedAmount(), ore->amount);
    EXPECT_EQ(Text(card, "card.amount"), std::to_string(ore->amount) + "/3");
    // Without a requirement the part after the slash goes and the selected 5 stands alone.
    card.SetRequiredAmount(0);
    EXPECT_EQ(Text(card, "card.amount"), std::to_string(ore->amount));

    // The clone has the same content but is another object, and that is enough to clear both
    // amounts.
    card.SetData(std::make_shared<PlayerItem>(ore->Clone())); // a new record resets both
    EXPECT_EQ(card.SelectedAmount(), 0);
    EXPECT_EQ(card.RequiredAmount(), 0);
    EXPECT_EQ(Text(card, "card.amount"), "");
}

TEST_F(ItemCards, AnEmptyCardShowsNothingAndNoMarker) {
    // Only the id is filled in, so the card holds a record and must still count as empty.
    auto blank = std::make_shared<PlayerItem>();
    blank->id = "blank";
    UIItem& card = Card(blank);
    EXPECT_TRUE(card.IsEmpty());
    EXPECT_EQ(Text(card, "card.title"), "");
    EXPECT_EQ(Text(card, "card.stats"), "");
    for (const char* marker : {"card.inteam", "card.inselectedteam", "card.equipped"}) {
        EXPECT_FALSE(card.GetGameObject().FindChild(marker)->ActiveSelf()) << marker;
    }
}

TEST_F(ItemCards, TeamAndEquippedMarkersFollowTheCaches) {
    const auto knight = Owned("CHAR_KNIGHT");
    ASSERT_FALSE(knight->InTeamFormations().empty()) << "a start character stands in a team";
    UIItem& card = Card(knight);
    const auto marker = [&](const char* name) {
        return card.GetGameObject().FindChild(name)->ActiveSelf();
    };
    EXPECT_TRUE(marker("card.inteam"));
    EXPECT_FALSE(marker("card.inselectedteam"));

    // Naming a formation narrows the question from any team to that one, so the two markers change
    // places.
    card.selectedFormationName = Player::CurrentPlayer()->selectedFormation;
    scene.Frame();
    EXPECT_FALSE(marker("card.inteam")); // only the chosen team's marker
    EXPECT_TRUE(marker("card.inselectedteam"));

    // This switch wins over the formation chosen above, which is still set.
    card.notShowInTeamStatus = true;
    scene.Frame();
    EXPECT_FALSE(marker("card.inselectedteam"));

    const auto sword = Owned("EQUIP_SWORD");
    UIItem& swordCard = Card(sword);
    EXPECT_FALSE(swordCard.GetGameObject().FindChild("card.equipped")->ActiveSelf());
    // Works on a copy so the cached record changes only through SetData; the card is then pointed
    // at what the cache returns for that id.
    PlayerItem worn = sword->Clone();
    worn.equipItemId = knight->id;
    worn.equipPosition = "WEAPON";
    PlayerItem::SetData(worn);
    swordCard.data = PlayerItem::FindData(sword->id);
    scene.Frame();
    EXPECT_TRUE(swordCard.GetGameObject().FindChild("card.equipped")->ActiveSelf());
}

TEST_F(ItemCards, ASelectableListSelectsWholeStacksAndCollectsTheirAmounts) {
    list->selectable = true;
    list->multipleSelection = true;
    const auto ore = Owned("MAT_ORE");
    const auto knight = Owned("CHAR_KNIGHT");
    list->SetListItems({ore, knight});
    scene.Frame();
    // One click takes the whole stack, hence the amount 5 in the pair, and the second click
    // further down takes it back.
    scene.Click("test.item." + ore->id);
    EXPECT_EQ(list->GetSelectedItemIdAmountPair(), (std::map<std::string, int>{{ore->id, 5}}));
    EXPECT_TRUE(list->ContainsItemWithDataId("MAT_ORE"));
    EXPECT_FALSE(list->ContainsItemWithDataId("CHAR_KNIGHT"));
    EXPECT_EQ(list->GetSelectedDataList("MAT_ORE").size(), 1u);
    scene.Click("test.item." + ore->id);
    EXPECT_TRUE(list->GetSelectedItemIdAmountPair().empty());
}

TEST_F(ItemCards, UpgradeButtonsAreUsableOnlyForWhatTheirScreensCanTake) {
    GameObject& canvas = NewCanvas();
    UIItemLevelUp& levelUp = UIItemLevelUp::Create(canvas, scene.controls, actions());
    UIItemEvolve& evolve = UIItemEvolve::Create(canvas, scene.controls, actions());
    UIItemSell& sell = UIItemSell::Create(canvas, scene.controls, actions());
    const auto button = [&](const char* name, float x) {
        return Ref<UiButton>(
            &scene.controls.Button(canvas, name, UIControls::TopLeft({x, 600}, {100, 40}), name));
    };
    const struct { const char* dataId; } cases[] = {{"CHAR_KNIGHT"}, {"MAT_ORE"}, {"EQUIP_SWORD"}};
    for (const auto& c : cases) {
        const auto item = Owned(c.dataId);
        UIItem& card = Card(item);
        card.buttonLevelUp = button("test.levelup", 0);
        card.buttonEvolve = button("test.evolve", 120);
        card.buttonSell = button("test.sell", 240);
        // Applies the new buttons at once, as no frame passes before they are checked.
        card.ForceUpdate();
        // The expected value comes from the record's own rule, so the test holds whether or not
        // the item can be upgraded.
        EXPECT_EQ(card.buttonLevelUp->Interactable(), item->CanLevelUp()) << c.dataId;
        EXPECT_EQ(card.buttonEvolve->Interactable(), item->CanEvolve()) << c.dataId;
        EXPECT_EQ(card.buttonSell->Interactable(), item->CanSell()) << c.dataId;

        // The screen holding the card and the upgrade screens hands the offered item over.
        int handed = 0;
        card.eventSelectLevelUpItem.AddListener([&](const std::shared_ptr<PlayerItem>& offered) {
            levelUp.SetItem(offered);
            ++handed;
        });
        card.eventSelectEvolveItem.AddListener([&](const std::shared_ptr<PlayerItem>& offered) {
            evolve.SetItem(offered);
            ++handed;
        });
        card.eventSelectSellItem.AddListener([&](const std::shared_ptr<PlayerItem>& offered) {
            sell.SetSelectingItemIds({offered->id});
            ++handed;
        });
        // Called directly instead of through the button, so the item is handed over even when the
        // button is not usable.
        card.OnClickLevelUp();
        EXPECT_EQ(levelUp.Item(), item);
        card.OnClickEvolve();
        EXPECT_EQ(evolve.Item(), item);
        card.OnClickSell();
        // The sell screen works with a list of ids, where the other two hold the record itself.
        EXPECT_EQ(sell.selectingItemIds, std::vector<std::string>{item->id});
        EXPECT_EQ(handed, 3);

        card.SetData(nullptr); // an empty card offers nothing
        EXPECT_FALSE(card.buttonLevelUp->Interactable());
        EXPECT_FALSE(card.buttonEvolve->Interactable());
        EXPECT_FALSE(card.buttonSell->Interactable());
        // The next case makes buttons with the same names, so these are destroyed and a frame
        // passes first.
        for (const char* name : {"test.levelup", "test.evolve", "test.sell"}) {
            scene.Find(name).Destroy();
        }
        scene.Frame();
    }
}

TEST_F(ItemCards, TheFilterComparesBothKindSwitches) {
    const auto knight = Owned("CHAR_KNIGHT");
    const auto sword = Owned("EQUIP_SWORD");
    const auto ore = Owned("MAT_ORE");
    // Each switch has to equal the item's own kind, so it excludes as well as includes. With both
    // on nothing passes, as no item here is both kinds; with both off only the ore passes, being
    // neither. The category narrows further: Warrior keeps the knight and Nobody drops it.
    const struct {
        UIItemListFilterSetting setting;
        bool knight, sword, ore;
    } cases[] = {
        {{true, false, ""}, true, false, false},
        {{false, true, ""}, false, true, false},
        {{true, true, ""}, false, false, false},
        {{false, false, ""}, false, false, true},
        {{true, false, "Warrior"}, true, false, false},
        {{true, false, "Nobody"}, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIItemListFilter::Filter(knight.get(), c.setting), c.knight)
            << c.setting.category;
        EXPECT_EQ(UIItemListFilter::Filter(sword.get(), c.setting), c.sword);
        EXPECT_EQ(UIItemListFilter::Filter(ore.get(), c.setting), c.ore);
    }
    // A null item is answered with false.
    EXPECT_FALSE(UIItemListFilter::IsCharacter(nullptr));
}

} // namespace
} // namespace qelmo
