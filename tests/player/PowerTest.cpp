// The power figure: its weights on a table of stat blocks, a hero with what it wears, a
// piece alone, and a team added up.
#include "PlayerContent.hpp"

#include "player/Power.hpp"

namespace qelmo {
namespace {

using testing::PlayerContentTest;

class PowerTest : public PlayerContentTest {};

TEST(PowerOfStatsTest, WeighsEachStatAndRoundsDown) {
    struct Case {
        const char* what;
        CalculationAttributes stats;
        int power;
    };
    auto with = [](auto field, float value) {
        CalculationAttributes stats;
        stats.*field = value;
        return stats;
    };
    CalculationAttributes raised;
    raised.pAtk = 100;
    raised.pAtkRate = 0.5f;
    CalculationAttributes lucky;
    lucky.pDef = 100;
    lucky.critChance = 0.2f;
    lucky.blockChance = 0.2f;
    const Case cases[] = {
        {"nothing", {}, 0},
        {"hp counts a fifth", with(&CalculationAttributes::hp, 1000), 200},
        {"hp rounds down", with(&CalculationAttributes::hp, 1004), 200},
        {"physical attack counts twice", with(&CalculationAttributes::pAtk, 10), 20},
        {"magic attack counts twice", with(&CalculationAttributes::mAtk, 10), 20},
        {"physical defence counts once", with(&CalculationAttributes::pDef, 10), 10},
        {"magic defence counts once", with(&CalculationAttributes::mDef, 10), 10},
        {"speed counts once", with(&CalculationAttributes::spd, 10), 10},
        {"evasion counts half", with(&CalculationAttributes::eva, 10), 5},
        {"accuracy counts half", with(&CalculationAttributes::acc, 10), 5},
        {"a rate raises its stat", raised, 300},
        {"critical and block chances raise the whole", lucky, 120},
        {"a figure below zero reads as none", with(&CalculationAttributes::pAtk, -50), 0},
        {"a rate alone is nothing", with(&CalculationAttributes::hpRate, 2), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Power::OfStats(c.stats), c.power) << c.what;
    }
}

TEST_F(PowerTest, AHeroCountsWhatItWearsAndATeamAddsItsHeroesUp) {
    auto hero = Own("h", "HERO", 900); // level 10: 1,000 hp, power 200
    EXPECT_EQ(Power::OfItem(*hero), 200);
    auto sword = Own("s", "SWORD", 0); // 10 p.atk and 10 % critical chance
    EXPECT_EQ(Power::OfItem(*sword), 21);
    Wear(*sword, "h", "WEAPON");
    // (200 + 20) x 1.05: the sword's chance raises the hero's own stats too.
    EXPECT_EQ(Power::OfItem(*hero), 231);
    EXPECT_EQ(Power::OfItem(*Own("m", "MATERIAL")), 0);

    auto young = Own("y", "HERO", 0); // level 1: 100 hp
    EXPECT_EQ(Power::OfTeam({hero, nullptr, young}), 231 + 20);
    EXPECT_EQ(Power::OfTeam({}), 0);
}

} // namespace
} // namespace qelmo
