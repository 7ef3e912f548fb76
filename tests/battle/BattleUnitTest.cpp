// Units, buffs, choices and carriers on two formations facing each other, without a battle
// manager or a service: what a unit does by itself.
#include "battle/scene/BattleUnitFactory.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/Damage.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/DamageData.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/GameEffectData.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/ModelData.hpp"
#include "definitions/Skill.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "platform/RandomSource.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerItem.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// Two formations of three slots stand opposite each other in a headless engine. Tests put units in
// with Place, make buffs with BuffSkill, and call the units directly; time passes only through
// Frames, and turns only through the calls that count them down. The numbers expected in the tests
// rest on the fighter made here: 100 hp and a pAtk of 10 at level 1.
class BattleUnitTest : public ::testing::Test {
protected:
    BattleUnitTest() {
        tier = &database.arena.Create<ItemTier>();
        tier->id = "TIER";
        tier->maxLevel = 10;
        model = &database.arena.Create<ModelData>();
        model->id = "FIGURE";
        fighter = &AddCharacter("FIGHTER", 100, 10);
        // Setup comes after the character has joined the items. Tests that add characters with
        // skills later call it again before placing them.
        database.Setup();
        BasePlayerData::SetGameDatabase(&database);
        World& world = engine.GetWorld();
        own = &AddFormation(world, "Own", -4);
        enemy = &AddFormation(world, "Enemy", 4);
        // The sides and their links to each other are set before the first frame runs, because the
        // player's side acts on its first start.
        own->isPlayerFormation = true;
        own->foeFormation = enemy;
        enemy->foeFormation = own;
        // The player's side fills itself from the caches when it starts: let that pass first.
        Frames(1);
    }

    CharacterItem& AddCharacter(const std::string& id, int hp, int pAtk) {
        CharacterItem& character = database.arena.Create<CharacterItem>();
        character.id = id;
        character.itemTier = tier;
        character.model = model;
        character.attributes.hp = Int32Attribute(hp, hp, 1);
        character.attributes.pAtk = Int32Attribute(pAtk, pAtk, 1);
        character.attributes.acc = Int32Attribute(10, 10, 1);
        database.items.push_back(&character);
        return character;
    }

    // The anchors are children of the row, 3 apart along x, so they move with it. With the rows at
    // z -4 and 4, equal slots face each other at a distance of 8, which the flight time of a
    // missile depends on.
    GamePlayFormation& AddFormation(World& world, const char* name, float z) {
        GameObject& row = world.CreateObject(name);
        row.GetTransform().SetPosition({0, 0, z});
        auto& formation = row.AddComponent<GamePlayFormation>();
        formation.random = &random;
        for (int slot = 0; slot < 3; ++slot) {
            GameObject& anchor = world.CreateObject("slot", &row);
            anchor.GetTransform().SetLocalPosition({slot * 3.0f, 0, 0});
            formation.containers.push_back(&anchor);
        }
        return formation;
    }

    // Puts a fresh level 1 unit in the slot. Some tests use one slot again for each of their cases
    // and count on a unit with full hp and no buffs.
    CharacterEntity& Place(GamePlayFormation& side, int slot, const CharacterItem& character) {
        auto item =
            std::make_shared<PlayerItem>(PlayerItem::CreateActorItemWithLevel(character, 1));
        CharacterEntity* unit = side.SetCharacter(slot, item);
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    // Each buff is certain to apply and lasts two turns unless the test changes it before
    // ApplyBuff. The skill need not belong to any character, as the tests hand it over directly. A
    // held buff is found by skill id and index, such as FIRE_0.
    Skill& BuffSkill(const std::string& id, int buffCount) {
        Skill& skill = database.arena.Create<Skill>();
        skill.id = id;
        for (int i = 0; i < buffCount; ++i) {
            SkillBuff buff;
            buff.applyChance = 1;
            buff.applyTurns = 2;
            skill.buffs.push_back(buff);
        }
        return skill;
    }

    void Frames(int count) { engine.RunFrames(count); }

    // A fresh client state for each test: empty caches, nobody signed in.
    ClientState clientState;
    GameDatabase database;
    RandomSource random;
    ItemTier* tier = nullptr;
    ModelData* model = nullptr;
    CharacterItem* fighter = nullptr;
    HeadlessPlatform platform;
    // Declared after the platform it is built on and after the database, so it is destroyed before
    // them and its units never outlive their definitions.
    Engine engine{platform};
    GamePlayFormation* own = nullptr;
    GamePlayFormation* enemy = nullptr;
};

TEST_F(BattleUnitTest, SameBuffReplacesItselfAndOtherEntriesStack) {
    CharacterEntity& caster = Place(*own, 0, *fighter);
    CharacterEntity& receiver = Place(*enemy, 0, *fighter);
    GameEffectData glow;
    glow.id = "GLOW";
    glow.isLoop = true;
    Skill& skill = BuffSkill("FIRE", 2);
    skill.buffs[0]->buffEffects = CharacterEffectData{&glow, nullptr};

    receiver.ApplyBuff(&caster, 1, &skill, 0);
    // One turn passes so that the count stands at 1; otherwise a replacement starting from 0 could
    // not be told from the old buff.
    receiver.DecreaseBuffsTurn();
    ASSERT_NE(receiver.FindBuff("FIRE_0"), nullptr);
    EXPECT_EQ(dynamic_cast<const CharacterBuff*>(receiver.FindBuff("FIRE_0"))->turnsCount, 1);
    // A frame passes before both counts of the effects, so they are taken at the same point after
    // a placement.
    Frames(1);
    const std::size_t effectsBefore = receiver.bodyEffectContainer->Children().size();

    receiver.ApplyBuff(&caster, 1, &skill, 0); // the same buff again: replaces, count from 0
    receiver.ApplyBuff(&caster, 1, &skill, 1);
    Frames(1);
    // Three placements leave two entries: the repeated buff counts once, and the other index of
    // the same skill is held beside it.
    ASSERT_EQ(receiver.Buffs().size(), 2u);
    EXPECT_EQ(receiver.Buffs()[0].first, "FIRE_0");
    EXPECT_EQ(receiver.Buffs()[1].first, "FIRE_1");
    EXPECT_EQ(dynamic_cast<const CharacterBuff*>(receiver.FindBuff("FIRE_0"))->turnsCount, 0);
    // The replaced buff's looping glow wound down (life time 0: gone); the new one glows.
    EXPECT_EQ(receiver.bodyEffectContainer->Children().size(), effectsBefore);
}

// Totals are kept between uses, so each change must show at once: a buff's hp while it is
// held, through its own last tick, even when a heal earlier in the same walk of ticks has just
// read the totals (the walk goes from the last placed buff to the first); then the cap
// without it at the next write of hp.
TEST_F(BattleUnitTest, TotalsFollowBuffsFromTheirPlacingThroughTheirLastTick) {
    CharacterEntity& unit = Place(*own, 0, *fighter);
    Skill& skill = BuffSkill("GUARD", 2);
    skill.buffs[0]->attributes.hp = 50; // two turns of more hp, healing 10 a tick
    skill.buffs[0]->pAtkHealRate = 1;
    skill.buffs[1]->applyTurns = 3; // three turns of healing 10 a tick
    skill.buffs[1]->pAtkHealRate = 1;

    // Reading the totals before any buff exists fills them, so a value kept too long would show in
    // the next reads.
    EXPECT_EQ(unit.MaxHp(), 100);
    unit.ApplyBuff(&unit, 1, &skill, 0); // its first heal comes before it holds: capped
    EXPECT_EQ(unit.hp, 100);
    EXPECT_EQ(unit.MaxHp(), 150);
    EXPECT_EQ(unit.GetTotalAttributes().hp, 150);
    // This heal comes with the first buff already held, so 100 + 10 fits under the cap of 150.
    unit.ApplyBuff(&unit, 1, &skill, 1);
    EXPECT_EQ(unit.hp, 110);

    // Both buffs tick: 110 + 10 + 10 = 130, still under 150.
    unit.DecreaseBuffsTurn();
    EXPECT_EQ(unit.hp, 130);
    // GUARD_1 ticks first and brings hp to 140; GUARD_0 then heals to 150 under its own raised
    // cap, and only after that is it removed.
    unit.DecreaseBuffsTurn(); // the hp buff's last tick still has it, then it goes
    EXPECT_EQ(unit.hp, 150);
    EXPECT_EQ(unit.FindBuff("GUARD_0"), nullptr);
    EXPECT_EQ(unit.MaxHp(), 100);
    // Only GUARD_1 is left for its third turn. It would reach 160, but this write of hp meets the
    // cap of 100.
    unit.DecreaseBuffsTurn();
    EXPECT_EQ(unit.hp, 100) << "the next heal is capped without the hp buff";
}

// A unit of 100 hp casts on itself a heal over time that raises its hp; its last tick heals
// up to the hp with the buff, and the buff's hp is lost only at the next hit, which is
// subtracted first. Capping the last tick without the buff would kill the unit a hit early.
TEST_F(BattleUnitTest, TheLastTickOfAnHpBuffHealsUpToTheHpWithIt) {
    // The buff's own values come first, then the damage of one hit, then what is expected.
    // hitsToDie includes the first hit, the one that brings hp back under the plain cap.
    struct Case {
        const char* name;
        float hp;
        float hpRate;
        int applyTurns;
        int hit;
        float hpAfterTicks;
        float hpAfterHit;
        int hitsToDie;
    };
    // In the first row the last tick heals to 200. A hit of 30 leaves 170, capped to 100, and then
    // 70, 40, 10 and -20 follow: five hits. Capped at 100 before the first hit, the unit would
    // fall to the fourth.
    const Case cases[] = {
        {"hp 100 for one turn", 100, 0, 1, 30, 200, 100, 5},
        {"hp 100 for one turn, heavy hits", 100, 0, 1, 60, 200, 100, 3},
        {"hp rate 0.5 for two turns", 0, 0.5f, 2, 30, 150, 100, 5},
        {"hp 30 for three turns, a hit below the buff's hp", 30, 0, 3, 20, 130, 100, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterEntity& unit = Place(*own, 0, *fighter);
        // The case's name is part of the id, so no two cases share a buff id.
        Skill& skill = BuffSkill(std::string("BLOOM_") + c.name, 1);
        skill.buffs[0]->attributes.hp = c.hp;
        skill.buffs[0]->attributes.hpRate = c.hpRate;
        skill.buffs[0]->pAtkHealRate = 100; // heals far past any cap
        skill.buffs[0]->applyTurns = c.applyTurns;

        unit.ApplyBuff(&unit, 1, &skill, 0);
        EXPECT_EQ(unit.hp, 100) << "the heal on placement comes before the buff holds";
        // Passes exactly as many turns as the buff lasts, so the final round is its last tick and
        // its removal.
        for (int turn = 0; turn < c.applyTurns; ++turn) {
            unit.DecreaseBuffsTurn();
        }
        EXPECT_TRUE(unit.Buffs().empty());
        EXPECT_EQ(unit.hp, c.hpAfterTicks);
        unit.SetHp(unit.hp - static_cast<float>(c.hit));
        EXPECT_EQ(unit.hp, c.hpAfterHit);
        int hits = 1;
        // Zero hp already counts as dead. In the last row hp goes 100, 80, 60, 40, 20, 0, which
        // makes six hits with the first.
        while (!unit.IsDead()) {
            unit.SetHp(unit.hp - static_cast<float>(c.hit));
            ++hits;
        }
        EXPECT_EQ(hits, c.hitsToDie);
    }
}

TEST_F(BattleUnitTest, ABuffsLoopingEffectLastsWithTheBuffAndWindsDownAfter) {
    CharacterEntity& unit = Place(*own, 0, *fighter);
    GameEffectData aura;
    aura.id = "AURA";
    aura.isLoop = true;
    aura.lifeTime = 0.5f;
    Skill& skill = BuffSkill("SHIELD", 1);
    skill.buffs[0]->applyTurns = 1;
    skill.buffs[0]->buffEffects = CharacterEffectData{&aura, nullptr};
    unit.ApplyBuff(&unit, 1, &skill, 0);
    Frames(2);
    ASSERT_NE(unit.bodyEffectContainer->FindChild("AURA"), nullptr);
    // At 60 frames a second this is twice the life time of 0.5 seconds, so an effect that obeyed
    // its life time from the start would be gone by now.
    Frames(60);
    EXPECT_NE(unit.bodyEffectContainer->FindChild("AURA"), nullptr)
        << "it loops while the buff lasts";
    unit.DecreaseBuffsTurn(); // the buff ends
    Frames(2);
    EXPECT_NE(unit.bodyEffectContainer->FindChild("AURA"), nullptr) << "its particles fade out";
    // With the two frames before, 42 have passed since the buff ended, more than the 30 that its
    // life time takes.
    Frames(40);
    EXPECT_EQ(unit.bodyEffectContainer->FindChild("AURA"), nullptr) << "gone after its life time";
}

TEST_F(BattleUnitTest, HealTicksOnPlacementAndOnEachTurnThenEnds) {
    CharacterEntity& caster = Place(*own, 0, *fighter);
    CharacterEntity& receiver = Place(*own, 1, *fighter);
    Skill& skill = BuffSkill("MEND", 1);
    skill.buffs[0]->pAtkHealRate = 1; // heals the giver's own pAtk, 10, per tick
    // Starting at 50 leaves room under the cap of 100, so each heal of 10 shows in full: 60, 70,
    // 80.
    receiver.SetHp(50);
    receiver.ApplyBuff(&caster, 1, &skill, 0);
    EXPECT_EQ(receiver.hp, 60);
    receiver.DecreaseBuffsTurn();
    EXPECT_EQ(receiver.hp, 70);
    // The buff has used one of its two turns and must still be there; it goes only with the tick
    // of the second.
    ASSERT_EQ(receiver.Buffs().size(), 1u);
    receiver.DecreaseBuffsTurn();
    EXPECT_EQ(receiver.hp, 80) << "a buff of 2 turns heals 1 + 2 times";
    EXPECT_TRUE(receiver.Buffs().empty());
}

TEST_F(BattleUnitTest, BuffWithoutTurnsTicksOnceAndIsNotHeld) {
    CharacterEntity& caster = Place(*own, 0, *fighter);
    CharacterEntity& receiver = Place(*enemy, 0, *fighter);
    Skill& skill = BuffSkill("JAB", 1);
    // With no turns to last, the buff still has its one tick on placement, which is all that it
    // does.
    skill.buffs[0]->applyTurns = 0;
    skill.buffs[0]->pAtkHealRate = -0.25f; // -2.5 rounds up to -2: a poison of 2
    receiver.ApplyBuff(&caster, 1, &skill, 0);
    EXPECT_EQ(receiver.hp, 98);
    EXPECT_TRUE(receiver.Buffs().empty());
}

TEST_F(BattleUnitTest, PoisonThatKillsAtTurnStartLeavesNoBuffsAndDeadGetNone) {
    CharacterEntity& caster = Place(*own, 0, *fighter);
    CharacterEntity& receiver = Place(*enemy, 0, *fighter);
    Skill& poison = BuffSkill("VENOM", 1);
    // A negative heal rate makes the tick take hp, so a rate of -6 with a pAtk of 10 costs 60.
    poison.buffs[0]->pAtkHealRate = -6; // 60 per tick
    Skill& other = BuffSkill("WARD", 1);
    receiver.ApplyBuff(&caster, 1, &other, 0);
    receiver.ApplyBuff(&caster, 1, &poison, 0);
    EXPECT_EQ(receiver.hp, 40);
    // The second tick takes hp from 40 to -20. WARD has a turn left, but death clears it along
    // with the poison.
    receiver.DecreaseBuffsTurn();
    EXPECT_LE(receiver.hp, 0);
    EXPECT_TRUE(receiver.Buffs().empty());
    receiver.ApplyBuff(&caster, 1, &other, 0);
    EXPECT_TRUE(receiver.Buffs().empty()) << "a dead unit receives no buff";

    CharacterEntity& victim = Place(*enemy, 1, *fighter);
    // At 50 hp the tick on placement already kills, before the buff would be held.
    victim.SetHp(50);
    victim.ApplyBuff(&caster, 1, &poison, 0);
    EXPECT_LE(victim.hp, 0);
    EXPECT_TRUE(victim.Buffs().empty()) << "a poison that kills on placement is not kept";
}

TEST_F(BattleUnitTest, BuffStatsCountUntilRemovedAndMaxHpClampsOnlyOnWrite) {
    CharacterEntity& unit = Place(*own, 0, *fighter);
    Skill& skill = BuffSkill("BULK", 1);
    skill.buffs[0]->attributes.hp = 50;
    unit.ApplyBuff(&unit, 1, &skill, 0);
    EXPECT_EQ(unit.MaxHp(), 150);
    // The buff heals nothing, so its ticks do not write hp. That is what lets the 150 set here
    // outlast the buff.
    unit.SetHp(150);
    unit.DecreaseBuffsTurn();
    unit.DecreaseBuffsTurn(); // the buff ends
    EXPECT_EQ(unit.MaxHp(), 100);
    EXPECT_EQ(unit.hp, 150) << "current hp drops only when it is next written";
    // Writing the same value is enough to apply the cap: 150 becomes 100.
    unit.SetHp(unit.hp);
    EXPECT_EQ(unit.hp, 100);
    unit.SetHp(-30);
    EXPECT_EQ(unit.hp, -30) << "no lower clamp";
}

TEST_F(BattleUnitTest, TargetsMustSuitTheActionsUsageScope) {
    CharacterEntity& ally = Place(*own, 1, *fighter);
    CharacterEntity& foe = Place(*enemy, 0, *fighter);
    CharacterEntity& deadFoe = Place(*enemy, 1, *fighter);
    deadFoe.SetHp(0);
    // The values serve as indexes into the targets array in the loop, so both have to keep the
    // same order.
    enum class Target { Itself, Ally, Foe, DeadFoe, Nobody };
    struct Case {
        const char* name;
        std::optional<SkillUsageScope> scope; // none: the normal attack
        Target target;
        bool accepted;
    };
    const Case cases[] = {
        {"attack a foe", std::nullopt, Target::Foe, true},
        {"attack an ally", std::nullopt, Target::Ally, false},
        {"attack oneself", std::nullopt, Target::Itself, false},
        {"attack a dead foe", std::nullopt, Target::DeadFoe, false},
        {"self on oneself", SkillUsageScope::Self, Target::Itself, true},
        {"self on an ally", SkillUsageScope::Self, Target::Ally, false},
        {"ally on oneself", SkillUsageScope::Ally, Target::Itself, true},
        {"ally on an ally", SkillUsageScope::Ally, Target::Ally, true},
        {"ally on a foe", SkillUsageScope::Ally, Target::Foe, false},
        {"enemy on a foe", SkillUsageScope::Enemy, Target::Foe, true},
        {"enemy on an ally", SkillUsageScope::Enemy, Target::Ally, false},
        {"enemy on oneself", SkillUsageScope::Enemy, Target::Itself, false},
        {"all on a foe", SkillUsageScope::All, Target::Foe, true},
        {"all on an ally", SkillUsageScope::All, Target::Ally, true},
        {"all on oneself", SkillUsageScope::All, Target::Itself, true},
        {"nobody", SkillUsageScope::All, Target::Nobody, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own character with one skill of the tested scope. Setup runs again
        // once the skill is attached, and only then is the unit placed, in the slot the ally
        // leaves free.
        CharacterItem& character = AddCharacter(std::string("ACTOR_") + c.name, 100, 10);
        Skill& skill = database.arena.Create<Skill>();
        skill.id = "SKILL";
        // For a normal attack the skill is there but not chosen, so the scope it falls back to
        // plays no part.
        skill.usageScope = c.scope.value_or(SkillUsageScope::Self);
        character.skills = {&skill};
        database.Setup();
        CharacterEntity& unit = Place(*own, 2, character);
        CharacterEntity* const targets[] = {&unit, &ally, &foe, &deadFoe, nullptr};
        CharacterEntity* target = targets[static_cast<int>(c.target)];
        // The choice of action must be accepted in every case, even for a target that will not
        // suit: the scope is judged only when DoAction is given the target.
        ASSERT_TRUE(unit.SetAction(c.scope ? 0 : CharacterEntity::ACTION_ATTACK));
        EXPECT_EQ(unit.DoAction(target), c.accepted);
        // A refusal must leave nothing behind: the unit is not marked as acting and keeps no
        // target.
        EXPECT_EQ(unit.isDoingAction, c.accepted);
        EXPECT_EQ(unit.actionTarget.Get(), c.accepted ? target : nullptr);
    }
}

TEST_F(BattleUnitTest, SkillOnCoolDownAndOutOfRangeChoicesAreRefused) {
    CharacterItem& character = AddCharacter("CASTER", 100, 10);
    Skill& skill = database.arena.Create<Skill>();
    skill.id = "BLAST";
    skill.usageScope = SkillUsageScope::Enemy;
    skill.coolDownTurns = 2;
    character.skills = {&skill};
    database.Setup();
    CharacterEntity& unit = Place(*own, 0, character);
    CharacterEntity& foe = Place(*enemy, 0, *fighter);
    // The character has one skill, so 0 is its only valid skill index.
    EXPECT_FALSE(unit.SetAction(1));
    EXPECT_FALSE(unit.SetAction(-1));
    ASSERT_TRUE(unit.SetAction(0));
    // Starts the cool-down directly, after the skill was chosen. DoAction therefore has to check
    // it again and cannot rely on SetAction having accepted the choice.
    dynamic_cast<CharacterSkill&>(*unit.Skills()[0]).OnUseSkill();
    EXPECT_FALSE(unit.DoAction(&foe)) << "the skill is cooling down";
    // Two turns use up the cool-down of 2. The earlier choice still stands, so DoAction works
    // without another SetAction.
    unit.DecreaseSkillsTurn();
    unit.DecreaseSkillsTurn();
    EXPECT_TRUE(unit.DoAction(&foe));
}

TEST_F(BattleUnitTest, CarrierLandsWithTheAttackersStatsAtLanding) {
    CharacterEntity& attacker = Place(*own, 0, *fighter);
    CharacterEntity& target = Place(*enemy, 0, *fighter);
    Frames(1);
    DamageData arrow;
    arrow.id = "ARROW";
    arrow.missileSpeed = 4; // 8 units away: two seconds of flight
    attacker.Attack(&target, &arrow, 1, 0, 1, 0);
    // The carrier stays in the attacker's list while it flies, and leaving the list is how the
    // test sees that it has landed.
    ASSERT_EQ(attacker.damages.size(), 1u);
    Skill& skill = BuffSkill("RAGE", 1);
    skill.buffs[0]->attributes.pAtk = 40;
    attacker.ApplyBuff(&attacker, 1, &skill, 0); // 10 -> 50 while the arrow flies
    // In 60 frames the arrow covers 4 of the 8 units, so it is halfway.
    Frames(60);
    EXPECT_EQ(target.hp, 100) << "still in flight after one second";
    EXPECT_EQ(attacker.damages.size(), 1u);
    // Brings the flight to 130 frames, past the 120 it needs. The hit takes 50 with the buff; the
    // pAtk of 10 at launch would have left the target at 90.
    Frames(70);
    EXPECT_TRUE(attacker.damages.empty());
    EXPECT_EQ(target.hp, 50) << "the hit used the attacker's pAtk at landing";
}

TEST_F(BattleUnitTest, CarrierWithoutSpeedLandsOnTheNextStep) {
    CharacterEntity& attacker = Place(*own, 0, *fighter);
    CharacterEntity& target = Place(*enemy, 0, *fighter);
    DamageData bolt;
    bolt.id = "BOLT";
    // Even without a speed the hit does not land inside this call, so hp is read once before any
    // frame and again after two, when 100 - 10 = 90 is due.
    attacker.Attack(&target, &bolt, 1, 0, 1, 0);
    EXPECT_EQ(target.hp, 100);
    Frames(2);
    EXPECT_EQ(target.hp, 90);
}

} // namespace
} // namespace qelmo
