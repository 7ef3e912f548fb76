// The desktop's OpenGL: 3.3 core, reached through libepoxy.
#pragma once

#include <epoxy/gl.h>

namespace qelmo {

/// Put before every shader's source.
inline constexpr const char* kShaderPrologue = "#version 330 core\n";
/// The context the window asks for.
inline constexpr int kGlMajorVersion = 3;
inline constexpr int kGlMinorVersion = 3;
inline constexpr bool kGlEmbedded = false;

} // namespace qelmo
