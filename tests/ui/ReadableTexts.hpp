// A check for screenshots: every text a player can see lies on the screen and fits its box,
// on one line or, for a wrapping text, in as many lines as the box is tall. Texts the player
// cannot see (inactive, empty, in a transparent group, or scrolled out of their scroll view's
// window, which scrolling brings back) are left out.
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextLayout.hpp"
#include "engine/ui/TextMeasurer.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

namespace qelmo::testing {

/// The text's box reaches out of the window of a scroll view it sits in (a list scrolling
/// inside a screen that scrolls too counts both).
inline bool ScrolledOut(const GameObject& object, const UiRect& box) {
    for (const GameObject* above = &object; above != nullptr; above = above->Parent()) {
        if (above->GetComponent<UiScrollView>() == nullptr) {
            continue;
        }
        const UiRect window = above->GetComponent<RectTransform>()->ScreenRect();
        if (box.x < window.x - 0.5f || box.y < window.y - 0.5f ||
            box.Right() > window.Right() + 0.5f || box.Bottom() > window.Bottom() + 0.5f) {
            return true;
        }
    }
    return false;
}

inline void ExpectTextsReadable(const World& world, glm::vec2 screen,
                                const TextMeasurer& measurer) {
    const float scale = UiCanvas::Scaling(world).scale;
    for (const UiText* text : world.FindObjectsOfType<UiText>()) {
        const GameObject& object = text->GetGameObject();
        const auto* group = object.GetComponentInParent<UiCanvasGroup>();
        if (!object.ActiveInHierarchy() || text->Text().empty() || (group && group->Alpha() == 0)) {
            continue;
        }
        SCOPED_TRACE(object.Name() + ": " + text->Text());
        const UiRect box = object.GetComponent<RectTransform>()->ScreenRect();
        if (ScrolledOut(object, box)) {
            continue;
        }
        EXPECT_GE(box.x, -0.5f);
        EXPECT_GE(box.y, -0.5f);
        EXPECT_LE(box.Right(), screen.x + 0.5f);
        EXPECT_LE(box.Bottom(), screen.y + 0.5f);
        const float fontSize = text->FontSize() * scale;
        const float lineHeight = measurer.LineHeight(fontSize);
        const auto lines =
            BreakTextLines(measurer, text->Text(), fontSize, box.width, text->Wrap());
        if (lines.size() <= 1) {
            EXPECT_LE(measurer.Width(text->Text(), fontSize), box.width + 1)
                << "the text is cut off";
            EXPECT_LE(lineHeight, box.height * 1.6f) << "the box is much lower than a line";
        } else {
            // Glyphs sit inside their line, so the last line may overhang a little.
            EXPECT_LE(lines.size() * lineHeight, box.height + 0.3f * lineHeight)
                << lines.size() << " lines do not fit the box";
        }
    }
}

} // namespace qelmo::testing
