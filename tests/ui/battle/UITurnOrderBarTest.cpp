// The turn-order bar shows the acting unit and then the prediction, in the sides' colours,
// and it is hidden while nobody's turn is under way.
#include "BattleScreensFixture.hpp"

#include "battle/scene/TurnPrediction.hpp"
#include "engine/ui/UiImage.hpp"
#include "service/Consts.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UITheme.hpp"
#include "ui/battle/UITurnOrderBar.hpp"

namespace qelmo::testing {
namespace {

using UITurnOrderBarTest = BattleScreensFixture;

// Every check sits in the RunUntil condition, so the bar is compared with the manager's state each
// time the condition is evaluated during an autoplayed fight. The lambda returns bool, so it can
// only use EXPECT_ macros: a fatal ASSERT_ returns void and would not compile there.
TEST_F(UITurnOrderBarTest, ShowsTheActingUnitThenThePredictedOnes) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*buffedStage);
    int checkedTurns = 0;
    bool hiddenWithoutTurn = true;
    ASSERT_TRUE(RunUntil([&] {
        CharacterEntity* active = Manager().activeCharacter.Get();
        const bool shown = Shown("battle.turns.content");
        if (!active) {
            // Sticky flag: one sighting of the bar without an active unit leaves it false for the
            // rest of the fight.
            hiddenWithoutTurn = hiddenWithoutTurn && !shown;
            return FightEnded();
        }
        EXPECT_TRUE(shown) << "a turn is under way";
        // The acting unit takes entry 0 and the predictions follow. With six predictions, entries
        // 0 to 6 are filled and an entry 7 would have to be inactive.
        std::vector<CharacterEntity*> expected{active};
        for (CharacterEntity* unit : PredictTurns(Manager(), 6)) {
            expected.push_back(unit);
        }
        const auto& entries = screens->turnOrder->entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(i);
            if (i >= expected.size()) {
                EXPECT_FALSE(entries[i].face->GetGameObject().ActiveSelf());
                continue;
            }
            const std::string title = expected[i]->CharacterData()->title;
            EXPECT_EQ(entries[i].label->Text(),
                      i == 0 ? std::string(UIIcon::Play) + " " + title : title);
            const UITheme& theme = UITheme::Default();
            const UiColor side = expected[i]->IsPlayerCharacter() ? theme.accent : theme.foeBar;
            // Only the red channel is compared.
            EXPECT_EQ(entries[i].face->Color().r, side.r);
        }
        ++checkedTurns;
        return FightEnded();
    }));
    // Guards against a pass in which the active branch hardly ran. The counter rises per
    // evaluation, so one turn may count several times.
    EXPECT_GT(checkedTurns, 20);
    EXPECT_TRUE(hiddenWithoutTurn);
}

} // namespace
} // namespace qelmo::testing
