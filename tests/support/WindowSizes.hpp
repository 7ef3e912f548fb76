// The window sizes the screenshot tests draw every screen at: the default window, the
// smallest one the game supports, where long texts are first cut off, and a phone on its side.
#pragma once

#include <glm/vec2.hpp>

namespace qelmo::testing {

inline constexpr glm::ivec2 kWindowSizes[] = {{1280, 720}, {800, 600}, {844, 390}};

} // namespace qelmo::testing
