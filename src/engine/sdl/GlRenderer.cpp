/*
 * Turns a frame's draw lists into OpenGL calls. Render clears the framebuffer, draws the main
 * scene, then walks the UI items in list order, so later items cover earlier ones, and last drops
 * text textures that the frame did not use. A viewport item in the UI runs the same scene drawing
 * inside its rectangle and then puts the UI's GL state back. Meshes and text lines are uploaded on
 * first use and cached in State, which owns the GL objects. The helpers rely on state set by their
 * callers (current program, bound vertex array, depth mask, scissor), so the order of calls
 * matters.
 */
#include "engine/sdl/GlRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "GlApi.hpp"
#include "engine/render/PrimitiveMesh.hpp"
#include "engine/sdl/TextRasterizer.hpp"
#include "engine/ui/TextLayout.hpp"
#include "platform/Log.hpp"

namespace qelmo {

namespace {

// Linear fog by distance from the eye: 1 fully visible .. 0 hidden in fog.
constexpr const char* kFogFunction = R"(
uniform vec3 uEye;
uniform int uFogEnabled;
uniform vec2 uFogRange;
float FogVisibility(vec3 world) {
    if (uFogEnabled == 0) return 1.0;
    float distanceToEye = length(world - uEye);
    return clamp((uFogRange.y - distanceToEye) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
}
)";

// Light and fog are worked out per vertex and interpolated: the shapes are smooth enough
// and it keeps the per-pixel work tiny, which is what software GL spends its time on.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform float uEmissive;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vColor;
out float vVisible;
void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    float diffuse = max(dot(normal, uTowardsLight), 0.0);
    vec3 lit = uColor.rgb * (uAmbient + uLightColor * diffuse);
    vColor = mix(lit, uColor.rgb * 1.4, clamp(uEmissive, 0.0, 1.0));
    vVisible = FogVisibility(world.xyz);
    gl_Position = uViewProjection * world;
}
)";

// The light arrives already worked out in vColor, so only the fog blend is left per pixel. Alpha
// is not fogged: a see-through mesh deep in fog takes the fog colour but stays as see-through as
// before.
constexpr const char* kMeshFragment = R"(
in vec3 vColor;
in float vVisible;
uniform vec4 uColor;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uFogColor, vColor, vVisible), uColor.a);
}
)";

// The corners are already in world space when they get here, so there is no world matrix. The
// position is handed on because this program works out its fog per pixel.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The corner runs from -1 to 1 across the quad, so its length is the distance from the centre:
// solid up to 0.4, fading to nothing at 1. The quad's own corners lie at about 1.41 and are
// discarded, which makes the particle round.
constexpr const char* kParticleFragment = R"(
uniform vec3 uFogColor;
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    float fade = 1.0 - smoothstep(0.4, 1.0, length(vCorner));
    if (fade <= 0.0) discard;
    fragColor = vec4(mix(uFogColor, vColor.rgb, FogVisibility(vWorld)), vColor.a * fade);
}
)";

// UI pixels count down from the top left, clip space counts up from the centre, hence the flipped
// y. On an 800 x 600 screen pixel (400, 150) becomes (0, 0.5). aCorner runs 0..1 and doubles as
// the texture coordinate, so v = 0 is the top edge.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vUv = aCorner;
    vec2 pixel = uRect.xy + aCorner * uRect.zw;
    gl_Position = vec4(pixel.x / uScreen.x * 2.0 - 1.0, 1.0 - pixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Fill method 1 keeps the part left of uFillAmount; 2 keeps a pie that grows clockwise from the
// top; other values draw the whole rectangle. The middle of the right edge gives an angle of a
// quarter turn, so it shows once the amount reaches 0.25. The left edge gives a negative angle,
// which the added full turn makes 0.75. A text texture holds only coverage, in its red channel,
// and that scales the alpha.
constexpr const char* kUiFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform int uFillMethod;
uniform float uFillAmount;
out vec4 fragColor;
const float kTau = 6.28318530718;
void main() {
    if (uFillMethod == 1 && vUv.x > uFillAmount) discard;
    if (uFillMethod == 2) {
        vec2 fromCentre = vUv - vec2(0.5);
        float clockwiseFromTop = atan(fromCentre.x, -fromCentre.y);
        if (clockwiseFromTop < 0.0) clockwiseFromTop += kTau;
        if (clockwiseFromTop / kTau > uFillAmount) discard;
    }
    float coverage = uTextured == 1 ? texture(uTexture, vUv).r : 1.0;
    fragColor = vec4(uColor.rgb, uColor.a * coverage);
}
)";

// Returns 0 on failure, which GL never uses as the name of a shader, so callers can test for it.
// The shared prologue goes in front of the source, and line numbers in a logged error count from
// the start of that prologue.
GLuint CompileStage(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const std::string withPrologue = kShaderPrologue + source;
    const char* text = withPrologue.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        Log::Error(std::string("Renderer: shader does not compile: ") + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 when a stage or the link fails; IsReady later looks for that 0. Both stages are
// compiled before the test, so errors in both reach the log in one run.
GLuint LinkProgram(const std::string& vertex, const std::string& fragment) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment);
    if (vs == 0 || fs == 0) {
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        Log::Error(std::string("Renderer: shader does not link: ") + info);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// buffers[0] holds the vertices and buffers[1] the indices. The vertex array remembers both, so
// drawing needs only the array and the index count.
struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei indexCount = 0;
};

// Meshes are cached by shape and size rounded to a millimetre.
using MeshKey = std::tuple<int, int, int, int>;

// Rounding lets nearly equal sizes share one mesh: 0.2496 m and 0.2504 m both give 250. The mesh
// is built from the exact size of whichever draw came first.
MeshKey KeyOf(const MeshDraw& draw) {
    auto mm = [](float metres) { return static_cast<int>(std::lround(metres * 1000.0f)); };
    return {static_cast<int>(draw.shape), mm(draw.size.x), mm(draw.size.y), mm(draw.size.z)};
}

// Width and height are those of the rendered bitmap in pixels and become the size of the quad on
// screen. The flag is set by TextureFor and read and reset by DropUnusedText.
struct TextTexture {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    bool usedThisFrame = false;
};

// This layout is what the GlRenderer constructor describes to GL through offsetof. A new or
// retyped field needs a matching attribute there and in the particle vertex shader.
struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 corner;
    glm::vec4 color;
};

} // namespace

// Holds the GL objects and the caches between frames. The names belong to the context that was
// current when they were made, so drawing and destruction both need that context.
struct GlRenderer::State {
    GLuint meshProgram = 0, particleProgram = 0, uiProgram = 0;
    std::map<MeshKey, GpuMesh> meshes;
    GLuint particleArray = 0, particleBuffer = 0;
    std::vector<ParticleVertex> particleVertices;
    std::vector<const MeshDraw*> opaque, seeThrough; // kept to reuse their storage
    GLuint quadArray = 0, quadBuffer = 0;
    TextRasterizer text;
    std::unordered_map<std::string, TextTexture> textTextures;

    // The context must still be current here. GL ignores the name 0 in these calls, so a State
    // whose programs failed to build is destroyed the same way.
    ~State() {
        for (auto& [key, mesh] : meshes) {
            glDeleteVertexArrays(1, &mesh.vertexArray);
            glDeleteBuffers(2, mesh.buffers);
        }
        for (auto& [key, entry] : textTextures) {
            glDeleteTextures(1, &entry.texture);
        }
        glDeleteVertexArrays(1, &particleArray);
        glDeleteBuffers(1, &particleBuffer);
        glDeleteVertexArrays(1, &quadArray);
        glDeleteBuffers(1, &quadBuffer);
        glDeleteProgram(meshProgram);
        glDeleteProgram(particleProgram);
        glDeleteProgram(uiProgram);
    }

    // Gives the cached mesh for a draw, building and uploading it the first time. Entries stay
    // until State goes, and a std::map does not move its elements, so the returned reference
    // survives later insertions.
    const GpuMesh& MeshFor(const MeshDraw& draw) {
        const MeshKey key = KeyOf(draw);
        if (auto found = meshes.find(key); found != meshes.end()) {
            return found->second;
        }
        // Small parts (limbs, hats, gems) look as round with fewer slices; software GL
        // shades vertices on the calling thread, so every vertex saved is frame time saved.
        const float largest = std::max({draw.size.x, draw.size.y, draw.size.z});
        // Sizes are in metres: a part whose largest side is 0.99 gets 10 and one of exactly 1 gets
        // 16. The choice needs no place in the key, since it follows from the size.
        const MeshData data = BuildPrimitiveMesh(draw.shape, draw.size, largest < 1.0f ? 10 : 16);
        GpuMesh mesh;
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(2, mesh.buffers);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        // The vertex array records the index buffer binding, so the array is unbound first;
        // unbinding the index buffer while it is bound would take the indices out of the mesh.
        glBindVertexArray(0);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        return meshes.emplace(key, mesh).first->second;
    }

    // Gives the texture of one line of text, rendering it on first use and marking it as used so
    // that it survives the end of the frame. The reference stays valid while other lines are
    // added, because an unordered_map does not move its elements when it grows.
    const TextTexture& TextureFor(const std::string& line, float fontSize) {
        // Sizes are told apart in quarter pixels: 12.0 and 12.1 both give 48, while 12.2 gives 49.
        // The number holds no slash, so the first one ends it and the text itself may contain
        // more.
        const std::string key = std::to_string(std::lround(fontSize * 4.0f)) + '/' + line;
        TextTexture& entry = textTextures[key];
        entry.usedThisFrame = true;
        if (entry.texture != 0) {
            return entry;
        }
        const AlphaBitmap bitmap = text.RenderLine(line, fontSize);
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        // Rows are one byte per pixel without padding. With GL's default alignment of 4 a bitmap
        // 13 pixels wide would be read as 16 bytes a row and come out slanted.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A line that renders to nothing still gets a 1 x 1 clear texture, so it counts as cached
        // and is not rendered again. Its entry keeps the bitmap's own size.
        const std::uint8_t empty = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, std::max(bitmap.width, 1), std::max(bitmap.height, 1),
                     0, GL_RED, GL_UNSIGNED_BYTE,
                     bitmap.alpha.empty() ? &empty : bitmap.alpha.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        entry.width = bitmap.width;
        entry.height = bitmap.height;
        return entry;
    }

    // Texts not drawn in a frame lose their texture, so changing numbers do not pile up.
    void DropUnusedText() {
        // Runs once per frame after the UI is drawn. A kept entry has its flag reset, so it must
        // be drawn again in the next frame to stay. erase returns the next iterator, which is why
        // only the other branch advances.
        for (auto it = textTextures.begin(); it != textTextures.end();) {
            if (!it->second.usedThisFrame) {
                glDeleteTextures(1, &it->second.texture);
                it = textTextures.erase(it);
            } else {
                it->second.usedThisFrame = false;
                ++it;
            }
        }
    }

    // The program must already be in use, since glUniform calls act on the current one. Both scene
    // programs declare these names, though in different stages: the mesh program measures fog in
    // its vertex shader, the particle program in its fragment shader.
    void SetFog(GLuint program, const SceneDraws& frame) {
        const LinearFog& fog = frame.lighting.fog;
        glUniform3fv(glGetUniformLocation(program, "uEye"), 1,
                     glm::value_ptr(frame.camera.position));
        glUniform1i(glGetUniformLocation(program, "uFogEnabled"), fog.enabled ? 1 : 0);
        glUniform3f(glGetUniformLocation(program, "uFogColor"), fog.color.r, fog.color.g,
                    fog.color.b);
        glUniform2f(glGetUniformLocation(program, "uFogRange"), fog.startDistance, fog.endDistance);
    }

    // Draws opaque meshes first with depth writes, then see-through ones blended over them. It
    // leaves depth writes on, but blending on or off depending on whether anything see-through was
    // drawn, so what follows sets blending itself.
    void DrawMeshes(const SceneDraws& frame, const glm::mat4& viewProjection) {
        glUseProgram(meshProgram);
        glUniformMatrix4fv(glGetUniformLocation(meshProgram, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        SetFog(meshProgram, frame);
        const SceneLighting& light = frame.lighting;
        // The shader wants the way to the light, not the way light travels. The default direction
        // (-0.4, -1, 0.5) becomes about (0.34, 0.84, -0.42), so surfaces that face up are lit.
        const glm::vec3 towardsLight = -glm::normalize(light.lightDirection);
        glUniform3fv(glGetUniformLocation(meshProgram, "uTowardsLight"), 1,
                     glm::value_ptr(towardsLight));
        const glm::vec3 lightColor = light.lightColor * light.lightIntensity;
        glUniform3fv(glGetUniformLocation(meshProgram, "uLightColor"), 1,
                     glm::value_ptr(lightColor));
        glUniform3fv(glGetUniformLocation(meshProgram, "uAmbient"), 1,
                     glm::value_ptr(light.ambientColor));
        const GLint worldAt = glGetUniformLocation(meshProgram, "uWorld");
        const GLint normalAt = glGetUniformLocation(meshProgram, "uNormalMatrix");
        const GLint colorAt = glGetUniformLocation(meshProgram, "uColor");
        const GLint emissiveAt = glGetUniformLocation(meshProgram, "uEmissive");

        auto draw = [&](const MeshDraw& mesh) {
            const GpuMesh& gpu = MeshFor(mesh);
            // The inverse transpose keeps normals at right angles to the surface when the world
            // matrix scales the axes unequally. The shader normalizes the result, so its length
            // does not matter.
            const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(mesh.world));
            glUniformMatrix4fv(worldAt, 1, GL_FALSE, glm::value_ptr(mesh.world));
            glUniformMatrix3fv(normalAt, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            glUniform4fv(colorAt, 1, glm::value_ptr(mesh.color));
            glUniform1f(emissiveAt, mesh.emissive);
            glBindVertexArray(gpu.vertexArray);
            glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        };

        // The lists hold pointers into this frame's meshes. They are emptied before each use
        // because those left from an earlier call may point at a frame that is gone.
        opaque.clear();
        seeThrough.clear();
        for (const MeshDraw& mesh : frame.meshes) {
            (mesh.color.a < 0.999f ? seeThrough : opaque).push_back(&mesh);
        }
        const glm::vec3 eye = frame.camera.position;
        // Squared distance from the eye to the mesh's origin, the translation column of its
        // matrix. Squares sort in the same order as distances and save the root.
        auto distanceOf = [&](const MeshDraw* mesh) {
            const glm::vec3 centre(mesh->world[3]);
            return glm::dot(centre - eye, centre - eye);
        };
        // Opaque meshes near to far, planes (ground, floors) last: the depth test then throws
        // away hidden pixels before they are shaded, which is most of the cost in software GL.
        auto drawnEarlier = [&](const MeshDraw* a, const MeshDraw* b) {
            const bool aPlane = a->shape == PrimitiveShape::Plane;
            const bool bPlane = b->shape == PrimitiveShape::Plane;
            // When just one of the two is a plane, the other goes first: a is drawn earlier
            // exactly when b is the plane. Two planes, or two other shapes, are compared by
            // distance.
            if (aPlane != bPlane) {
                return bPlane;
            }
            return distanceOf(a) < distanceOf(b);
        };
        std::sort(opaque.begin(), opaque.end(), drawnEarlier);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        for (const MeshDraw* mesh : opaque) {
            draw(*mesh);
        }
        if (seeThrough.empty()) {
            return;
        }
        // Blending mixes with what is already in the buffer, so the farthest must go first.
        std::sort(seeThrough.begin(), seeThrough.end(), [&](const MeshDraw* a, const MeshDraw* b) {
            return distanceOf(a) > distanceOf(b);
        });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through meshes are still tested against the opaque ones but write no depth, so a
        // nearer one does not cut away those behind it or the particles drawn later.
        glDepthMask(GL_FALSE);
        for (const MeshDraw* mesh : seeThrough) {
            draw(*mesh);
        }
        // glClear obeys the depth mask too. Left off, the depth clears of the next viewport and
        // the next frame would do nothing.
        glDepthMask(GL_TRUE);
    }

    // Builds two triangles per particle, turned to face the camera, and draws them all in one
    // call. The vertices depend on the camera's rotation, so each scene needs its own set.
    void DrawParticles(const SceneDraws& frame, const glm::mat4& viewProjection) {
        if (frame.particles.empty()) {
            return;
        }
        const glm::vec3 right = frame.camera.rotation * glm::vec3(1, 0, 0);
        const glm::vec3 up = frame.camera.rotation * glm::vec3(0, 1, 0);
        particleVertices.clear();
        static constexpr glm::vec2 kCorners[6] = {{-1, -1}, {1, -1}, {1, 1},
                                                  {-1, -1}, {1, 1},  {-1, 1}};
        for (const ParticleDraw& particle : frame.particles) {
            // Corners run from -1 to 1, hence half the size: a particle of size 0.4 reaches 0.2 to
            // each side of its position.
            const float half = particle.size * 0.5f;
            for (const glm::vec2& corner : kCorners) {
                particleVertices.push_back(
                    {particle.position + (right * corner.x + up * corner.y) * half, corner,
                     particle.color});
            }
        }
        glUseProgram(particleProgram);
        glUniformMatrix4fv(glGetUniformLocation(particleProgram, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        SetFog(particleProgram, frame);
        glBindVertexArray(particleArray);
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
        // The buffer gets new storage for each scene but keeps its name, so the attribute layout
        // recorded in the vertex array stays valid.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(particleVertices.size() * sizeof(ParticleVertex)),
                     particleVertices.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        // Adding gives the same sum in whatever order particles come, so unlike see-through meshes
        // they need no sorting.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE); // glowing: particles add light
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices.size()));
        glDepthMask(GL_TRUE);
    }

    // Expects the caller to have set the GL viewport and cleared the depth buffer where the scene
    // goes. Particles come after meshes because they test against the meshes' depth without
    // writing their own.
    void DrawScene(const SceneDraws& scene, float aspect) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE); // planes and open shapes are seen from both sides
        // Meshes wind counter-clockwise about their outward normals, and the world is
        // left-handed (+z into the screen), so faces that look at the camera come out clockwise.
        glFrontFace(GL_CW);
        const glm::mat4 viewProjection =
            scene.camera.ProjectionMatrix(aspect) * scene.camera.ViewMatrix();
        DrawMeshes(scene, viewProjection);
        DrawParticles(scene, viewProjection);
    }

    struct UiUniforms {
        GLint rect, color, textured, fillMethod, fillAmount;
    };

    // Sets what the quads and texts rely on. It is called again after each viewport, whose scene
    // turns the depth test on and changes the program, vertex array, blending and GL viewport. The
    // scissor is not touched: each item sets its own clip.
    void UseUiState(int width, int height) {
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(uiProgram);
        glBindVertexArray(quadArray);
        glActiveTexture(GL_TEXTURE0);
    }

    // No clip means the whole screen, while a clip without area hides everything. GL counts rows
    // from the bottom: on a screen 600 high, a clip from y 100 to 150 starts at row 450. Negative
    // sizes become 0, because glScissor rejects them and would leave the old clip in force.
    static void SetClip(const std::optional<UiRect>& clip, int height) {
        if (!clip) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(std::floor(clip->x)),
                  static_cast<GLint>(std::floor(height - clip->Bottom())),
                  static_cast<GLsizei>(std::ceil(std::max(clip->width, 0.0f))),
                  static_cast<GLsizei>(std::ceil(std::max(clip->height, 0.0f))));
    }

    // Needs UseUiState beforehand. Uniforms keep their values from item to item, so texturing is
    // switched off here in case a text came before.
    void DrawQuad(const UiQuad& quad, const UiUniforms& at) {
        glUniform4f(at.rect, quad.rect.x, quad.rect.y, quad.rect.width, quad.rect.height);
        glUniform4fv(at.color, 1, glm::value_ptr(quad.color));
        glUniform1i(at.textured, 0);
        glUniform1i(at.fillMethod, static_cast<int>(quad.fillMethod));
        glUniform1f(at.fillAmount, quad.fillAmount);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

    void DrawText(const UiTextRun& run, const UiUniforms& at) {
        glUniform4fv(at.color, 1, glm::value_ptr(run.color));
        glUniform1i(at.textured, 1);
        // A partial fill set by an earlier quad would otherwise cut the text. The fill amount can
        // stay as it is, since method 0 ignores it.
        glUniform1i(at.fillMethod, 0);
        // Layout measures with the same rasterizer that renders the lines, so the placing fits the
        // drawn widths.
        for (const PlacedTextLine& line : LayoutText(text, run)) {
            if (line.text.empty()) {
                continue;
            }
            const TextTexture& texture = TextureFor(line.text, run.fontSize);
            glBindTexture(GL_TEXTURE_2D, texture.texture);
            // Whole pixels keep glyphs sharp.
            glUniform4f(at.rect, std::round(line.position.x), std::round(line.position.y),
                        static_cast<float>(texture.width), static_cast<float>(texture.height));
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
    }

    // A viewport's scene in its rectangle, over whatever the UI drew there before (its
    // backdrop), with a depth buffer of its own: only that part of it is cleared.
    void DrawViewport(const UiSceneView& view, const RenderFrame& frame, int width, int height) {
        const auto scene =
            std::find_if(frame.viewports.begin(), frame.viewports.end(),
                         [&](const ViewportDraws& draws) { return draws.id == view.view; });
        // The part that can be seen: the rectangle cut by its clip. With less than a pixel of it
        // in either direction the scene is skipped, which also keeps the height in the aspect
        // ratio below from being 0.
        const UiRect shown = view.clip ? view.clip->Intersection(view.rect) : view.rect;
        if (scene == frame.viewports.end() || shown.width < 1.0f || shown.height < 1.0f) {
            return;
        }
        // The GL viewport takes the full rectangle, not the shown part, so a scene half scrolled
        // out is cut off rather than squeezed. The scissor does the cutting.
        glViewport(static_cast<GLint>(std::lround(view.rect.x)),
                   static_cast<GLint>(std::lround(height - view.rect.Bottom())),
                   static_cast<GLsizei>(std::lround(view.rect.width)),
                   static_cast<GLsizei>(std::lround(view.rect.height)));
        SetClip(shown, height);
        // The scissor must be set before this: glClear ignores the GL viewport but obeys the
        // scissor, so the depth outside the shown part stays.
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawScene(*scene, view.rect.width / view.rect.height);
        // Uniforms belong to the program, so uScreen and uTexture, set at the start of DrawUi,
        // still hold after the scene has used other programs.
        UseUiState(width, height);
    }

    void DrawUi(const RenderFrame& frame, int width, int height) {
        if (frame.ui.items.empty()) {
            return;
        }
        UseUiState(width, height);
        glUniform2f(glGetUniformLocation(uiProgram, "uScreen"), static_cast<float>(width),
                    static_cast<float>(height));
        glUniform1i(glGetUniformLocation(uiProgram, "uTexture"), 0);
        const UiUniforms at{glGetUniformLocation(uiProgram, "uRect"),
                            glGetUniformLocation(uiProgram, "uColor"),
                            glGetUniformLocation(uiProgram, "uTextured"),
                            glGetUniformLocation(uiProgram, "uFillMethod"),
                            glGetUniformLocation(uiProgram, "uFillAmount")};
        for (const UiDrawItem& item : frame.ui.items) {
            if (const auto* quad = std::get_if<UiQuad>(&item)) {
                SetClip(quad->clip, height);
                DrawQuad(*quad, at);
            } else if (const auto* run = std::get_if<UiTextRun>(&item)) {
                SetClip(run->clip, height);
                DrawText(*run, at);
            } else if (const auto* view = std::get_if<UiSceneView>(&item)) {
                DrawViewport(*view, frame, width, height);
            }
        }
        // The last item's clip would otherwise limit the clear at the start of the next frame to
        // that rectangle.
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
    }
};

// A GL context must be current. The fog function is put in front of the stage that calls it: the
// vertex stage for meshes, the fragment stage for particles. A failed program leaves a 0 behind
// and the rest is still set up.
GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {
    state_->meshProgram = LinkProgram(std::string(kFogFunction) + kMeshVertex, kMeshFragment);
    state_->particleProgram =
        LinkProgram(kParticleVertex, std::string(kFogFunction) + kParticleFragment);
    state_->uiProgram = LinkProgram(kUiVertex, kUiFragment);

    glGenVertexArrays(1, &state_->particleArray);
    glGenBuffers(1, &state_->particleBuffer);
    glBindVertexArray(state_->particleArray);
    // glVertexAttribPointer records the buffer bound at that moment, so the binding has to come
    // first. The buffer has no storage yet; DrawParticles supplies it.
    glBindBuffer(GL_ARRAY_BUFFER, state_->particleBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, color)));

    // Two triangles over the unit square, which the UI shader stretches to each rectangle.
    static constexpr float kQuad[12] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glGenVertexArrays(1, &state_->quadArray);
    glGenBuffers(1, &state_->quadBuffer);
    glBindVertexArray(state_->quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, state_->quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kQuad, kQuad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    if (IsReady()) {
        Log::Info(std::string("Renderer: OpenGL ") +
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
}

// Defined here because State is complete only in this file, and unique_ptr needs the complete type
// to delete it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::IsReady() const {
    return state_->meshProgram != 0 && state_->particleProgram != 0 && state_->uiProgram != 0;
}

// The clear comes before the readiness test, so the background shows even when the shaders failed.
// The height is raised to at least 1 for the aspect ratio, which avoids a division by zero on a
// window without height. Unused text is dropped only after the UI has marked what it needs.
void GlRenderer::Render(const RenderFrame& frame, int width, int height) {
    glViewport(0, 0, width, height);
    const glm::vec4& clear = frame.camera.backgroundColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!IsReady()) {
        return;
    }
    state_->DrawScene(frame, static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    state_->DrawUi(frame, width, height);
    state_->DropUnusedText();
    glBindVertexArray(0);
}

// The reference points into State and is valid as long as this renderer lives.
const TextMeasurer& GlRenderer::Measurer() const {
    return state_->text;
}

// GL returns the bottom row first and RgbaImage wants the top row first, so rows are copied in
// reverse: with a height of 3, row 0 comes from row 2. The width is widened before multiplying so
// that the byte count is not worked out in int.
RgbaImage GlRenderer::ReadPixels(int width, int height) const {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomUp.data() + (height - 1 - y) * rowBytes, rowBytes,
                    image.pixels.data() + y * rowBytes);
    }
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255; // the window is opaque whatever the alpha left in the buffer
    }
    return image;
}

} // namespace qelmo
