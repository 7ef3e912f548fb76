// The window sizes the screenshot tests draw every screen at: the default window, the
// smallest one the game supports, where long texts are first cut off, and a phone on its side.
// The screens that reflow for a phone held upright are drawn that way too.
#pragma once

#include <glm/vec2.hpp>

namespace qelmo::testing {

inline constexpr glm::ivec2 kWindowSizes[] = {{1280, 720}, {800, 600}, {844, 390}};

/// The sizes above and a phone held upright.
inline constexpr glm::ivec2 kWindowSizesAndPortrait[] = {
    {1280, 720}, {800, 600}, {844, 390}, {390, 844}};

} // namespace qelmo::testing
