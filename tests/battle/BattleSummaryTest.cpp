// The battle summary against the fight's own reports over whole seeded fights: each unit's
// damage dealt and taken, healing done and kills must equal what the reports add up to when
// counted by unit name and wave (so a foe of wave 2 never inherits the row of one of wave 1).
#include "BuffedFightFixture.hpp"

#include "battle/scene/BattleSummary.hpp"
#include "battle/scene/UnitName.hpp"
#include "service/Consts.hpp"

#include <map>

namespace qelmo::testing {
namespace {

// The sums of one unit. The fields start at 0, so the first mention of a unit in byUnit gives it
// an empty row to add to.
struct Totals {
    int dealt = 0;
    int taken = 0;
    int healing = 0;
    int kills = 0;
    bool operator==(const Totals&) const = default;
};

// Adds the reports up by name, and hands every report on to the summary.
class ReportTotals : public IBattleObserver {
public:
    // Only this observer is subscribed and the summary hears the fight through it, so both count
    // exactly the same reports. Subscribing the summary as well would make it count everything
    // twice. The summary must outlive this object.
    explicit ReportTotals(BattleSummary& summary) : summary_(summary) {}

    std::map<std::string, Totals> byUnit;
    int foeDeaths = 0;
    int heals = 0;
    int poisons = 0;

    // One of ours keeps a single key through the fight, such as P0, while a foe's key carries the
    // wave, such as F1/2 for slot 1 in wave 2. No unit gives an empty key, which stands for a blow
    // nobody is credited with.
    std::string Key(const CharacterEntity* unit) const {
        if (!unit) {
            return "";
        }
        return unit->IsPlayerCharacter() ? UnitName(unit)
                                         : UnitName(unit) + "/" + std::to_string(wave_);
    }

    // The wave is part of each foe's key, so it has to be known before the first blow of that wave
    // is reported.
    void OnWave(int wave) override {
        wave_ = wave;
        summary_.OnWave(wave);
    }
    void OnTurn(const CharacterEntity& unit, int count) override { summary_.OnTurn(unit, count); }
    void OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
               bool critical, bool blocked) override {
        Blow(attacker, target, amount);
        summary_.OnHit(attacker, target, amount, critical, blocked);
    }
    void OnPoison(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override {
        ++poisons;
        Blow(giver, unit, amount);
        summary_.OnPoison(giver, unit, amount);
    }
    // Healing is credited to the giver, not to the unit that received it. A heal without a giver
    // is counted in heals but adds to no row.
    void OnHeal(const CharacterEntity* giver, const CharacterEntity& unit, int amount) override {
        ++heals;
        if (giver) {
            byUnit[Key(giver)].healing += amount;
        }
        summary_.OnHeal(giver, unit, amount);
    }
    // The kill goes to whoever dealt the last blow or poison to this unit. A unit that took none,
    // or whose last one had no giver, brings nobody a kill.
    void OnDeath(const CharacterEntity& unit) override {
        foeDeaths += unit.IsPlayerCharacter() ? 0 : 1;
        const auto blow = lastBlowBy_.find(Key(&unit));
        if (blow != lastBlowBy_.end() && !blow->second.empty()) {
            ++byUnit[blow->second].kills;
        }
        summary_.OnDeath(unit);
    }

private:
    // Poison and hits both come through here. A blow of 30 by P0 on F1 in wave 2 adds 30 to taken
    // of F1/2 and to dealt of P0, and notes P0 as the last to strike F1/2. A later blow without a
    // giver overwrites that note with an empty key.
    void Blow(const CharacterEntity* by, const CharacterEntity& target, int amount) {
        byUnit[Key(&target)].taken += amount;
        if (by) {
            byUnit[Key(by)].dealt += amount;
        }
        lastBlowBy_[Key(&target)] = Key(by);
    }

    BattleSummary& summary_;
    std::map<std::string, std::string> lastBlowBy_;
    int wave_ = 0;
};

// Builds the same keys as ReportTotals::Key, but from the row's side, slot and wave, so the two
// maps can be compared entry by entry.
std::string KeyOf(const UnitSummary& row) {
    const std::string name = (row.playerSide ? "P" : "F") + std::to_string(row.slot);
    return row.playerSide ? name : name + "/" + std::to_string(row.wave);
}

using BattleSummaryTest = BuffedFightFixture;

TEST_F(BattleSummaryTest, TotalsMatchTheReportsOfWholeSeededFights) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    int heals = 0;
    int poisons = 0;
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        BattleSummary summary;
        ReportTotals reports(summary);
        // Set again for each seed, because the reports and the summary are new for each fight and
        // must not carry sums over.
        configureManager = [&](GamePlayManager& manager) { manager.observers.Subscribe(reports); };
        StartRun(*buffedStage, seed);
        ASSERT_TRUE(RunUntil([&] { return FightOver() || lose.shown > 0; }));
        const bool won = win.shown.has_value();
        lose.shown = 0;

        std::map<std::string, Totals> fromSummary;
        int playerKills = 0;
        for (const UnitSummary& row : summary.Units()) {
            // The values follow the order of the fields in Totals: dealt, taken, healing, kills.
            fromSummary[KeyOf(row)] = {row.damageDealt, row.damageTaken, row.healingDone,
                                       row.kills};
            playerKills += row.playerSide ? row.kills : 0;
            EXPECT_NE(row.character, nullptr) << KeyOf(row);
        }
        for (const auto& [key, totals] : reports.byUnit) {
            // Asked before the lookup, because indexing the map would add an empty row for a
            // missing key and so also spoil the count of rows below.
            ASSERT_TRUE(fromSummary.count(key)) << "no row for " << key;
            const Totals& row = fromSummary[key];
            EXPECT_EQ(row.dealt, totals.dealt) << key;
            EXPECT_EQ(row.taken, totals.taken) << key;
            EXPECT_EQ(row.healing, totals.healing) << key;
            EXPECT_EQ(row.kills, totals.kills) << key;
        }
        // A unit that no report names is not in byUnit and escapes the loop above; this count
        // still demands a row for it. It stands outside the check for a win, so a lost fight has
        // to meet it too.
        EXPECT_EQ(fromSummary.size(), 9u) << "three of ours and six foes over two waves";
        if (won) {
            EXPECT_EQ(playerKills, reports.foeDeaths) << "every foe fell to one of ours";
        }
        heals += reports.heals;
        poisons += reports.poisons;
    }
    // Checked over all seeds together, so a single fight may go without heals or poison, but the
    // comparison cannot pass on zeros alone.
    EXPECT_GT(heals, 0) << "the fights should have healed";
    EXPECT_GT(poisons, 0) << "the fights should have poisoned";
}

} // namespace
} // namespace qelmo::testing
