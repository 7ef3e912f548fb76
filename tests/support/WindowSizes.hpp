// The window sizes the screenshot tests draw every screen at: the default window, the
// smallest one the game supports, where long texts are first cut off, a phone on its side
// and a phone held upright.
#pragma once

#include <glm/vec2.hpp>

namespace qelmo::testing {

inline constexpr glm::ivec2 kWindowSizes[] = {{1280, 720}, {800, 600}, {844, 390}, {390, 844}};

/// The landscape sizes only, for a picture a test lays out by hand for a wide window.
inline constexpr glm::ivec2 kLandscapeWindowSizes[] = {{1280, 720}, {800, 600}, {844, 390}};

} // namespace qelmo::testing
