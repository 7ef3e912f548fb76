/*
 * Checks when and in which order a World calls component hooks, and how enabling, parenting,
 * destroying and searching behave in between. Many tests let HookRecorders share one HookLog,
 * advance the world with Step(kFrame) and compare the log with the expected list. Clearing the log
 * after a first step drops the Awake, OnEnable and Start entries, so that later frames can be
 * looked at alone. Small helper components change the world from within its own hooks: Destroyer
 * and Spawner from Update, Spawner and LastWish from OnDestroy.
 */
#include "HookRecorder.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace qelmo {
namespace {

using testing::HookLog;
using testing::HookRecorder;

// A frame of 0.02 s takes exactly one fixed step at the default fixed step.
constexpr double kFrame = 0.02;

TEST(LifeCycle, HooksRunInDocumentedOrderOverAFrame) {
    World world;
    HookLog log;
    auto& recorder = world.CreateObject("hero").AddComponent<HookRecorder>(log, "hero");
    recorder.recordFrames = true;
    world.Step(kFrame);
    world.Step(kFrame);
    // Awake, OnEnable and Start come once, ahead of the first FixedUpdate. The second frame
    // repeats just the three per-frame hooks, with one FixedUpdate because 0.02 s is one fixed
    // step.
    EXPECT_EQ(log, (HookLog{"hero.Awake", "hero.OnEnable", "hero.Start", "hero.FixedUpdate",
                            "hero.Update", "hero.LateUpdate", "hero.FixedUpdate", "hero.Update",
                            "hero.LateUpdate"}));
}

// Each overrides one per-frame hook and leaves the others as the base gives them.
class UpdateOnly : public Component {
public:
    explicit UpdateOnly(HookLog& log) : log_(log) {}

protected:
    void Update() override { log_.push_back("plain.Update"); }

private:
    HookLog& log_;
};

class LateOnly : public Component {
public:
    explicit LateOnly(HookLog& log) : log_(log) {}

protected:
    void LateUpdate() override { log_.push_back("late.LateUpdate"); }

private:
    HookLog& log_;
};

TEST(LifeCycle, HooksLeftEmptyKeepTheOrderOfTheOnesThatRun) {
    World world;
    HookLog log;
    // The creation order late, hero, plain is deliberately different from the order of the
    // helpers' hooks, so the expected list can tell grouping by hook from grouping by object.
    world.CreateObject("late").AddComponent<LateOnly>(log);
    auto& hero = world.CreateObject("hero").AddComponent<HookRecorder>(log, "hero");
    world.CreateObject("plain").AddComponent<UpdateOnly>(log);
    world.Step(kFrame);
    // Recording starts after the first step, once Start is over; the clear then removes the set-up
    // entries.
    hero.recordFrames = true;
    log.clear();
    for (int frame = 0; frame < 2; ++frame) {
        world.Step(kFrame);
    }
    // A hook runs on all components before the next hook begins, and within one hook creation
    // order decides: hero before plain in Update, late before hero in LateUpdate.
    const HookLog oneFrame{"hero.FixedUpdate", "hero.Update", "plain.Update", "late.LateUpdate",
                           "hero.LateUpdate"};
    HookLog twoFrames = oneFrame;
    // Two equal frames in a row show that the order holds beyond the first frame that is recorded.
    twoFrames.insert(twoFrames.end(), oneFrame.begin(), oneFrame.end());
    EXPECT_EQ(log, twoFrames);
}

TEST(LifeCycle, DisableAndEnableCallTheirHooksOnlyOnChange) {
    World world;
    HookLog log;
    GameObject& object = world.CreateObject("hero");
    auto& recorder = object.AddComponent<HookRecorder>(log, "c");
    world.Step(kFrame);
    log.clear();

    recorder.SetEnabled(false);
    recorder.SetEnabled(false);
    // The component is already disabled, so deactivating its object must not add a second
    // OnDisable.
    object.SetActive(false);
    recorder.SetEnabled(true); // still on an inactive object: nothing yet
    EXPECT_EQ(log, (HookLog{"c.OnDisable"}));
    // Now both conditions hold, an enabled component on an active object, and OnEnable follows
    // without waiting for a step.
    object.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(log, (HookLog{"c.OnDisable", "c.OnEnable"})) << "Start runs only once";
}

TEST(LifeCycle, ComponentOnInactiveObjectWaitsForActivationBeforeAwake) {
    World world;
    HookLog log;
    GameObject& object = world.CreateObject("hidden");
    // The object is inactive before the component is added; otherwise Awake would run inside
    // AddComponent.
    object.SetActive(false);
    object.AddComponent<HookRecorder>(log, "c");
    world.Step(kFrame);
    EXPECT_TRUE(log.empty());
    object.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(log, (HookLog{"c.Awake", "c.OnEnable", "c.Start"}));
}

TEST(LifeCycle, DeactivatingParentDisablesChildrenAndNeverAwokenOnesGetNoDestroy) {
    World world;
    HookLog log;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    parent.AddComponent<HookRecorder>(log, "parent");
    child.AddComponent<HookRecorder>(log, "child");
    // The parent's state reaches the child through the hierarchy: the child counts as inactive
    // there, while its own flag stays true.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    GameObject& sleeper = world.CreateObject("sleeper");
    sleeper.SetActive(false);
    sleeper.AddComponent<HookRecorder>(log, "sleeper");
    // The sleeper was never active, so it had no Awake; its destruction must leave no entry, not
    // even OnDestroy.
    sleeper.Destroy();
    world.Step(kFrame);
    // Awake and OnEnable are logged at AddComponent, before any step. Start is missing because
    // both objects are inactive by the time the world steps. Disabling goes from the parent down,
    // unlike destruction, which takes children first.
    EXPECT_EQ(log, (HookLog{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable",
                            "parent.OnDisable", "child.OnDisable"}));
}

// Destroys its object from Update, to show the rest of the frame still sees it.
class Destroyer : public Component {
public:
    // Set by the test after its first step; while it is empty, Update does nothing.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

TEST(LifeCycle, DestroyTakesEffectAtEndOfFrameChildrenFirst) {
    World world;
    HookLog log;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    GameObject& grandchild = world.CreateObject("grandchild", &child);
    parent.AddComponent<HookRecorder>(log, "parent.a");
    parent.AddComponent<HookRecorder>(log, "parent.b");
    child.AddComponent<HookRecorder>(log, "child");
    grandchild.AddComponent<HookRecorder>(log, "grandchild");
    auto& late = world.CreateObject("late").AddComponent<HookRecorder>(log, "late");
    late.recordFrames = true;
    auto& destroyer = world.CreateObject("destroyer").AddComponent<Destroyer>();
    world.Step(kFrame);
    log.clear();
    bool sawChildDuringFrame = false;
    // Runs inside Update of the second step. The whole subtree is marked and hidden from Find at
    // once, yet all five objects still count: parent, child, grandchild, late and destroyer.
    destroyer.onUpdate = [&] {
        parent.Destroy();
        sawChildDuringFrame = parent.IsDestroyed() && child.IsDestroyed() &&
                              world.ObjectCount() == 5 && world.Find("child") == nullptr;
    };
    // The reference is taken while the child is alive, so that it can show the child's end without
    // touching freed memory.
    Ref<GameObject> childRef(child);
    world.Step(kFrame);

    EXPECT_TRUE(sawChildDuringFrame) << "marked at once, freed only at the end of the frame";
    EXPECT_FALSE(childRef) << "freed at the end of the frame";
    // The three objects of the subtree are gone; late and destroyer remain.
    EXPECT_EQ(world.ObjectCount(), 2u);
    // The frame completes first, including a LateUpdate that comes after the Destroy call. Then
    // the deepest object goes first, and on one object the component added last goes first, so
    // parent.b precedes parent.a. OnDisable and OnDestroy stay paired per component.
    EXPECT_EQ(log, (HookLog{"late.FixedUpdate", "late.Update", "late.LateUpdate",
                            "grandchild.OnDisable", "grandchild.OnDestroy", "child.OnDisable",
                            "child.OnDestroy", "parent.b.OnDisable", "parent.b.OnDestroy",
                            "parent.a.OnDisable", "parent.a.OnDestroy"}));
}

TEST(LifeCycle, DestroyingOneComponentKeepsTheObject) {
    World world;
    HookLog log;
    GameObject& object = world.CreateObject("hero");
    auto& doomed = object.AddComponent<HookRecorder>(log, "doomed");
    object.AddComponent<HookRecorder>(log, "kept");
    world.Step(kFrame);
    log.clear();
    world.Destroy(doomed);
    EXPECT_EQ(object.GetComponents<HookRecorder>().size(), 1u) << "gone from searches at once";
    world.Step(kFrame);
    EXPECT_EQ(log, (HookLog{"doomed.OnDisable", "doomed.OnDestroy"}));
    // After the frame the object's own component list has shrunk too, leaving "kept".
    EXPECT_EQ(object.Components().size(), 1u);
}

// Adds a component, creates an object and destroys itself in its hooks: changes made during a
// walk over the components must not disturb the walk.
class Spawner : public Component {
public:
    explicit Spawner(HookLog& log) : log_(log) {}

protected:
    void Update() override {
        // Update comes again in the second step; without this flag it would add another pair and
        // the log would grow past six entries.
        if (spawned_) {
            return;
        }
        spawned_ = true;
        GetWorld().CreateObject("spawned").AddComponent<HookRecorder>(log_, "spawned");
        GetGameObject().AddComponent<HookRecorder>(log_, "added");
    }
    // Creates and destroys an object while the world is already carrying out destructions, so the
    // world must also handle work that arrives during that pass.
    void OnDestroy() override { GetWorld().CreateObject("orphan").Destroy(); }

private:
    HookLog& log_;
    bool spawned_ = false;
};

TEST(LifeCycle, ObjectsMadeDuringUpdateStartNextFrame) {
    World world;
    HookLog log;
    GameObject& spawner = world.CreateObject("spawner");
    spawner.AddComponent<Spawner>(log);
    world.Step(kFrame);
    // Awake and OnEnable run within AddComponent, in the order of the calls. Start is left for the
    // next frame even though the frame that made the components goes on.
    EXPECT_EQ(log, (HookLog{"spawned.Awake", "spawned.OnEnable", "added.Awake", "added.OnEnable"}));
    world.Step(kFrame);
    // Four entries from the first frame plus one Start for each new component; Spawner itself logs
    // nothing.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "spawned.Start");
    EXPECT_EQ(log[5], "added.Start");

    spawner.Destroy();
    world.Step(kFrame);
    EXPECT_EQ(world.Find("orphan"), nullptr) << "objects destroyed by OnDestroy go the same frame";
    // "spawned" is left. The component "added" sat on the spawner and went with it, and the orphan
    // was removed in the same step.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

// On its way out, hangs a new component and a new child on its own object, which is being
// destroyed: both must go with the object instead of outliving it.
class LastWish : public Component {
protected:
    void OnDestroy() override {
        GetGameObject().AddComponent<HookRecorder>(log, "late component");
        // The parent of the new child is already being destroyed, so the child has to join a
        // destruction that has begun.
        GetWorld().CreateObject("late child", &GetGameObject());
    }

public:
    HookLog log;
};

TEST(LifeCycle, WhatIsAddedToATreeDuringItsDestructionGoesWithIt) {
    World world;
    GameObject& object = world.CreateObject("doomed");
    auto& wish = object.AddComponent<LastWish>();
    Ref<LastWish> wishRef(wish);
    world.Step(kFrame);
    object.Destroy();
    world.Step(kFrame);
    EXPECT_FALSE(wishRef);
    EXPECT_EQ(world.ObjectCount(), 0u);
    // Passing true widens the search to inactive components, so a leftover recorder could not hide
    // by being inactive.
    EXPECT_EQ(world.FindObjectOfType<HookRecorder>(true), nullptr);
    // One more frame walks the world again, which would stumble over anything still registered
    // from the destroyed tree.
    world.Step(kFrame);
}

// Marker and OtherMarker are empty and differ by type alone, which is what the searches by type
// need.
class Marker : public Component {};
class OtherMarker : public Component {};

TEST(LifeCycle, FindByNameAndTypeSkipsInactiveAndDestroyed) {
    World world;
    GameObject& first = world.CreateObject("unit");
    GameObject& second = world.CreateObject("unit");
    GameObject& hidden = world.CreateObject("hidden");
    first.AddComponent<Marker>();
    second.AddComponent<Marker>();
    hidden.AddComponent<OtherMarker>();
    hidden.SetActive(false);

    EXPECT_EQ(world.Find("unit"), &first) << "first in creation order";
    EXPECT_EQ(world.Find("hidden"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(world.FindObjectOfType<OtherMarker>(), nullptr);
    // With true the inactive object's component is found, so the null result before it comes from
    // inactivity and not from a missing component.
    EXPECT_NE(world.FindObjectOfType<OtherMarker>(true), nullptr);

    first.Destroy();
    // The first "unit" is hidden as soon as it is marked, without a step, and the search falls
    // through to the next one of that name.
    EXPECT_EQ(world.Find("unit"), &second);
    EXPECT_EQ(world.FindObjectsOfType<Marker>(),
              std::vector<Marker*>{second.GetComponent<Marker>()});
}

TEST(LifeCycle, ParentingRefusesCyclesAndKeepsWorldPlacement) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The child's local offset 1 is doubled by the parent's scale and added to its position: 10 +
    // 2 * 1 = 12.
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 12);

    // The child already hangs below the parent, so this would close a loop. The call is refused
    // and changes nothing: the parent stays a root and keeps its child.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(parent.FindChild("child"), &child);

    // Detaching keeps the world placement, so the local values take over what the parent
    // contributed: position 12 and scale 2.
    child.SetParent(nullptr);
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 12);
    EXPECT_FLOAT_EQ(child.GetTransform().LossyScale().x, 2);
    EXPECT_TRUE(parent.Children().empty());
}

} // namespace
} // namespace qelmo
