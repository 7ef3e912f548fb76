// The client's upgrade previews against what the service then does: the level-up's price,
// experience and resulting item, the evolve requirements with the automatic pick, and the
// sale's total, each worked out from the client caches and compared with the service's
// answer and the store; plus the lists the screens offer.
#include "RulesFixture.hpp"

#include <algorithm>

#include "player/EvolvePreview.hpp"
#include "player/LevelUpPreview.hpp"
#include "player/LossAdvice.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/SellPreview.hpp"

namespace qelmo::testing {
namespace {

class UpgradePreviewTest : public RulesFixture {
protected:
    /// Fills the client caches from the service, as the game does after sign-in.
    void LoadCaches() {
        const auto items = Ask<ItemListResult>(
            [&](auto onSuccess, auto onError) { service.GetItemList(onSuccess, onError); });
        const auto slots = Ask<FormationListResult>(
            [&](auto onSuccess, auto onError) { service.GetFormationList(onSuccess, onError); });
        ASSERT_TRUE(items.Ok() && slots.Ok());
        PlayerItem::ClearData();
        PlayerItem::SetDataRange(items->list);
        PlayerFormation::ClearData();
        PlayerFormation::SetDataRange(slots->list);
    }

    static std::shared_ptr<PlayerItem> Cached(const std::string& id) {
        auto item = PlayerItem::FindData(id);
        EXPECT_TRUE(item) << id;
        return item;
    }

    static std::vector<std::string> Ids(const PlayerItemSort::List& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) {
            ids.push_back(item->id);
        }
        return ids;
    }

    /// The item's record as the service's answer reports it last.
    static std::optional<PlayerItem> Reported(const ItemResult& result, const std::string& id) {
        std::optional<PlayerItem> found;
        for (const PlayerItem& item : result.updateItems) {
            if (item.id == id) {
                found = item;
            }
        }
        return found;
    }
};

TEST_F(UpgradePreviewTest, LevelUpPreviewIsWhatTheServiceCharges) {
    // Each unit fed gives 100 experience; each costs 10 gold.
    content.common.rewardExpTable = Int32Attribute(100, 100, 1.0f);
    struct Case {
        const char* target;                                          // "hero" or "sword"
        std::vector<std::pair<const char*, std::int32_t>> materials; // definition, stack size
        std::int64_t price;
        std::int64_t exp;
    };
    const std::vector<Case> cases = {
        {"hero", {{"knight", 5}}, 50, 500},
        {"hero", {{"knight", 5}, {"knight", 1}}, 60, 600},
        {"hero", {}, 0, 0},
        {"sword", {{"sword", 2}}, 20, 200},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target + std::string(" fed ") + std::to_string(c.materials.size()));
        const std::string target = "target" + std::to_string(made++);
        GiveItem(target, c.target);
        std::vector<std::string> materialIds;
        for (const auto& [dataId, amount] : c.materials) {
            materialIds.push_back("material" + std::to_string(made++));
            GiveItem(materialIds.back(), dataId, amount);
        }
        SetBalance("GOLD", 1000);
        LoadCaches();
        PlayerItemSort::List selected;
        for (const auto& id : materialIds) {
            selected.push_back(Cached(id));
        }

        const auto preview = LevelUpPreview::Of(*Cached(target), selected);
        const auto levelled = LevelUp(target, preview.request);

        EXPECT_EQ(preview.totalPrice, c.price);
        EXPECT_EQ(preview.gainedExp, c.exp);
        ASSERT_TRUE(levelled.Ok()) << levelled.error;
        EXPECT_EQ(Balance("GOLD"), 1000 - preview.totalPrice);
        const auto stored = Item(target);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->exp, preview.after.exp);
        EXPECT_EQ(stored->Level(), preview.after.Level());
        EXPECT_EQ(Reported(*levelled.result, target)->exp, preview.after.exp);
        for (const auto& id : materialIds) {
            EXPECT_FALSE(Item(id)) << id << " is consumed whole";
        }
    }
}

TEST_F(UpgradePreviewTest, LevelUpListsTomesFirstThenFreeItemsOfTheSameKind) {
    GiveItem("spare", "knight");
    GiveItem("topHero", "hero", 1, 200);
    GiveItem("blade", "sword");
    GiveItem("tomeA", "tome");
    GiveItem("tomeB", "tome");
    const std::string wornSword = ItemsOf("sword").at(0).id;
    ASSERT_TRUE(Equip(StartCharacter(0), wornSword, "weapon").Ok());
    LoadCaches();

    // The start characters stand in the formation; the hero at its top level takes nothing.
    // The tomes come first.
    // Two tomes of the same worth may come in either order.
    const auto tomesFirst = [](std::vector<std::string> ids) {
        std::sort(ids.begin(), ids.begin() + std::min<std::ptrdiff_t>(2, ids.size()));
        return ids;
    };
    EXPECT_EQ(tomesFirst(Ids(LevelUpPreview::AvailableMaterials(*Cached("spare")))),
              (std::vector<std::string>{"tomeA", "tomeB", "topHero"}));
    EXPECT_TRUE(LevelUpPreview::AvailableMaterials(*Cached("topHero")).empty());
    EXPECT_FALSE(LevelUpPreview::Of(*Cached("topHero"), {}).canLevelUp);
    EXPECT_TRUE(LevelUpPreview::Of(*Cached("spare"), {}).canLevelUp);
    // Equipment is fed tomes and equipment, and worn pieces are not offered.
    EXPECT_EQ(tomesFirst(Ids(LevelUpPreview::AvailableMaterials(*Cached(wornSword)))),
              (std::vector<std::string>{"tomeA", "tomeB", "blade"}));
    // What the list offers a hero, the service takes: a tome levels the spare knight.
    const LevelUpPreview fed = LevelUpPreview::Of(*Cached("spare"), {Cached("tomeA")});
    EXPECT_EQ(fed.gainedExp, 80);
    const auto levelled = LevelUp("spare", fed.request);
    ASSERT_TRUE(levelled.Ok()) << levelled.error;
    EXPECT_EQ(Item("spare")->exp, fed.after.exp);
    EXPECT_FALSE(Item("tomeA"));
    EXPECT_TRUE(LevelUpPreview::AvailableMaterials(*Cached(ItemsOf("gem").at(0).id)).empty());
}

TEST_F(UpgradePreviewTest, AutomaticEvolvePickTakesWholeStacksUntilTheNeedIsMet) {
    // The hero's evolution needs 3 ore; two stacks of 2 are both taken, showing 4 of 3.
    GiveItem("topHero", "hero", 1, 200);
    GiveItem("oreA", "ore", 2);
    GiveItem("oreB", "ore", 2);
    GiveItem("oreC", "ore", 2);
    LoadCaches();
    const auto hero = Cached("topHero");

    const auto available = EvolvePreview::AvailableMaterials(*hero);
    const auto picked = EvolvePreview::AutoSelect(*hero, available);
    const auto preview = EvolvePreview::Of(*hero, picked);

    EXPECT_EQ(available.size(), 3u);
    EXPECT_EQ(picked.size(), 2u);
    ASSERT_EQ(preview.requirements.size(), 1u);
    EXPECT_EQ(preview.requirements[0].dataId, "ore");
    EXPECT_EQ(preview.requirements[0].selected, 4);
    EXPECT_EQ(preview.requirements[0].required, 3);
    EXPECT_TRUE(preview.MaterialsMet());
    EXPECT_TRUE(preview.canEvolve);
    EXPECT_EQ(preview.price, 50);

    const auto evolved = Evolve("topHero", preview.request);

    ASSERT_TRUE(evolved.Ok()) << evolved.error;
    EXPECT_EQ(Item("topHero")->dataId, preview.after->dataId);
    EXPECT_EQ(Item("topHero")->exp, preview.after->exp);
    EXPECT_EQ(Balance("GOLD"), 1000 - preview.price);
    EXPECT_EQ(UnitsOf("ore"), 6 - 3);
}

TEST_F(UpgradePreviewTest, AShortEvolvePickIsShownShortAndTheServiceRefusesIt) {
    GiveItem("topHero", "hero", 1, 200);
    GiveItem("oreA", "ore", 2);
    GiveItem("lowHero", "hero");
    LoadCaches();

    const auto picked = EvolvePreview::AutoSelect(
        *Cached("topHero"), EvolvePreview::AvailableMaterials(*Cached("topHero")));
    const auto preview = EvolvePreview::Of(*Cached("topHero"), picked);

    EXPECT_EQ(preview.requirements[0].selected, 2);
    EXPECT_FALSE(preview.MaterialsMet());
    EXPECT_EQ(Evolve("topHero", preview.request).error, "ERROR_NOT_ENOUGH_ITEMS");
    // Below the top level there is nothing to evolve and nothing to pick.
    EXPECT_TRUE(EvolvePreview::AvailableMaterials(*Cached("lowHero")).empty());
    EXPECT_FALSE(EvolvePreview::Of(*Cached("lowHero"), {}).canEvolve);
}

TEST_F(UpgradePreviewTest, SaleTotalIsWhatTheServicePaysAndLeavesOutWhatCannotBeSold) {
    GiveItem("oreA", "ore", 4);
    GiveItem("spare", "knight", 2);
    LoadCaches();
    const std::string teamHero = StartCharacter(0);

    const auto available = SellPreview::AvailableItems([](const PlayerItem&) { return true; });
    const auto preview = SellPreview::Of({Cached("oreA"), Cached("spare"), Cached(teamHero)});

    for (const auto& id : Ids(available)) {
        EXPECT_NE(id, teamHero) << "a team member is never offered for sale";
    }
    // Plain items have no tier and sell for nothing; the spare knights for 7 each.
    EXPECT_EQ(preview.totalSellPrice, 2 * 7);
    EXPECT_FALSE(preview.request.contains(teamHero));
    ASSERT_TRUE(Sell(preview.request).Ok());
    EXPECT_EQ(Balance("GOLD"), 1000 + preview.totalSellPrice);
    EXPECT_FALSE(Item("oreA"));
    EXPECT_FALSE(Item("spare"));
    EXPECT_TRUE(Item(teamHero));
}

TEST_F(UpgradePreviewTest, TheLoseScreensAdviceIsWhatThePlayerCanDoFirst) {
    // The start: a sword and three gems in the bag, the hero and the knight in the team.
    struct Case {
        const char* name;
        bool tome;
        bool swordWorn;
        std::int32_t gold;
        std::int32_t gems;
        LossAdvice advice;
    };
    const std::vector<Case> cases = {
        {"a tome and the gold to feed it", true, false, 1000, 0, LossAdvice::FeedTomes},
        {"a tome but no gold: the spare sword", true, false, 0, 0, LossAdvice::WearGear},
        {"the sword worn: a gold box", false, true, 100, 0, LossAdvice::OpenBox},
        {"the sword worn: a gem box", false, true, 0, 30, LossAdvice::OpenBox},
        {"nothing to do but win again", false, true, 99, 29, LossAdvice::ReplayStages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player = SignIn(std::string("device-advice-") + c.name);
        if (c.tome) {
            GiveItem("tome-" + player.id, "tome");
        }
        if (c.swordWorn) {
            ASSERT_TRUE(Equip(StartCharacter(0), ItemsOf("sword").at(0).id, "weapon").Ok());
        }
        SetBalance("GOLD", c.gold);
        SetBalance("GEM", c.gems);
        LoadCaches();
        PlayerCurrency::ClearData();
        for (const char* currency : {"GOLD", "GEM"}) {
            PlayerCurrency balance;
            balance.playerId = player.id;
            balance.dataId = currency;
            balance.amount = Balance(currency);
            PlayerCurrency::SetData(balance);
        }

        EXPECT_EQ(AdviceAfterALoss(content.database), c.advice);
    }
}

} // namespace
} // namespace qelmo::testing
