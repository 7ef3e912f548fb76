/*
 * Checks the stamina, currency and friend list widgets against a signed-in player's cached
 * records, on a canvas that the fixture makes anew for each test. The stamina tests backdate the
 * cached record, run a frame so that the widget can count the elapsed time, then read both the
 * record and the texts by control name. The currency test swaps the record under a live widget.
 * The friend test presses a card's actions directly and watches its success events and the list.
 */
#include "GameScreenFixture.hpp"

#include "definitions/Stamina.hpp"
#include "player/Player.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerStamina.hpp"
#include "ui/UICurrency.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIPlayerList.hpp"
#include "ui/UIStamina.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

constexpr std::int64_t kMinute = 60000;

class PlayerWidgets : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        SignIn();
        canvas = &NewCanvas();
    }
    // Rewrites the player's cached stage stamina in place, so a second call resets the record for
    // an earlier widget too.
    UIStamina& OwnStamina(int amount, std::int64_t elapsed) {
        auto record = PlayerStamina::StageStamina();
        EXPECT_NE(record, nullptr);
        record->amount = amount;
        // Dating the last recovery back stands in for waiting: the clock itself is not moved.
        record->recoveredTime = clock.LocalMilliseconds() - elapsed;
        UIStamina& widget = UIStamina::Create(
            *canvas, "stamina", UIControls::TopLeft({0, 0}, {160, 44}), scene.controls);
        widget.isCurrentPlayerStamina = true;
        widget.actions = &actions();
        widget.SetData(record);
        return widget;
    }
    GameObject* canvas = nullptr;
};

TEST_F(PlayerWidgets, OwnStaminaCountsUpWithTimeAndShowsTheWaitForTheNextPoint) {
    // The pack's stage stamina: one point every 5 minutes, 20 at most at level 1.
    const struct {
        const char* why;
        int amount;
        std::int64_t elapsed;
        int shownAmount;
        // What is left of the current period: 90 seconds into 5 minutes leaves 210 seconds,
        // "03:30".
        const char* countdown;
        // True where points were earned, since the recovery time then moves to now. 11 minutes
        // hold two whole periods, so 18 becomes 20 and the odd minute is dropped. A full record
        // keeps its old time.
        bool recoveryRestarts;
    } cases[] = {
        {"90 seconds into a period", 10, 90000, 10, "03:30", false},
        {"one point earned, the rest of the period dropped", 10, 7 * kMinute, 11, "05:00", true},
        {"two points reach the top", 18, 11 * kMinute, 20, "05:00", true},
        {"points beyond the top are lost", 19, 60 * kMinute, 20, "05:00", true},
        {"already full", 20, 60 * kMinute, 20, "", false},
    };
    for (const auto& c : cases) {
        UIStamina& widget = OwnStamina(c.amount, c.elapsed);
        scene.Frame();
        EXPECT_EQ(widget.tempMaxStamina, 20) << c.why;
        EXPECT_EQ(PlayerStamina::StageStamina()->amount, c.shownAmount) << c.why;
        EXPECT_EQ(scene.Text("stamina.amount"), std::to_string(c.shownAmount) + "/20") << c.why;
        EXPECT_EQ(scene.Text("stamina.countdown"), c.countdown) << c.why;
        EXPECT_EQ(PlayerStamina::StageStamina()->recoveredTime == clock.LocalMilliseconds(),
                  c.recoveryRestarts || c.elapsed == 0)
            << c.why;
        // The next case creates a widget under the same name, so this one has to go first for the
        // texts read by name to be its own.
        widget.GetGameObject().Destroy();
        scene.Frame();
    }
}

TEST_F(PlayerWidgets, AFullStaminaClearsTheCountdownFromTheNextFrameOn) {
    OwnStamina(18, 11 * kMinute);
    scene.Frame();
    // The first frame earns the points and still shows "05:00"; only this one starts with a full
    // record and empties the text.
    scene.Frame();
    EXPECT_EQ(scene.Text("stamina.countdown"), "");
}

TEST_F(PlayerWidgets, TheCountdownShowsMinutesAndSecondsOnly) {
    pack.database->stageStamina.recoverUnit = StaminaUnit::Hours;
    pack.database->stageStamina.recoverDuration = 2;
    OwnStamina(10, 30 * kMinute);
    scene.Frame();
    EXPECT_EQ(scene.Text("stamina.countdown"), "30:00"); // 1:30:00 left, hours not shown

    EXPECT_EQ(UnitMilliseconds(static_cast<StaminaUnit>(9)), 1);
    // Part seconds are cut, not rounded up to "01:00", and a negative wait counts as zero.
    EXPECT_EQ(UIStamina::FormatCountdown(59999), "00:59");
    EXPECT_EQ(UIStamina::FormatCountdown(-5), "00:00");
}

TEST_F(PlayerWidgets, AStaminaThatIsNotThePlayersOwnIsNotCounted) {
    UIStamina& widget = OwnStamina(10, 7 * kMinute);
    // Cleared before the first frame; otherwise the 7 minutes would earn a point and make the
    // amount 11.
    widget.isCurrentPlayerStamina = false;
    scene.Frame();
    EXPECT_EQ(PlayerStamina::StageStamina()->amount, 10);
    EXPECT_EQ(scene.Text("stamina.countdown"), "");
}

TEST_F(PlayerWidgets, ACurrencyShowsItsAmountAndRedrawsForANewRecordOnly) {
    UICurrency& gold =
        UICurrency::Create(*canvas, "gold", UIControls::TopLeft({0, 0}, {160, 44}), scene.controls,
                           UIIcon::Gold, scene.controls.Theme().gold);
    gold.data = PlayerCurrency::SoftCurrency();
    scene.Frame();
    EXPECT_EQ(scene.Text("gold.amount"), "1,000");
    EXPECT_EQ(scene.Text("gold"), "1,000"); // the widget's visible text is its amount
    EXPECT_FALSE(gold.IsEmpty());

    // Changing a copy leaves the record the widget holds as it was until the new one is handed
    // over.
    PlayerCurrency richer = gold.data->Clone();
    richer.amount = 1234567;
    PlayerCurrency::SetData(richer); // a service result replaces the cached record
    gold.data = PlayerCurrency::SoftCurrency();
    scene.Frame();
    EXPECT_EQ(scene.Text("gold.amount"), "1,234,567");

    gold.SetData(nullptr);
    // No frame runs before these checks, so SetData itself has to redraw the text.
    EXPECT_TRUE(gold.IsEmpty());
    EXPECT_EQ(scene.Text("gold.amount"), "0");
}

TEST_F(PlayerWidgets, FriendActionsCallTheServiceAndTakeAnsweredCardsOffTheirList) {
    auto& list = canvas->AddComponent<UIPlayerList>();
    list.entryTemplate = UIPlayer::Template();
    list.namePrefix = "test.player";
    list.actions = &actions();
    // One player for each case below, so a card taken off the list is not needed again.
    std::vector<Player> players(4);
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].id = "friend-" + std::to_string(i);
        players[i].profileName = "Friend " + std::to_string(i);
    }
    list.SetListItems(players);
    const struct {
        void (UIPlayer::*click)();
        UiEvent<> UIPlayer::*success;
        // Whether the card leaves the list on success; a sent request keeps it there.
        bool removed;
    } cases[] = {
        {&UIPlayer::OnClickFriendRequest, &UIPlayer::eventFriendRequestSuccess, false},
        {&UIPlayer::OnClickFriendAccept, &UIPlayer::eventFriendAcceptSuccess, true},
        {&UIPlayer::OnClickFriendDecline, &UIPlayer::eventFriendDeclineSuccess, true},
        {&UIPlayer::OnClickFriendDelete, &UIPlayer::eventFriendDeleteSuccess, true},
    };
    // A range loop: GCC 12 with both sanitizers miscompiles the indexed one (it reads the
    // index as uninitialised).
    std::size_t i = 0;
    for (const auto& c : cases) {
        UIPlayer* card = list.Find(players[i].id);
        ASSERT_NE(card, nullptr);
        int succeeded = 0;
        (card->*c.success).AddListener([&] { ++succeeded; });
        (card->*c.click)();
        // Checked right after the click with no frame between, so the answer has to arrive within
        // the call.
        EXPECT_EQ(succeeded, 1) << i;
        EXPECT_EQ(list.Find(players[i].id) == nullptr, c.removed) << i;
        ++i;
    }
}

} // namespace
} // namespace qelmo
