// The browser's OpenGL: WebGL 2, which is OpenGL ES 3.0; every call the renderer makes is in
// it. ES shaders must say how precise their numbers are.
#pragma once

#include <GLES3/gl3.h>

namespace qelmo {

/// Put before every shader's source.
inline constexpr const char* kShaderPrologue =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
/// The context the window asks for.
inline constexpr int kGlMajorVersion = 3;
inline constexpr int kGlMinorVersion = 0;
inline constexpr bool kGlEmbedded = true;

} // namespace qelmo
