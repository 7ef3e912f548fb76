// The win screen after a real fight: stars for the rating, the rewards, the summary of our
// units, the rating kept in the preferences, and the next-stage button usable only when
// the stage unlocks another.
#include "BattleScreensFixture.hpp"

#include "battle/scene/BattleSummary.hpp"
#include "engine/ui/UiButton.hpp"
#include "progress/GameModel.hpp"
#include "service/Consts.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIIcon.hpp"
#include "ui/battle/UIWin.hpp"

namespace qelmo::testing {
namespace {

// Plays a stage through the real fight with auto-play on, so the win screen is filled by the
// game's own result and not by made-up data.
class UIWinTest : public BattleScreensFixture {
protected:
    // Whatever a test wants the fight or the win screen to see, such as drops, unlocks or stored
    // preferences, has to be set before this call, because it returns only after the fight has
    // ended.
    void WinStage(const Stage& played) {
        SignIn();
        preferences->SetInt(Consts::KeyIsAutoPlay, 1);
        StartRun(played);
        ASSERT_TRUE(RunUntil([&] { return FightEnded(); }));
        ASSERT_TRUE(screens->win->IsVisible()) << "the fight was not won";
    }
};

TEST_F(UIWinTest, ShowsRatingRewardsAndSummary) {
    WinStage(*buffedStage);
    const FinishStageResult& result = *screens->win->data;
    for (int i = 0; i < 3; ++i) {
        // Star i is full while i is below the rating: a rating of 2 fills stars 0 and 1 and leaves
        // star 2 empty.
        EXPECT_EQ(Text("win.star." + std::to_string(i)),
                  i < result.rating ? UIIcon::Star : UIIcon::StarEmpty);
    }
    EXPECT_EQ(Text("win.rating"), "Rating " + std::to_string(result.rating) + "/3");
    EXPECT_EQ(Text("win.exp"),
              "Player EXP +" + LanguageManager::FormatNumber(result.rewardPlayerExp));
    EXPECT_EQ(Text("win.gold"), std::string(UIIcon::Gold) + " +" +
                                    LanguageManager::FormatNumber(result.rewardSoftCurrency));

    // One row per unit of ours, in slot order, with the summary's numbers.
    int row = 0;
    for (const UnitSummary& unit : screens->summary.Units()) {
        // The summary holds the foes as well, and they have no row on this screen.
        if (!unit.playerSide) {
            continue;
        }
        // Rows are named by the unit's slot and not by the running count; the digit added after
        // the dot picks the column, from 0 for the title to 4 for the kills.
        const std::string name = "win.summary." + std::to_string(unit.slot) + ".";
        EXPECT_EQ(Text(name + "0"), unit.character->title);
        EXPECT_EQ(Text(name + "1"), LanguageManager::FormatNumber(unit.damageDealt));
        EXPECT_EQ(Text(name + "2"), LanguageManager::FormatNumber(unit.damageTaken));
        EXPECT_EQ(Text(name + "3"), LanguageManager::FormatNumber(unit.healingDone));
        EXPECT_EQ(Text(name + "4"), LanguageManager::FormatNumber(unit.kills));
        ++row;
    }
    // Without this count an empty summary would pass, since the loop above would check nothing.
    EXPECT_EQ(row, 3);
    EXPECT_EQ(Text("win.summary.3.0"), "") << "no helper, no fourth row";
}

TEST_F(UIWinTest, DropsShowAsCards) {
    // Added before the fight, with a rate of 1 so that the two drops expected below do not hang on
    // chance.
    for (CharacterItem* item : {hero, slime}) {
        ItemDrop drop;
        drop.item = item;
        drop.amount = 1;
        drop.randomRate = 1;
        buffedStage->rewardItems.push_back(drop);
    }
    WinStage(*buffedStage);
    const FinishStageResult& result = *screens->win->data;
    // Has to hold before the loop, which would pass without a check on an empty list.
    ASSERT_EQ(result.rewardItems.size(), 2u);
    EXPECT_TRUE(Shown("win.drops"));
    EXPECT_FALSE(Shown("win.nodrops"));
    for (const PlayerItem& item : result.rewardItems) {
        // A card is found by the id of the item the player received; the dataId only tells in a
        // failure message which item it was.
        EXPECT_TRUE(Shown("win.item." + item.id)) << item.dataId;
    }
}

TEST_F(UIWinTest, WithoutDropsSaysSo) {
    WinStage(*buffedStage);
    ASSERT_TRUE(screens->win->data->rewardItems.empty());
    EXPECT_FALSE(Shown("win.drops"));
    EXPECT_EQ(Text("win.nodrops"), "No drops this time");
}

TEST_F(UIWinTest, KeepsTheRatingAndTheLastUnlockedLevel) {
    preferences->SetInt("RATING1", 1); // an earlier, worse win is overwritten
    WinStage(*buffedStage);
    // The fallback of -1 is no valid rating, so a missing key cannot pass for a stored one.
    EXPECT_EQ(preferences->GetInt("RATING1", -1), screens->win->data->rating);
    EXPECT_EQ(GameModel::GetLastLevelUnlocked(*preferences), buffedStage->stageNumberIntA);
}

TEST_F(UIWinTest, StaysUpUntilThePlayerLeavesItEvenWhenTheFormationPointerIsDue) {
    // From stage 4 on the formation pointer is due; it waits for the next map visit.
    preferences->SetInt(GameModel::KeyLastLevelUnlocked, 4);
    WinStage(*buffedStage);
    // The condition is never true, so this only lets the time limit of 5 run out and gives the
    // screen a chance to leave by itself.
    RunUntil([] { return false; }, 5.0);
    EXPECT_TRUE(screens->win->IsVisible());
    EXPECT_NE(GameWorld().ActiveSceneName(), "ManageScene");
    EXPECT_FALSE(GameModel::GetFormationTutorialDone(*preferences))
        << "the pointer was spent while the player was not on the map";
}

TEST_F(UIWinTest, NextStageIsUsableOnlyWhenTheStageUnlocksOne) {
    // Created first so that the other stage can list it as its unlock. It unlocks nothing itself,
    // so one test sees the button in both states.
    Stage& last = AddStage("STAGE_LAST", {{slime}}, 2);
    Stage& first = AddStage("STAGE_FIRST", {{slime}}, 1);
    first.unlockStages = {&last};
    WinStage(first);
    EXPECT_TRUE(Find("win.next").GetComponent<UiButton>()->Interactable());
    Click("win.next");
    // The frames let the next run open before the manager is asked for its stage.
    engine->RunFrames(2);
    EXPECT_EQ(Manager().run.stage, &last) << "the next stage's run opened";
    // Auto-play is still on in the preferences from WinStage, so this second fight also plays
    // itself to the end.
    ASSERT_TRUE(RunUntil([&] { return FightEnded(); }));
    ASSERT_TRUE(screens->win->IsVisible());
    EXPECT_FALSE(Find("win.next").GetComponent<UiButton>()->Interactable());
    // With no next stage to go to, continue is the way out, and it leads back to the management
    // scene.
    Click("win.continue");
    engine->RunFrames(2);
    EXPECT_EQ(GameWorld().ActiveSceneName(), "ManageScene");
}

} // namespace
} // namespace qelmo::testing
