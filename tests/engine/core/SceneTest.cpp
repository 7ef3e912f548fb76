/*
 * Checks scene changes and object templates, the two ways a World builds objects through
 * registered builder functions. LoadScene only notes a request; at the end of the Step the old
 * scene is torn down and the new builder runs. Instantiate builds its tree at once and returns the
 * root, holding Awake back until the builder is done. The SceneChange fixture registers two scenes
 * whose recorders share one log.
 */
#include "HookRecorder.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <any>
#include <vector>

namespace qelmo {
namespace {

using testing::HookLog;
using testing::HookRecorder;

// The length hardly matters here; what counts is that a step reaches the end of its frame, where
// scenes change.
constexpr double kFrame = 1.0 / 60.0;

// Two authored scenes: each builds a root named after itself with one child.
class SceneChange : public ::testing::Test {
protected:
    SceneChange() {
        for (const char* name : {"title", "battle"}) {
            // The name is captured by value. It points to a string literal, so it stays valid long
            // after the loop, when the builder finally runs.
            world.RegisterScene(name, [this, name](World& into) {
                GameObject& root = into.CreateObject(name);
                root.AddComponent<HookRecorder>(log, name);
                into.CreateObject(std::string(name) + " child", &root);
            });
        }
    }

    World world;
    HookLog log;
};

TEST_F(SceneChange, LoadReplacesTheSceneAtEndOfFrameKeepingSurvivors) {
    world.LoadScene("title");
    EXPECT_EQ(world.ActiveSceneName(), "") << "nothing changes before the end of the frame";
    world.Step(kFrame);
    ASSERT_EQ(world.ActiveSceneName(), "title");
    GameObject& keeper = world.CreateObject("music");
    GameObject& keeperChild = world.CreateObject("track", &keeper);
    keeperChild.SetSurvivesSceneChange(true); // marks the root
    EXPECT_TRUE(keeper.SurvivesSceneChange());

    world.LoadScene("battle");
    world.Step(kFrame);
    EXPECT_EQ(world.ActiveSceneName(), "battle");
    EXPECT_EQ(world.Find("title"), nullptr);
    EXPECT_EQ(world.Find("title child"), nullptr);
    EXPECT_NE(world.Find("battle child"), nullptr);
    EXPECT_EQ(world.Find("music"), &keeper);
    EXPECT_EQ(world.Find("track"), &keeperChild);
    // title starts in the second step and is torn down at its end. battle is built at that same
    // point, so its Start is still to come.
    EXPECT_EQ(log, (HookLog{"title.Awake", "title.OnEnable", "title.Start", "title.OnDisable",
                            "title.OnDestroy", "battle.Awake", "battle.OnEnable"}))
        << "the old scene is gone before the new one is built";
}

TEST_F(SceneChange, LastRequestInAFrameWinsAndUnknownNamesKeepTheScene) {
    world.LoadScene("battle");
    world.LoadScene("title");
    // An unknown name does not replace the pending request, so "title" still wins over "battle".
    world.LoadScene("no such scene");
    world.Step(kFrame);
    EXPECT_EQ(world.ActiveSceneName(), "title");
    EXPECT_EQ(world.Find("battle"), nullptr);
    EXPECT_FALSE(world.HasScene("no such scene"));
}

TEST_F(SceneChange, ReloadingTheSameSceneBuildsItAfresh) {
    world.LoadScene("title");
    world.Step(kFrame);
    // Tells the old tree from the new one, which has the same name and could not be told apart by
    // Find.
    Ref<GameObject> first(world.Find("title"));
    world.LoadScene("title");
    world.Step(kFrame);
    EXPECT_FALSE(first);
    // One recorder means that the old tree was not left beside the new one.
    EXPECT_EQ(world.FindObjectsOfType<HookRecorder>().size(), 1u);
    EXPECT_NE(world.Find("title"), nullptr);
}

// A value handed with a load reaches the new scene's builder and stays the active scene's
// argument; the last request's value wins, and a load without one leaves it empty.
TEST_F(SceneChange, ASceneLoadedWithAValueSeesItWhileBuilding) {
    std::vector<int> seen;
    world.RegisterScene("numbered", [&seen](World& into) {
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing, which the builder turns into -1.
        const auto* number = std::any_cast<int>(&into.SceneArgument());
        seen.push_back(number != nullptr ? *number : -1);
    });
    world.LoadScene("numbered", 1);
    world.LoadScene("numbered", 2);
    world.Step(kFrame);
    EXPECT_EQ(std::any_cast<int>(world.SceneArgument()), 2);
    world.LoadScene("numbered");
    world.Step(kFrame);
    EXPECT_FALSE(world.SceneArgument().has_value());
    // Two requests in one frame lead to a single build, so 1 is never seen; the load without a
    // value adds -1.
    EXPECT_EQ(seen, (std::vector<int>{2, -1}));
}

// Reads a sibling in Awake; only works if Awake waits for the builder to finish.
class NeedsSibling : public Component {
public:
    bool sawSibling = false;
    int valueSeen = 0;
    int value = 0;

protected:
    void Awake() override {
        // Looks below its own object, so "weapon" must already hang there when Awake runs.
        sawSibling = GetGameObject().FindChild("weapon") != nullptr;
        valueSeen = value;
    }
};

TEST(Template, BuildsTheTreeAndWakesItOnlyWhenTheBuilderReturns) {
    World world;
    world.RegisterTemplate({"unit", [](GameObject& root) {
                                auto& brain = root.AddComponent<NeedsSibling>();
                                // Set after AddComponent and before the weapon exists. An Awake
                                // run inside AddComponent would see value 0 and no weapon.
                                brain.value = 7;
                                root.GetWorld().CreateObject("weapon", &root);
                            }});
    GameObject& slot = world.CreateObject("slot");
    GameObject* unit = world.Instantiate("unit", &slot);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Name(), "unit");
    EXPECT_EQ(unit->Parent(), &slot);
    auto* brain = unit->GetComponent<NeedsSibling>();
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->sawSibling);
    EXPECT_EQ(brain->valueSeen, 7);

    GameObject* second = world.Instantiate("unit");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, unit) << "every instance is a new tree";
    EXPECT_EQ(world.FindObjectsOfType<NeedsSibling>().size(), 2u);
}

TEST(Template, UnknownOrEmptyTemplatesMakeNothing) {
    World world;
    EXPECT_EQ(world.Instantiate("missing"), nullptr);
    // A template without a builder makes nothing, not even a bare root, as the object count
    // confirms.
    EXPECT_EQ(world.Instantiate(ObjectTemplate{"empty", {}}), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

} // namespace
} // namespace qelmo
