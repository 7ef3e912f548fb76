// The turn prediction against the fight's own order: over whole seeded fights, every
// prediction made as a unit starts its action must match the turns that follow, for as long
// as nothing it cannot foresee (a death, a revive, a new buff, a new wave) happens. Buffs
// running out are foreseen, so predictions stay checked across them.
#include "BuffedFightFixture.hpp"

#include "battle/scene/TurnPrediction.hpp"
#include "battle/scene/UnitName.hpp"
#include "service/Consts.hpp"

namespace qelmo::testing {
namespace {

class PredictionChecker : public IBattleObserver {
public:
    static constexpr int kDepth = 8;

    int checked = 0;
    int checkedAcrossBuffEnds = 0;
    std::vector<std::string> mismatches;

    void OnTurn(const CharacterEntity& unit, int count) override {
        (void)count;
        ++turn_;
        for (auto open = open_.begin(); open != open_.end();) {
            const CharacterEntity* predicted = open->order[open->next];
            if (predicted != &unit) {
                mismatches.push_back("turn " + std::to_string(turn_) + ": predicted " +
                                     UnitName(predicted) + ", acted " + UnitName(&unit));
            }
            ++checked;
            checkedAcrossBuffEnds += open->acrossBuffEnd ? 1 : 0;
            ++open->next;
            open = open->next == open->order.size() ? open_.erase(open) : std::next(open);
        }
    }
    void OnAction(const CharacterEntity& unit, int action, const CharacterEntity* target) override {
        (void)unit;
        (void)action;
        (void)target;
        std::vector<CharacterEntity*> order = PredictTurns(*GamePlayManager::Singleton(), kDepth);
        if (!order.empty()) {
            open_.push_back({{order.begin(), order.end()}, 0, false});
        }
    }
    void OnBuffEnd(const CharacterEntity& unit, std::string_view id) override {
        (void)unit;
        (void)id;
        for (Open& open : open_) {
            open.acrossBuffEnd = true;
        }
    }
    void OnBuff(const CharacterEntity&, std::string_view, int) override { open_.clear(); }
    void OnDeath(const CharacterEntity&) override { open_.clear(); }
    void OnRevive(const CharacterEntity&) override { open_.clear(); }
    void OnWave(int) override { open_.clear(); }

private:
    struct Open {
        std::vector<const CharacterEntity*> order;
        std::size_t next = 0;
        bool acrossBuffEnd = false;
    };
    std::vector<Open> open_;
    int turn_ = 0;
};

using TurnPredictionTest = BuffedFightFixture;

TEST_F(TurnPredictionTest, PredictionsMatchTheTurnsOfWholeSeededFights) {
    PredictionChecker checker;
    configureManager = [&](GamePlayManager& manager) { manager.observers.Subscribe(checker); };
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        StartRun(*buffedStage, seed);
        ASSERT_TRUE(RunUntil([&] { return FightOver() || lose.shown > 0; }));
        lose.shown = 0;
    }
    EXPECT_TRUE(checker.mismatches.empty()) << checker.mismatches.front();
    EXPECT_GT(checker.checked, 100) << "the fights gave too few stretches to check";
    EXPECT_GT(checker.checkedAcrossBuffEnds, 10) << "too few checks across buffs running out";
}

TEST_F(TurnPredictionTest, NoPredictionOnceTheFightIsOver) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*buffedStage, 4);
    ASSERT_TRUE(RunUntil([&] { return FightOver() || lose.shown > 0; }));
    // One side has nobody left standing; the walk still lists the living side only.
    for (CharacterEntity* unit : PredictTurns(Manager(), 5)) {
        EXPECT_GT(unit->hp, 0) << UnitName(unit);
    }
}

} // namespace
} // namespace qelmo::testing
