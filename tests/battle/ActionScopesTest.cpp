/*
 * Checks who is affected by an attack or a buff, given its scope. Attack scopes become a rule:
 * whether the chosen target is hit, and how many random hits come on top. Buff scopes become a
 * list of receivers taken from the two sides, with random picks drawn from a seeded source so that
 * runs repeat. Fixed tables cover the scopes, and repeated draws check that the random picks leave
 * nobody out.
 */
#include "battle/rules/ActionScopes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qelmo {
namespace {

// The functions under test work on pointers to whatever unit type they are given, so a name to
// compare results by is enough.
struct Unit {
    std::string name;
};

TEST(ActionScopesTest, AttackScopesHitTheTargetAndDrawExtraHits) {
    struct Case {
        AttackScope scope;
        AttackScopeRule expected;
    };
    const Case cases[] = {
        {AttackScope::SelectedTarget, {true, 0}},
        {AttackScope::SelectedAndOneRandomTargets, {true, 1}},
        {AttackScope::SelectedAndTwoRandomTargets, {true, 2}},
        {AttackScope::SelectedAndThreeRandomTargets, {true, 3}},
        {AttackScope::OneRandomEnemy, {false, 1}},
        {AttackScope::TwoRandomEnemies, {false, 2}},
        {AttackScope::ThreeRandomEnemies, {false, 3}},
        {AttackScope::FourRandomEnemies, {false, 4}},
        {AttackScope::AllEnemies, {false, 5}},
    };
    // The 5 is the number of enemies. `AllEnemies` turns it into five hits without a separate hit
    // on the target, while the other scopes keep their own numbers.
    for (const Case& c : cases) {
        const AttackScopeRule rule = RuleOf(c.scope, 5);
        EXPECT_EQ(rule.hitsTarget, c.expected.hitsTarget) << static_cast<int>(c.scope);
        EXPECT_EQ(rule.randomHits, c.expected.randomHits) << static_cast<int>(c.scope);
    }
}

class BuffReceiversTest : public ::testing::Test {
protected:
    Unit caster{"caster"}, ally1{"ally1"}, ally2{"ally2"};
    Unit foe0{"foe0"}, foe1{"foe1"}, foe2{"foe2"};
    std::vector<Unit*> allies{&caster, &ally1, &ally2};
    std::vector<Unit*> foes{&foe0, &foe1, &foe2};
    RandomSource random{7};

    std::vector<Unit*> Receivers(BuffScope scope, Unit* target, bool targetIsAlly) {
        return BuffReceivers(scope, &caster, target, targetIsAlly, allies, foes, random);
    }
    // Drawn units come in random order, so names are sorted to compare who was picked and not
    // when.
    static std::vector<std::string> Sorted(const std::vector<Unit*>& units) {
        std::vector<std::string> names;
        for (const Unit* unit : units) {
            names.push_back(unit->name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(BuffReceiversTest, ScopesPickTheirSidesAndNeverTheTargetTwice) {
    struct Case {
        BuffScope scope;
        Unit* target;
        bool targetIsAlly;
        std::vector<std::string> expected; // sorted names; random picks must cover all here
    };
    // Random scopes here ask for at least as many units as remain, so the outcome is certain. With
    // `foe1` chosen, two more picks must be `foe0` and `foe2`; four random allies out of three
    // give all three. `AllAllies` leaves out a target that is itself an ally, and selected scopes
    // without a target give nobody.
    const std::vector<Case> cases = {
        {BuffScope::Self, &foe0, false, {"caster"}},
        {BuffScope::SelectedTarget, &foe1, false, {"foe1"}},
        {BuffScope::SelectedAndTwoRandomTargets, &foe1, false, {"foe0", "foe1", "foe2"}},
        {BuffScope::SelectedAndThreeRandomTargets, &ally1, true, {"ally1", "ally2", "caster"}},
        {BuffScope::AllAllies, &ally1, true, {"ally2", "caster"}},
        {BuffScope::AllAllies, &foe0, false, {"ally1", "ally2", "caster"}},
        {BuffScope::FourRandomAllies, nullptr, false, {"ally1", "ally2", "caster"}},
        {BuffScope::AllEnemies, &foe2, false, {"foe0", "foe1"}},
        {BuffScope::All, &ally2, true, {"ally1", "caster", "foe0", "foe1", "foe2"}},
        {BuffScope::SelectedTarget, nullptr, false, {}},
        {BuffScope::SelectedAndOneRandomTargets, nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scope));
        EXPECT_EQ(Sorted(Receivers(c.scope, c.target, c.targetIsAlly)), c.expected);
    }
}

TEST_F(BuffReceiversTest, TheTargetIsPlacedFirst) {
    const std::vector<Unit*> receivers =
        Receivers(BuffScope::SelectedAndOneRandomTargets, &foe2, false);
    // Has to be fatal, because the next lines index both entries.
    ASSERT_EQ(receivers.size(), 2u);
    EXPECT_EQ(receivers[0], &foe2);
    EXPECT_NE(receivers[1], &foe2);
}

TEST_F(BuffReceiversTest, EveryCandidateCanBeDrawnIncludingTheLast) {
    // One random ally out of three, many times: the last one in slot order must come up too.
    int lastDrawn = 0;
    for (int i = 0; i < 300; ++i) {
        const std::vector<Unit*> receivers = Receivers(BuffScope::OneRandomAlly, nullptr, false);
        ASSERT_EQ(receivers.size(), 1u);
        lastDrawn += receivers[0] == &ally2 ? 1 : 0;
    }
    // A fair draw gives the last ally about 100 of 300, with a standard deviation near 8, so 60 to
    // 140 leaves ample room for chance. A draw that skipped the last one would give 0.
    EXPECT_GT(lastDrawn, 60);
    EXPECT_LT(lastDrawn, 140);
}

TEST(BattleRandomTest, TakeRandomIsUniformOverEveryMember) {
    RandomSource random(3);
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) {
        // Rebuilt for each draw because `TakeRandom` removes what it returns. The values 0 to 2
        // double as indices into `counts`.
        std::vector<int> list{0, 1, 2};
        ++counts[TakeRandom(list, random)];
        EXPECT_EQ(list.size(), 2u);
    }
    // Each value is expected about 1000 times with a standard deviation near 26, so a margin of
    // 150 fails only on a real bias.
    for (int count : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

} // namespace
} // namespace qelmo
