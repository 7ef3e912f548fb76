// The character preview, headless: it shows the character's battle model in its viewport
// only (the main view never sees it), turns it, and keeps every part of it inside the
// rectangle at every angle, whatever the rectangle's shape and the character's size.
#include "ScreenScene.hpp"

#include "content/ContentLoader.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/animation/ModelRenderer.hpp"
#include "engine/render/FrameCollector.hpp"
#include "engine/render/UiViewport.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/UICharacterPreview.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace qelmo {
namespace {

// Members are destroyed in reverse order, so the scene and its previews go before the pack whose
// character definitions they were given. Keep pack declared first.
class CharacterPreview : public ::testing::Test {
protected:
    CharacterPreview()
        : pack(LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter")) {}

    // An item that is not a character comes back as null from the cast, so the second test asserts
    // the result before using it.
    const CharacterItem* Character(const std::string& id) const {
        return dynamic_cast<const CharacterItem*>(pack.database->itemsById.Find(id));
    }
    // Each call adds another preview under the same root. A test that counts viewports must
    // destroy the earlier one first, as the loop in the second test does.
    UICharacterPreview& Make(glm::vec2 size) {
        return UICharacterPreview::Create(scene.Root(), "preview",
                                          UIControls::TopLeft({40, 60}, size), scene.controls);
    }

    ContentPack pack;
    testing::ScreenScene scene;
    RenderFrame frame;
};

TEST_F(CharacterPreview, ShowsTheBattleModelInItsViewportOnlyAndTurnsIt) {
    ASSERT_TRUE(pack.Ok());
    UICharacterPreview& preview = Make({300, 400});
    preview.Show(Character("CHAR_KNIGHT"));
    scene.Frames(2);
    GameObject* figure = preview.Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetComponent<ModelRenderer>()->Look().id, "MODEL_KNIGHT");

    CollectRenderFrame(scene.world, frame);
    EXPECT_TRUE(frame.meshes.empty());
    ASSERT_EQ(frame.viewports.size(), 1u);
    EXPECT_GT(frame.viewports[0].meshes.size(), 5u); // the knight's parts and the plinth

    // Taken as a copy, because a reference could follow the turning figure and compare equal to
    // itself.
    const glm::quat before = figure->GetTransform().LocalRotation();
    scene.Frames(30);
    EXPECT_NE(figure->GetTransform().LocalRotation(), before);

    preview.Show(Character("CHAR_KNIGHT")); // the same character keeps its figure
    EXPECT_EQ(preview.Figure(), figure);
    // From here the figure is read from the preview again after each change. The pointer saved
    // above belongs to the knight and says nothing about the archer's figure.
    preview.Show(Character("CHAR_ARCHER"));
    scene.Frame();
    ASSERT_NE(preview.Figure(), nullptr);
    EXPECT_EQ(preview.Figure()->GetComponent<ModelRenderer>()->Look().id, "MODEL_ARCHER");
    CollectRenderFrame(scene.world, frame);
    // One mesh for each part of the model plus one for the plinth, so a model of six parts must
    // give seven. A leftover part of the knight would raise the count.
    EXPECT_EQ(frame.viewports[0].meshes.size(),
              preview.Figure()->GetComponent<ModelRenderer>()->Look().parts.size() + 1);

    preview.Show(nullptr); // nobody: the empty plinth
    scene.Frame();
    EXPECT_EQ(preview.Figure(), nullptr);
    CollectRenderFrame(scene.world, frame);
    EXPECT_EQ(frame.viewports[0].meshes.size(), 1u);
}

TEST_F(CharacterPreview, TheWholeFigureStaysInsideTheRectangleAsItTurns) {
    ASSERT_TRUE(pack.Ok());
    // This character is not in the pack's database, so the loop picks it by comparing ids instead
    // of looking it up. It is declared outside the loop so that it outlives the preview that shows
    // it.
    CharacterItem modelless; // no model: the engine's default figure
    modelless.id = "CHAR_PLAIN";
    struct Case {
        const char* character;
        glm::vec2 size;
    };
    // The shapes run from very narrow to very wide: 120x500 is a width to height ratio of 0.24,
    // 300x600 is 0.5, 300x350 about 0.86 and 600x200 is 3. A framing that fits only the height or
    // only the width would fail at one of the ends.
    for (const Case& shown : {Case{"CHAR_KNIGHT", {300, 350}}, Case{"CHAR_KNIGHT", {300, 600}},
                              Case{"CHAR_ARCHER", {600, 200}}, Case{"CHAR_MAGE", {120, 500}},
                              Case{"CHAR_PLAIN", {300, 350}}}) {
        SCOPED_TRACE(std::string(shown.character) + " in " + std::to_string(shown.size.x) + "x" +
                     std::to_string(shown.size.y));
        UICharacterPreview& preview = Make(shown.size);
        const CharacterItem* character =
            std::string(shown.character) == modelless.id ? &modelless : Character(shown.character);
        ASSERT_NE(character, nullptr);
        preview.Show(character);
        const auto& viewport = *preview.GetGameObject().GetComponent<UiViewport>();
        // Twelve steps of 20 frames sample the turn over 240 frames, since a box can fit when seen
        // from the front and stick out when seen from its corner.
        for (int step = 0; step < 12; ++step) {
            scene.Frames(20); // a third of a second of turning each time
            CollectRenderFrame(scene.world, frame);
            ASSERT_EQ(frame.viewports.size(), 1u);
            // Read after the frames have run, so that the camera belongs to the same moment as the
            // meshes just collected.
            const CameraView view = viewport.WorldView();
            for (const MeshDraw& mesh : frame.viewports[0].meshes) {
                // Bits 0, 1 and 2 of the number choose the sign of x, y and z, so 0 to 7 visits
                // the eight corners of the mesh's box. Corner 5 is binary 101 and gives +x, -y,
                // +z. The size is the full extent, hence the half.
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec3 half = mesh.size * 0.5f;
                    const glm::vec3 local{corner & 1 ? half.x : -half.x,
                                          corner & 2 ? half.y : -half.y,
                                          corner & 4 ? half.z : -half.z};
                    const glm::vec3 at = view.WorldToScreenPoint(
                        glm::vec3(mesh.world * glm::vec4(local, 1.0f)), shown.size);
                    // The depth is checked as well as the position, because a point behind the
                    // camera can still project to coordinates inside the rectangle.
                    EXPECT_GT(at.z, 0.0f);
                    EXPECT_GE(at.x, 0.0f);
                    EXPECT_LE(at.x, shown.size.x);
                    EXPECT_GE(at.y, 0.0f);
                    EXPECT_LE(at.y, shown.size.y);
                }
            }
        }
        // A preview left in the scene would add a second viewport, and the next case's check for
        // exactly one would fail.
        preview.GetGameObject().Destroy();
        scene.Frame();
    }
}

} // namespace
} // namespace qelmo
