/*
 * Drives the message, name and reward dialogs through the same controls a player clicks and reads
 * the outcome back from the scene by object name. Tests begin with StartInstance, or with SignIn
 * where a player with items is needed, and then trigger a dialog through the game instance or a
 * service login. A frame is run after a trigger or click before the scene is read again, since the
 * dialogs catch up with their state there.
 */
#include "GameScreenFixture.hpp"

#include "definitions/BaseItem.hpp"
#include "player/Player.hpp"
#include "ui/UIInputDialog.hpp"
#include "ui/UIMessageDialog.hpp"
#include "ui/UIRewardItemsDialog.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using SharedDialogs = testing::GameScreenFixture;

TEST_F(SharedDialogs, StartUpHidesEveryDialogAndTheBusyIndicator) {
    StartInstance();
    for (const char* name : {"dialog.ok", "input.text", "reward.ok", "busy"}) {
        EXPECT_FALSE(scene.Shown(name)) << name;
    }
}

TEST_F(SharedDialogs, AnErrorShowsItsTextAndConfirmingRunsTheRetry) {
    GameInstance& game = StartInstance();
    int retries = 0;
    game.OnGameServiceError("ERROR_NOT_ENOUGH_STAGE_STAMINA", [&] { ++retries; });
    // Raised before the first error is confirmed and given no retry, so the first text has to stay
    // up and `retries` can only reach 1.
    game.OnGameServiceError("ERROR_NO_SUCH_KEY");
    scene.Frame();
    EXPECT_EQ(scene.Text("dialog.title"), "Error");
    EXPECT_EQ(scene.Text("dialog.content"), "Not enough Stamina");
    scene.Click("dialog.ok");
    scene.Frame();
    EXPECT_EQ(retries, 1);
    // The second error waited its turn; an unknown key shows an empty message.
    EXPECT_TRUE(scene.Shown("dialog.ok"));
    EXPECT_EQ(scene.Text("dialog.content"), "");
    scene.Click("dialog.ok");
    scene.Frame();
    EXPECT_FALSE(scene.Shown("dialog.ok"));
}

TEST_F(SharedDialogs, TheNamePromptRefusesAnEmptyNameAndAsksAgain) {
    StartInstance();
    // The result is passed on to the instance by hand; for a new guest, who has no name yet, that
    // is what opens the prompt.
    service->GuestLogin(
        "device-1", [this](const PlayerResult& result) { instance->OnGameServiceLogin(result); });
    scene.Frame();
    ASSERT_TRUE(scene.Shown("input.text"));
    EXPECT_EQ(dialogs.inputDialog->InputPlaceHolder()->Text(), "Enter your name...");
    scene.Click("input.ok"); // nothing typed
    scene.Frame();
    EXPECT_EQ(scene.Text("dialog.content"), "Name is empty");
    scene.Click("dialog.ok");
    scene.Frame();
    EXPECT_TRUE(scene.Shown("input.text"));

    Type("input.text", "Mira");
    scene.Click("input.ok");
    scene.Frames(2);
    ASSERT_NE(Player::CurrentPlayer(), nullptr);
    EXPECT_EQ(Player::CurrentPlayer()->profileName, "Mira");
    EXPECT_EQ(world().ActiveSceneName(), "ManageScene");
    EXPECT_FALSE(scene.Shown("input.text")); // the dialogs outlive the scene change, hidden
}

TEST_F(SharedDialogs, TheRewardDialogListsOneCardPerReceivedItem) {
    SignIn();
    std::vector<PlayerItem> received;
    // The items a new player already owns double as the reward, copied by value out of the cache's
    // shared pointers.
    for (const auto& [id, item] : PlayerItem::DataMap()) {
        received.push_back(*item);
    }
    ASSERT_FALSE(received.empty());
    instance->ShowRewardItemsDialog(received);
    scene.Frame();
    EXPECT_TRUE(scene.Shown("reward.item." + received.front().id));
    EXPECT_EQ(scene.Text("reward.item." + received.front().id), received.front().ItemData()->title);
    scene.Click("reward.ok");
    scene.Frame();
    EXPECT_FALSE(scene.Shown("reward.ok"));
}

} // namespace
} // namespace qelmo
