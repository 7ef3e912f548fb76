// The scroll window of long lists: entries out of sight keep their place in the grid but
// have their contents off and their components paused; scrolled back into view they come
// back exactly as they were, a part the entry had switched off itself staying off.
#include "ScreenScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "ui/UIScrollWindow.hpp"

namespace qelmo::testing {
namespace {

TEST(ScrollWindow, EntriesOutOfSightPauseInPlaceAndComeBackAsTheyWere) {
    ScreenScene scene;
    const UIControls& controls = scene.controls;
    RectTransform& viewport =
        controls.Group(scene.Root(), "view", UIControls::TopLeft({0, 0}, {100, 100}));
    RectTransform& content =
        controls.Group(viewport.GetGameObject(), "rows", UIControls::TopLeft({0, 0}, {100, 0}));
    content.GetGameObject().AddComponent<UiGridLayout>(
        glm::vec2{100, 50}, UiGridLayout::Constraint::FixedColumnCount, 1);
    auto& scroll = viewport.GetGameObject().AddComponent<UiScrollView>(&content);
    auto& window = viewport.GetGameObject().AddComponent<UIScrollWindow>();
    window.viewport = Ref<RectTransform>(&viewport);
    window.content = Ref<GameObject>(&content.GetGameObject());
    std::vector<GameObject*> rows;
    for (int i = 0; i < 20; ++i) {
        UiImage& row = controls.Panel(content.GetGameObject(), "row." + std::to_string(i),
                                      UIControls::TopLeft({0, 0}, {100, 50}), UiColor{1.0f});
        controls.Label(row.GetGameObject(), "row.text." + std::to_string(i), RectLayout::Stretch(),
                       "text", 10.0f);
        controls
            .Label(row.GetGameObject(), "row.hidden." + std::to_string(i), RectLayout::Stretch(),
                   "off", 10.0f)
            .GetGameObject()
            .SetActive(false);
        rows.push_back(&row.GetGameObject());
    }
    scene.Frames(2);

    EXPECT_TRUE(scene.Shown("row.text.0"));
    EXPECT_TRUE(scene.Shown("row.text.1"));
    EXPECT_FALSE(scene.Shown("row.text.10"));
    EXPECT_TRUE(rows[10]->ActiveSelf()) << "the entry itself keeps its place";
    EXPECT_FALSE(rows[10]->GetComponent<UiImage>()->Enabled());

    scroll.SetVerticalNormalizedPosition(1.0f);
    scene.Frames(2);

    EXPECT_TRUE(scene.Shown("row.text.19"));
    EXPECT_FALSE(scene.Shown("row.hidden.19"));
    EXPECT_TRUE(rows[19]->GetComponent<UiImage>()->Enabled());
    EXPECT_FALSE(scene.Shown("row.text.0"));
    // Paused or not, every row keeps its own place in the grid.
    for (int i = 1; i < 20; ++i) {
        EXPECT_EQ(rows[i]->GetComponent<RectTransform>()->Rect().y -
                      rows[i - 1]->GetComponent<RectTransform>()->Rect().y,
                  50.0f)
            << i;
    }
}

} // namespace
} // namespace qelmo::testing
