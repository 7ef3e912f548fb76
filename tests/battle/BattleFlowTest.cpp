#include "BattleFixture.hpp"

#include "battle/GamePlayFormation.hpp"

namespace qelmo::testing {
namespace {

using BattleFlowTest = BattleFixture;

TEST_F(BattleFlowTest, AutomaticPlayWinsTheStageAndReportsTheWin) {
    SignIn();
    preferences->SetInt(BaseGamePlayManager::KEY_IS_AUTO_PLAY, 1);
    StartRun(*stage);
    ASSERT_TRUE(RunUntil([&] { return FightOver(); })) << "the fight did not end";
    ASSERT_TRUE(win.shown.has_value());
    EXPECT_EQ(win.shown->rating, 3);
    EXPECT_EQ(events.With("wave").size(), 2u);
    EXPECT_EQ(events.With("death F").size(), 5u);
    EXPECT_EQ(events.result, BaseGamePlayManager::BATTLE_RESULT_WIN);
}

} // namespace
} // namespace qelmo::testing
