// The bars over the units: the hp gauge and text follow the unit's hp, a foe's shows the
// level it fights at, the bar sits over the unit on the screen and hides once it has fallen, and
// the buff icons show the buffs in their map order with the turns they have left.
#include "BattleScreensFixture.hpp"

#include "battle/rules/FoeLevels.hpp"
#include "battle/scene/UnitName.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiImage.hpp"
#include "ui/battle/UICharacterBuff.hpp"
#include "ui/battle/UICharacterStats.hpp"

namespace qelmo::testing {
namespace {

using UICharacterStatsTest = BattleScreensFixture;

UICharacterStats& BarOf(CharacterEntity& unit) {
    GameObject* bar = unit.uiCharacterStats.Get();
    if (!bar) {
        ADD_FAILURE() << "no bar for " << UnitName(&unit);
        throw std::runtime_error("no bar");
    }
    return *bar->GetComponent<UICharacterStats>();
}

TEST_F(UICharacterStatsTest, HpGaugeAndTextFollowTheUnitsHp) {
    SignIn();
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntilMenu());
    CharacterEntity& unit = *Unit(true, 0); // SWIFT, 420 hp
    ASSERT_EQ(unit.MaxHp(), 420);
    struct Case {
        float hp;
        float fill;
        const char* text;
    };
    for (const Case& c : {Case{420, 1.0f, "420/420"}, Case{210, 0.5f, "210/420"},
                          Case{1, 1.0f / 420, "1/420"}, Case{105.7f, 105.0f / 420, "105/420"}}) {
        SCOPED_TRACE(c.text);
        unit.hp = c.hp;
        engine->RunFrame();
        EXPECT_TRUE(Shown("battle.unit.P0"));
        EXPECT_FLOAT_EQ(BarOf(unit).imageHpGage->FillAmount(), c.fill);
        EXPECT_EQ(Text("battle.unit.P0.hp"), c.text);
    }
    EXPECT_EQ(Text("battle.unit.P0.title"), "Swift");
    EXPECT_EQ(Text("battle.unit.P0.level"), "Lv 1");
    unit.hp = 0;
    engine->RunFrame();
    EXPECT_FALSE(Shown("battle.unit.P0")) << "a fallen unit's bar is hidden";
}

TEST_F(UICharacterStatsTest, AFoesBarShowsTheLevelItFightsAt) {
    // Foes are content the database does not register, as in the game's own pack.
    CharacterItem& wild = AddCharacter("WILD", 200, 20, 4, 5);
    database.items.pop_back();
    Stage& wilds = AddStage("STAGE_WILDS", {{&wild, &wild, &wild}}, 5);
    // The stage's bonus counts in the fight and on the bars.
    wilds.foeLevelBonus = 2;
    SignIn();
    StartRun(wilds);
    ASSERT_TRUE(RunUntilMenu());
    engine->RunFrame();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Text("battle.unit.F" + std::to_string(slot) + ".level"),
                  "Lv " + std::to_string(FoeLevel(wilds.stageNumberIntA, slot) + 2));
    }
}

TEST_F(UICharacterStatsTest, BarsStandOverTheirUnitsOnTheScreen) {
    SignIn();
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntilMenu());
    engine->RunFrame();
    const Camera* camera = Camera::Main(GameWorld());
    ASSERT_NE(camera, nullptr);
    for (auto [player, slot] : {std::pair{true, 1}, {false, 1}}) {
        CharacterEntity& unit = *Unit(player, slot);
        SCOPED_TRACE(UnitName(&unit));
        const UiRect bar = BarOf(unit).GetGameObject().GetComponent<RectTransform>()->ScreenRect();
        const glm::vec3 feet = camera->WorldToScreenPoint(unit.GetTransform().Position());
        const glm::vec3 up =
            camera->WorldToScreenPoint(unit.GetTransform().Position() + glm::vec3(0, 3, 0));
        // The bar's bottom centre sits on the unit's upright line, above its head (1.8 m,
        // the model's height) and below 3 m.
        const float along = (feet.y - bar.Bottom()) / (feet.y - up.y);
        EXPECT_GT(along, 1.8f / 3);
        EXPECT_LT(along, 1.0f);
        EXPECT_NEAR(bar.Center().x, feet.x + along * (up.x - feet.x), 2.0f);
    }
    // Units near the screen's edges keep their whole bar in view.
    const glm::vec2 screen = GameWorld().ScreenSize();
    for (int slot : {0, 2}) {
        const UiRect bar =
            BarOf(*Unit(true, slot)).GetGameObject().GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(bar.x, 0.0f) << slot;
        EXPECT_LE(bar.Right(), screen.x) << slot;
    }
}

TEST_F(UICharacterStatsTest, BuffIconsShowTheFirstBuffsWithTheirTurnsLeft) {
    SignIn();
    StartRun(*buffedStage);
    ASSERT_TRUE(RunUntilMenu());
    CharacterEntity& unit = *Unit(true, 1);
    std::vector<Skill*> skills;
    for (int i = 0; i < 4; ++i) {
        Skill& skill = AddSkill("BLESSING_" + std::to_string(i));
        SkillBuff buff;
        buff.applyChance = 1;
        buff.applyTurns = 2 + i;
        buff.type = i == 1 ? BuffType::Nerf : BuffType::Buff;
        skill.buffs = {buff};
        skills.push_back(&skill);
        unit.ApplyBuff(&unit, 1, &skill, 0);
    }
    engine->RunFrame();
    const std::string bar = "battle.unit.P1.buff.";
    // Three icons for four buffs: the first three of the buff map.
    EXPECT_EQ(Text(bar + "0.turns"), "2.00");
    EXPECT_EQ(Text(bar + "1.turns"), "3.00");
    EXPECT_EQ(Text(bar + "2.turns"), "4.00");
    EXPECT_EQ(Text(bar + "0.icon"), "\u25b2");
    EXPECT_EQ(Text(bar + "1.icon"), "\u25bc") << "a nerf points down";
    UICharacterStats& stats = BarOf(unit);
    EXPECT_FLOAT_EQ(stats.uiBuffs[0]->imageRemainsTurnsGage->FillAmount(), 0.0f)
        << "nothing of its turns has gone yet";

    unit.DecreaseBuffsTurn();
    engine->RunFrame();
    EXPECT_EQ(Text(bar + "0.turns"), "1.00");
    EXPECT_FLOAT_EQ(stats.uiBuffs[0]->imageRemainsTurnsGage->FillAmount(), 0.5f);
    unit.DecreaseBuffsTurn();
    engine->RunFrame();
    // The first buff ran out: the others move up and the fourth comes into view.
    EXPECT_EQ(Text(bar + "0.turns"), "1.00");
    EXPECT_EQ(Text(bar + "2.turns"), "3.00");
    unit.Dead();
    engine->RunFrame();
    EXPECT_FALSE(Shown(bar + "0")) << "no buffs, no icons";
}

} // namespace
} // namespace qelmo::testing
