/*
 * Plays the stage map and the preparation panel by clicking controls by name, running frames and
 * then checking texts, the active scene and the player's stamina. The management scene has to be
 * registered before signing in, because signing in is what opens it. Tests that need other
 * preferences or stage data change them before that point too, so the cards are built from the
 * changed values. The stamina tests share the same figures: a full balance of 20, a first stage
 * that costs 5, and one point back for every five minutes on the test's clock.
 */
#include "GameScreenFixture.hpp"

#include "battle/BattleRun.hpp"
#include "battle/rules/FoeLevels.hpp"
#include "definitions/BaseStage.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "engine/ui/UiButton.hpp"
#include "player/Player.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerStamina.hpp"
#include "progress/GameModel.hpp"
#include "service/Consts.hpp"
#include "ui/ManageScene.hpp"
#include "ui/UIStage.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

class ManageScreen : public testing::GameScreenFixture {
protected:
    // Registers the scene and leaves signing in to each test, so that a test can first change the
    // preferences or the content that the scene is built from.
    void SetUp() override { RegisterManageScene(); }
    // A control without a UiButton counts as not usable, the same as a button that is switched
    // off.
    bool Usable(const std::string& name) {
        const UiButton* button = scene.Find(name).GetComponent<UiButton>();
        return button != nullptr && button->IsInteractable();
    }
};

TEST_F(ManageScreen, TheTopBarShowsThePlayerAndTheStoresBalances) {
    SignIn("Mira");
    // Stops the test here if the scene did not open, since the checks below all read its controls.
    ASSERT_EQ(world().ActiveSceneName(), kManageSceneName);
    scene.Frame();
    EXPECT_EQ(scene.Text("topbar.player"), "Mira");
    EXPECT_EQ(scene.Text("topbar.player.level.level"), "1");
    // Ties the text to the client's balance in the language's number format; the next check pins
    // the same text to the starting amount.
    EXPECT_EQ(scene.Text("topbar.gold"),
              LanguageManager::FormatNumber(PlayerCurrency::SoftCurrency()->amount));
    EXPECT_EQ(scene.Text("topbar.gold"), "1,000");
    EXPECT_EQ(scene.Text("topbar.gems"), "50");
    EXPECT_EQ(scene.Text("topbar.stamina"), "20/20");      // the balance against its cap
    EXPECT_EQ(scene.Text("topbar.stamina.countdown"), ""); // full
    EXPECT_FALSE(scene.Shown("topbar.settings"));          // nothing to open in this test
}

TEST_F(ManageScreen, StageCardsShowTheirLockAndTheStoredStars) {
    // The rating is kept under the stage's number, not its id. It must be stored before signing in
    // draws the card. A value of 2 lights stars 0 and 1 and leaves star 2 hidden.
    preferences->SetInt(std::string(Consts::KeyRatingPrefix) + "1", 2);
    SignIn();
    scene.Frame();
    EXPECT_EQ(scene.Text("map.stage.STAGE_1"), "Green Meadow");
    EXPECT_EQ(scene.Text("map.stage.STAGE_1.number"), "1");
    EXPECT_EQ(scene.Text("map.stage.STAGE_1.cost"), "5");
    EXPECT_TRUE(Usable("map.stage.STAGE_1"));
    EXPECT_FALSE(scene.Shown("map.stage.STAGE_1.lock"));
    EXPECT_TRUE(scene.Shown("map.stage.STAGE_1.star.0"));
    EXPECT_TRUE(scene.Shown("map.stage.STAGE_1.star.1"));
    EXPECT_FALSE(scene.Shown("map.stage.STAGE_1.star.2"));

    // Never won and not unlocked yet: no stars, a lock, and a tap does nothing.
    EXPECT_FALSE(Usable("map.stage.STAGE_2"));
    EXPECT_TRUE(scene.Shown("map.stage.STAGE_2.lock"));
    EXPECT_FALSE(scene.Shown("map.stage.STAGE_2.star.0"));
    scene.Click("map.stage.STAGE_2");
    scene.Frame();
    EXPECT_FALSE(scene.Shown("prep.start"));
}

TEST_F(ManageScreen, CardsFarPastTheLastUnlockedLevelAreNotListed) {
    // With level 3 unlocked the limit is 3 + 7 = 10, so the stage numbered 10 is the last one
    // listed and 11 is the first left out.
    GameModel::SetLastLevelUnlocked(*preferences, 3);
    // Stage numbers up to seven past level 3 are listed, later ones are not.
    const_cast<BaseStage*>(pack.database->stagesById.Find("STAGE_2"))->stageNumberIntA = 10;
    // Find gives read-only stages, hence the cast. The numbers are changed before signing in so
    // that the map is built from them.
    const_cast<BaseStage*>(pack.database->stagesById.Find("STAGE_3"))->stageNumberIntA = 11;
    SignIn();
    EXPECT_TRUE(scene.Shown("map.stage.STAGE_1"));
    EXPECT_TRUE(scene.Shown("map.stage.STAGE_2"));
    EXPECT_FALSE(scene.Shown("map.stage.STAGE_3"));
}

TEST_F(ManageScreen, ChoosingAStageOpensItsPreparationAndBackReturnsToTheMap) {
    SignIn();
    scene.Click("map.stage.STAGE_1");
    scene.Frames(2);
    ASSERT_TRUE(scene.Shown("prep.start"));
    // The panel takes the place of the map: while one is shown the other is hidden.
    EXPECT_FALSE(scene.Shown("map.stage.STAGE_1"));
    EXPECT_EQ(scene.Text("prep.stage"), "Green Meadow");
    EXPECT_EQ(scene.Text("prep.stage.playerexp"), "5");
    EXPECT_EQ(scene.Text("prep.stage.characterexp"), "10");
    EXPECT_TRUE(scene.Shown("prep.stage.rewards.item.MAT_ORE"));
    EXPECT_TRUE(scene.Shown("prep.stage.rewards.item.EQUIP_SHIELD"));
    // Foes are no owned items, yet their cards show who they are and the level they fight at.
    const auto* stage = dynamic_cast<const Stage*>(pack.database->stagesById.Find("STAGE_1"));
    ASSERT_NE(stage, nullptr);
    const auto foes = FoesAsFought(*stage);
    // With no foes the loop below would check nothing and still pass.
    ASSERT_FALSE(foes.empty());
    for (const StageFoePreview& foe : foes) {
        // A card in the panel is named after the list it sits in and the id it shows, which is how
        // a test reaches one foe.
        const std::string card = "prep.stage.foes.item." + foe.id;
        EXPECT_EQ(scene.Text(card), foe.character->title);
        EXPECT_EQ(scene.Find(card).FindChild("card.stats")->GetComponent<UiText>()->Text(),
                  "Level" + std::to_string(foe.level));
    }

    // The active formation: the two start characters, the third position empty.
    const std::string formation = Player::CurrentPlayer()->selectedFormation;
    for (int position = 0; position < 2; ++position) {
        // A slot holds the id of an owned item. The title comes from that item's definition, so
        // the check goes from slot to owned item to definition.
        const auto slot = PlayerFormation::TryGetData(formation, position);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(scene.Text("prep.slot." + std::to_string(position)),
                  PlayerItem::FindData(slot->itemId)->ItemData()->title);
    }
    EXPECT_EQ(scene.Text("prep.slot.2"), "");

    // The helpers come from the service each time the panel opens.
    EXPECT_TRUE(scene.Shown("prep.helper.0"));
    EXPECT_EQ(scene.Text("prep.helper.0"), "Aria");

    scene.Click("prep.back");
    scene.Frame();
    EXPECT_FALSE(scene.Shown("prep.start"));
    EXPECT_TRUE(scene.Shown("map.stage.STAGE_1"));
}

TEST_F(ManageScreen, StartChargesStaminaAndOpensTheBattleWithTheChosenHelper) {
    SignIn();
    scene.Click("map.stage.STAGE_1");
    scene.Frames(2);
    scene.Click("prep.helper.0");
    scene.Click("prep.start");
    scene.Frames(2);
    EXPECT_EQ(world().ActiveSceneName(), "BattleScene");
    // The starting 20 points less the stage's 5.
    EXPECT_EQ(PlayerStamina::StageStamina()->amount, 15);
    // The battle scene is built from the run the panel started.
    const auto* run = std::any_cast<BattleRun>(&world().SceneArgument());
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->stage, nullptr);
    EXPECT_EQ(run->stage->id, "STAGE_1");
    ASSERT_NE(run->helper, nullptr);
    EXPECT_EQ(run->helper->profileName, "Aria");
    EXPECT_FALSE(run->session.empty());
}

TEST_F(ManageScreen, ShortStaminaDisablesStartAndSaysWhenItWillBeThere) {
    SignIn();
    // Four starts of the 5-stamina stage spend the 20 points straight through the service.
    for (int start = 0; start < 4; ++start) {
        service->StartStage("STAGE_1");
    }
    // The starts above went past the panel, so the client's copy of the stamina has to be fetched
    // again before the panel can show the shortage.
    service->GetStaminaList(
        [](const StaminaListResult& result) { PlayerStamina::SetDataRange(result.list); });
    ASSERT_EQ(PlayerStamina::StageStamina()->amount, 0);
    scene.Click("map.stage.STAGE_1");
    scene.Frames(2);

    // A point every 5 minutes: the fifth is 25 minutes away.
    EXPECT_FALSE(Usable("prep.start"));
    EXPECT_EQ(scene.Text("prep.start.reason"), "Needs 5 stamina: ready in 25:00");
    // Ten minutes in milliseconds bring back two points. Three are still missing, and 3 x 5
    // minutes gives the 15:00.
    clock.Advance(10 * 60 * 1000);
    scene.Frames(2);
    EXPECT_EQ(scene.Text("prep.start.reason"), "Needs 5 stamina: ready in 15:00");

    // Once the top bar has counted the points up, the start goes through: the service
    // counts the same recovery before it charges.
    clock.Advance(15 * 60 * 1000);
    scene.Frames(2);
    EXPECT_TRUE(Usable("prep.start"));
    EXPECT_EQ(scene.Text("prep.start.reason"), "");
    scene.Click("prep.start");
    scene.Frames(2);
    EXPECT_EQ(world().ActiveSceneName(), "BattleScene");
    // The five recovered points were spent again by this start.
    EXPECT_EQ(PlayerStamina::StageStamina()->amount, 0);
}

TEST_F(ManageScreen, NothingStartsWithoutACharacterInTheFirstPosition) {
    SignIn();
    const std::string formation = Player::CurrentPlayer()->selectedFormation;
    // Works on a copy and puts it back with SetData; an empty itemId is how a position without a
    // character is written.
    PlayerFormation emptied = PlayerFormation::TryGetData(formation, 0)->Clone();
    emptied.itemId.clear();
    PlayerFormation::SetData(emptied);
    scene.Click("map.stage.STAGE_1");
    scene.Frames(2);
    scene.Click("prep.start");
    scene.Frames(2);
    // Neither the scene nor the stamina has changed, so the click was turned down before anything
    // was charged.
    EXPECT_EQ(world().ActiveSceneName(), kManageSceneName);
    EXPECT_EQ(PlayerStamina::StageStamina()->amount, 20);
}

TEST_F(ManageScreen, AnAutoStartCardChoosesItsStageATenthOfASecondAfterItIsDrawn) {
    SignIn();
    UIStage* card = scene.Find("map.stage.STAGE_1").GetComponent<UIStage>();
    ASSERT_NE(card, nullptr);
    card->autoStart = true;
    // The card was already drawn with autoStart off, so it has to be drawn again for the delay to
    // begin.
    card->ForceUpdate();
    // One frame is 1/60 s, well under the tenth of a second, so the panel must still be closed.
    scene.Frame();
    EXPECT_FALSE(scene.Shown("prep.start"));
    // Together with the frame above that makes 11/60 s, about 0.18 s, which is past the delay.
    scene.Frames(10); // 1/60 s each
    EXPECT_TRUE(scene.Shown("prep.start"));
    EXPECT_EQ(scene.Text("prep.stage"), "Green Meadow");
}

TEST_F(ManageScreen, InArenaModeShowingThePreparationStartsTheStageAtOnce) {
    SignIn();
    // The mode is a setting shared by the whole program, so it is on for the click alone and
    // switched off again for whatever runs after. The start still goes through, without a click on
    // prep.start.
    GameModel::SetArenaMode(true);
    scene.Click("map.stage.STAGE_1");
    GameModel::SetArenaMode(false);
    scene.Frames(2);
    EXPECT_EQ(world().ActiveSceneName(), "BattleScene");
    EXPECT_EQ(PlayerStamina::StageStamina()->amount, 15);
}

} // namespace
} // namespace qelmo
