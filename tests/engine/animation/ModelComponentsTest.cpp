/*
 * Runs models as components inside a World, from AddProceduralModel to the meshes of a drawn
 * frame. The look's animation style decides which animation component the object receives.
 * World::Step then advances the animation on scaled time, and CollectRenderFrame gathers the
 * meshes, whose matrices, glow and alpha show the outcome. Worlds are local to their tests, so
 * time scale and drawn state do not carry over.
 */
#include "engine/animation/ModelRenderer.hpp"

#include <gtest/gtest.h>

#include "engine/animation/Animator.hpp"
#include "engine/animation/LegacyAnimation.hpp"
#include "engine/core/World.hpp"
#include "engine/render/FrameCollector.hpp"

namespace qelmo {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The parts stay empty, and atk1 gets 0.5 s so that its length can be told from the one-second
// default.
ModelLook LookOf(AnimationStyle style) {
    ModelLook look;
    look.id = "knight";
    look.animationStyle = style;
    look.clips = {{"atk1", 0.5f}};
    return look;
}

TEST(ModelComponents, StyleChoosesControllerOrClipPlayer) {
    World world;
    GameObject& animated = world.CreateObject("animated");
    AddProceduralModel(animated, LookOf(AnimationStyle::Animator));
    GameObject& legacy = world.CreateObject("legacy");
    AddProceduralModel(legacy, LookOf(AnimationStyle::Legacy));

    EXPECT_NE(animated.GetComponent<Animator>(), nullptr);
    EXPECT_EQ(animated.GetComponent<LegacyAnimation>(), nullptr);
    EXPECT_EQ(legacy.GetComponent<Animator>(), nullptr);
    // Stops here on failure because the next line dereferences the component.
    ASSERT_NE(legacy.GetComponent<LegacyAnimation>(), nullptr);
    EXPECT_FLOAT_EQ(legacy.GetComponent<LegacyAnimation>()->Look().ClipLengthOf("atk1"), 0.5f);
}

TEST(ModelComponents, AnEmptyLookShowsTheDefaultFigure) {
    World world;
    GameObject& object = world.CreateObject("plain");
    ModelRenderer& renderer = AddProceduralModel(object, ModelLook{});
    world.Step(kFrame);
    RenderFrame frame;
    CollectRenderFrame(world, frame);
    // Each default part becomes one mesh. The renderer's own look is filled in as well, so code
    // reading its parts sees the figure that is drawn.
    EXPECT_EQ(frame.meshes.size(), DefaultModelParts().size());
    EXPECT_EQ(renderer.Look().parts.size(), DefaultModelParts().size());
}

TEST(ModelComponents, AnimationRunsOnScaledTimeSoAPauseFreezesIt) {
    World world;
    GameObject& object = world.CreateObject("legacy");
    AddProceduralModel(object, LookOf(AnimationStyle::Legacy));
    auto& clips = *object.GetComponent<LegacyAnimation>();
    world.Step(kFrame);
    clips.Play("atk1");

    world.GetTime().SetTimeScale(0.0f);
    // Sixty frames are one second of real time, twice the clip's length, so the clip would have
    // ended if it ignored the time scale.
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
    }
    EXPECT_TRUE(clips.IsPlaying());

    world.GetTime().SetTimeScale(2.0f); // the 0.5 s clip ends after 0.25 s of real time
    // Eighteen frames are 0.3 s of real time, or 0.6 s at double speed, which is enough for the
    // 0.5 s clip.
    for (int i = 0; i < 18; ++i) {
        world.Step(kFrame);
    }
    EXPECT_FALSE(clips.IsPlaying());
}

// In a world that is not drawn the death fall makes no progress, even though the parameter is set
// and the world is stepped for half a second. Game logic must therefore not wait for a pose to get
// somewhere.
TEST(ModelComponents, APoseMovesOnlyInAWorldThatIsDrawn) {
    for (bool drawn : {true, false}) {
        World world;
        world.SetDrawn(drawn);
        GameObject& object = world.CreateObject("animated");
        AddProceduralModel(object, LookOf(AnimationStyle::Animator));
        auto& animator = *object.GetComponent<Animator>();
        animator.Controller().SetBool("IsDead", true);
        for (int i = 0; i < 30; ++i) {
            world.Step(kFrame);
        }
        // Comparing with the flag covers both directions: progress when drawn, and none when not.
        EXPECT_EQ(animator.Motion().DeathProgress() > 0.0f, drawn) << "drawn " << drawn;
    }
}

TEST(ModelComponents, ThePoseMovesTheDrawnParts) {
    World world;
    GameObject& object = world.CreateObject("runner");
    AddProceduralModel(object, ModelLook{});
    world.Step(kFrame);
    RenderFrame still;
    CollectRenderFrame(world, still);

    object.GetComponent<Animator>()->Controller().SetFloat("Speed", 2.0f);
    for (int i = 0; i < 20; ++i) {
        world.Step(kFrame);
    }
    RenderFrame running;
    CollectRenderFrame(world, running);
    // The loop pairs meshes by index, so both frames need the same number of them, in the same
    // order.
    ASSERT_EQ(still.meshes.size(), running.meshes.size());
    int moved = 0;
    for (std::size_t i = 0; i < still.meshes.size(); ++i) {
        moved += still.meshes[i].world != running.meshes[i].world ? 1 : 0;
    }
    EXPECT_GE(moved, 4); // at least both legs and both arms
}

TEST(ModelComponents, HighlightGlowsAndOpacityFades) {
    World world;
    GameObject& object = world.CreateObject("picked");
    ModelRenderer& renderer = AddProceduralModel(object, ModelLook{});
    renderer.highlight = 1.0f;
    renderer.opacity = 0.5f;
    world.Step(kFrame);
    RenderFrame frame;
    CollectRenderFrame(world, frame);
    // An empty frame would let the loop below pass without checking anything.
    ASSERT_FALSE(frame.meshes.empty());
    for (const MeshDraw& mesh : frame.meshes) {
        EXPECT_GT(mesh.emissive, 0.5f);
        // Opacity ends up in the alpha of each mesh colour, so fading needs no change to the look.
        EXPECT_FLOAT_EQ(mesh.color.a, 0.5f);
    }
}

} // namespace
} // namespace qelmo
