// The fight's subscribers: every event the battle reports reaches each of them, in the order
// they subscribed, with nobody handing it on; a subscriber that left hears nothing more; and
// listening changes nothing in the fight.
#include "BuffedFightFixture.hpp"

#include "battle/BattleObservers.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "service/Consts.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace qelmo::testing {
namespace {

// Notes the name of each event it hears, with who heard it, in one shared list.
class NamingObserver : public IBattleObserver {
public:
    // The name is taken by value and moved in, while the list is kept by reference, so it has to
    // outlive the observer. Two observers given one list write into it in turn, which is what
    // makes the order between them visible.
    NamingObserver(std::string name, std::vector<std::string>& heard)
        : name_(std::move(name)), heard_(heard) {}

    void OnWave(int) override { Note("wave"); }
    void OnTurn(const CharacterEntity&, int) override { Note("turn"); }
    void OnAction(const CharacterEntity&, int, const CharacterEntity*) override { Note("action"); }
    void OnHit(const CharacterEntity*, const CharacterEntity&, int, bool, bool) override {
        Note("hit");
    }
    void OnMiss(const CharacterEntity*, const CharacterEntity&) override { Note("miss"); }
    void OnHeal(const CharacterEntity*, const CharacterEntity&, int) override { Note("heal"); }
    void OnPoison(const CharacterEntity*, const CharacterEntity&, int) override { Note("poison"); }
    void OnBuff(const CharacterEntity&, std::string_view, int) override { Note("buff"); }
    void OnBuffEnd(const CharacterEntity&, std::string_view) override { Note("buffEnd"); }
    void OnDeath(const CharacterEntity&) override { Note("death"); }
    void OnRevive(const CharacterEntity&) override { Note("revive"); }
    void OnEnd(int) override { Note("end"); }

private:
    // Appends at the moment of the call, so the list keeps the order of delivery. A wave heard by
    // the observer named first becomes "first wave".
    void Note(const char* event) { heard_.push_back(name_ + " " + event); }

    std::string name_;
    std::vector<std::string>& heard_;
};

using BattleObserversFight = BuffedFightFixture;

TEST_F(BattleObserversFight, TwoSubscribersHearTheSameWholeFightAsOneAlone) {
    SignIn();
    // Nobody picks actions in this test, so the fight has to play itself to its end.
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    // One subscriber alone, then the same seeded fight with a second one beside it.
    StartRun(*buffedStage);
    // Either outcome will do here, since the test compares what was heard and not who won.
    ASSERT_TRUE(RunUntil([&] { return FightOver() || lose.shown > 0; }));
    // A copy, because events.lines is cleared and filled again by the second fight.
    const std::vector<std::string> alone = events.lines;
    ASSERT_FALSE(alone.empty());

    // Clears the traces of the first fight. A lose.shown left above 0 would satisfy the next
    // RunUntil at once, before the second fight had reported anything.
    events.lines.clear();
    win.shown.reset();
    lose.shown = 0;
    EventLog second;
    // The hook is set before StartRun, so the second log is subscribed early enough to match the
    // first fight's log from its first line.
    configureManager = [&](GamePlayManager& manager) { manager.observers.Subscribe(second); };
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntil([&] { return FightOver() || lose.shown > 0; }));

    EXPECT_EQ(events.lines, alone) << "a second listener changes nothing in the fight";
    EXPECT_EQ(second.lines, alone) << "the second listener hears every event too";
    // The space after buff keeps a buffEnd line from passing for a buff line. Misses and revivals
    // are not asked of this fight; the direct reports further down cover them.
    for (const char* kind :
         {"wave", "turn", "action", "hit", "heal", "poison", "buff ", "buffEnd", "death", "end"}) {
        EXPECT_FALSE(second.With(kind).empty()) << kind << " never reached the second listener";
    }
}

// Every event of the interface, reported once, each with the units it needs.
class BattleObserversReport : public BattleFixture {
protected:
    // The first call signs in, starts a run and waits until the player's formation has somebody in
    // it. Later calls return the same unit, so a second round of reports starts no second run.
    const CharacterEntity& Unit() {
        if (unit_ == nullptr) {
            SignIn();
            StartRun(*stage);
            RunUntil([&] { return !Manager().playerFormation->characters.empty(); });
            unit_ = Manager().playerFormation->characters.begin()->second;
        }
        return *unit_;
    }
    // Calls Report with a pointer to each interface method and that method's arguments. The order
    // here is the order of kEvents in the test below, and the two have to change together.
    void ReportEveryEvent(const BattleObservers& observers) {
        const CharacterEntity& unit = Unit();
        observers.Report(&IBattleObserver::OnWave, 1);
        observers.Report(&IBattleObserver::OnTurn, unit, 1);
        observers.Report(&IBattleObserver::OnAction, unit, -100, &unit);
        observers.Report(&IBattleObserver::OnHit, &unit, unit, 5, false, false);
        observers.Report(&IBattleObserver::OnMiss, &unit, unit);
        observers.Report(&IBattleObserver::OnHeal, &unit, unit, 5);
        observers.Report(&IBattleObserver::OnPoison, &unit, unit, 5);
        observers.Report(&IBattleObserver::OnBuff, unit, std::string_view("B"), 2);
        observers.Report(&IBattleObserver::OnBuffEnd, unit, std::string_view("B"));
        observers.Report(&IBattleObserver::OnDeath, unit);
        observers.Report(&IBattleObserver::OnRevive, unit);
        observers.Report(&IBattleObserver::OnEnd, 2);
    }

private:
    // Null until Unit() is first called; the unit belongs to the running scene, not to this
    // fixture.
    const CharacterEntity* unit_ = nullptr;
};

TEST_F(BattleObserversReport, EachEventReachesEverySubscriberInTheOrderTheySubscribed) {
    const char* const kEvents[] = {"wave",   "turn", "action",  "hit",   "miss",   "heal",
                                   "poison", "buff", "buffEnd", "death", "revive", "end"};
    std::vector<std::string> heard;
    NamingObserver first("first", heard);
    NamingObserver second("second", heard);
    BattleObservers observers;
    observers.Subscribe(first);
    observers.Subscribe(second);
    observers.Subscribe(first); // already there: still heard once

    ReportEveryEvent(observers);
    // The expected list alternates per event: first wave, second wave, first turn, second turn,
    // and so on to 24 lines. Serving one subscriber completely before the other would fail, and so
    // would hearing first twice, which would give 36 lines.
    std::vector<std::string> expected;
    for (const char* event : kEvents) {
        expected.push_back(std::string("first ") + event);
        expected.push_back(std::string("second ") + event);
    }
    EXPECT_EQ(heard, expected);

    heard.clear();
    // The first observer was passed to Subscribe twice, yet one Unsubscribe has to be enough to
    // silence it.
    observers.Unsubscribe(first);
    ReportEveryEvent(observers);
    // The count is needed beside the check on names, because all_of is also true for an empty
    // list.
    EXPECT_EQ(heard.size(), std::size(kEvents));
    EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](const std::string& line) {
        return line.starts_with("second ");
    })) << "a subscriber that left hears nothing more";
}

} // namespace
} // namespace qelmo::testing
