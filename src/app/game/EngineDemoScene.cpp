/*
 * Fills a world with the demo's light, camera, scenery, characters and panel, the scenery being
 * made of coloured primitive shapes. BuildEngineDemoScene calls the Add functions in turn and then
 * connects the picker, created along with the camera, to the panel. Each character gets a look, a
 * collider to be picked by and a DemoWalker that takes it to its slot. The slots are shared
 * between the ground, which marks them, and the characters, which walk to them.
 */
#include "app/game/EngineDemoScene.hpp"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "app/game/DemoPanel.hpp"
#include "app/game/DemoPicker.hpp"
#include "app/game/DemoWalker.hpp"
#include "engine/animation/ModelRenderer.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/UiCanvas.hpp"

namespace qelmo {

namespace {

// Shared by the fog and the camera's background; if the two differed, the far ground would fade
// into a colour that stands out against the sky.
constexpr glm::vec4 kSky{0.62f, 0.74f, 0.86f, 1.0f};

// Places a shape by translation alone, relative to the object that holds it; the shape's centre
// lands on `position`.
MeshPart Part(PrimitiveShape shape, glm::vec3 size, glm::vec3 position, glm::vec4 color) {
    return {shape, size, glm::translate(glm::mat4(1.0f), position), color, 0.0f};
}

void AddLight(World& world) {
    auto& settings = world.CreateObject("Light").AddComponent<RenderSettings>();
    settings.lighting.lightDirection = {-0.5f, -1.0f, 0.7f};
    settings.lighting.lightColor = {1.0f, 0.95f, 0.85f};
    settings.lighting.ambientColor = {0.38f, 0.42f, 0.5f};
    // Fog in the sky's colour melts the far ground into the background.
    settings.lighting.fog = {true, kSky, 14.0f, 45.0f};
}

void AddCamera(World& world) {
    GameObject& eye = world.CreateObject("Main Camera");
    // A little to the left, so the panel on the left of the screen leaves the slots clear.
    eye.GetTransform().SetPosition({-2.2f, 6.5f, -9.5f});
    // Eye and target share x = -2.2, so the view runs straight along +z while dropping 5.5 over
    // 12, about 25 degrees.
    eye.GetTransform().LookAt({-2.2f, 1.0f, 2.5f});
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 45.0f;
    camera.backgroundColor = kSky;
    // BuildEngineDemoScene looks this component up by type, so it has to be added before the
    // callbacks are connected.
    eye.AddComponent<DemoPicker>();
}

void AddGround(World& world) {
    auto& ground = world.CreateObject("Ground").AddComponent<MeshRenderer>();
    ground.parts.push_back(
        Part(PrimitiveShape::Plane, {120.0f, 0.0f, 120.0f}, {0, 0, 0}, {0.38f, 0.58f, 0.3f, 1.0f}));
    // A path and the slots the characters walk to.
    ground.parts.push_back(Part(PrimitiveShape::Box, {3.0f, 0.02f, 40.0f}, {0, 0.01f, 14.0f},
                                {0.66f, 0.58f, 0.42f, 1.0f}));
    for (const glm::vec3& slot : kEngineDemoSlots) {
        // Spans 0.01 to 0.05 above the slot's own height, so on level ground its top stays clear
        // of the path's top at 0.02 and the two faces do not flicker.
        ground.parts.push_back(Part(PrimitiveShape::Cylinder, {1.3f, 0.04f, 1.3f},
                                    slot + glm::vec3(0, 0.03f, 0), {0.85f, 0.82f, 0.7f, 1.0f}));
    }
    // Trees and rocks at growing distance show the fog.
    for (int i = 0; i < 14; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Even trees stand at negative x and odd ones at positive x, 7, 9.5 or 12 from the middle
        // in turn, with z growing from -2 to 43.5. Tree 4, for example, is at x = -9.5, z = 12.
        const glm::vec3 at{side * (7.0f + static_cast<float>(i % 3) * 2.5f), 0.0f,
                           static_cast<float>(i) * 3.5f - 2.0f};
        GameObject& tree = world.CreateObject("Tree " + std::to_string(i));
        tree.GetTransform().SetPosition(at);
        auto& mesh = tree.AddComponent<MeshRenderer>();
        mesh.parts.push_back(Part(PrimitiveShape::Cylinder, {0.35f, 1.4f, 0.35f}, {0, 0.7f, 0},
                                  {0.45f, 0.3f, 0.18f, 1.0f}));
        // The cone reaches from 1.3 to 4.3, overlapping the top of the 1.4 high trunk so that no
        // gap shows.
        mesh.parts.push_back(Part(PrimitiveShape::Cone, {2.0f, 3.0f, 2.0f}, {0, 2.8f, 0},
                                  {0.2f, 0.45f, 0.22f, 1.0f}));
    }
}

// `index` must be 0 to 4, as it selects one of five colours unchecked. Index 0 keeps the default
// parts with only its colour; the other cases each add or change something.
ModelLook CharacterLook(int index) {
    static constexpr glm::vec4 kColors[5] = {{0.25f, 0.4f, 0.85f, 1.0f},
                                             {0.6f, 0.25f, 0.7f, 1.0f},
                                             {0.85f, 0.3f, 0.25f, 1.0f},
                                             {0.25f, 0.65f, 0.35f, 1.0f},
                                             {0.85f, 0.65f, 0.2f, 1.0f}};
    ModelLook look;
    look.id = "demo" + std::to_string(index);
    look.parts = DefaultModelParts(kColors[index]);
    using S = PrimitiveShape;
    using B = ModelBone;
    switch (index) {
    case 1: // a mage's pointed hat
        look.parts.push_back(
            {"hat", S::Cone, B::Head, {0, 0.38f, 0}, {}, {0.36f, 0.4f, 0.36f}, kColors[1], 0.0f});
        break;
    case 2: // a big fighter with a shield
        look.scale = 1.2f;
        look.parts.push_back({"shield",
                              S::Cylinder,
                              B::ArmLeft,
                              {-0.1f, -0.45f, 0.1f},
                              {0, 0, 90},
                              {0.5f, 0.06f, 0.5f},
                              {0.7f, 0.7f, 0.75f, 1.0f},
                              0.0f});
        break;
    case 3: // the legacy model, with its clip lengths
        look.animationStyle = AnimationStyle::Legacy;
        // DemoWalker plays these clips by name, so a name changed here must be changed there too.
        look.clips = {{"idle1", 2.5f}, {"run", 0.7f},    {"atk1", 0.9f},
                      {"atk2", 1.1f},  {"damage", 0.5f}, {"die1", 1.2f}};
        break;
    case 4: // a glowing gem on the helmet
        look.parts.push_back({"gem",
                              S::Sphere,
                              B::Head,
                              {0, 0.2f, 0.15f},
                              {},
                              glm::vec3(0.1f),
                              {0.3f, 0.9f, 1.0f, 1.0f},
                              1.0f});
        break;
    default:
        break;
    }
    return look;
}

void AddCharacters(World& world) {
    // The index counts from 0 and the object names from 1: "Character 1" has the look "demo0". A
    // slot beyond the fifth would need another colour in CharacterLook.
    for (int i = 0; i < static_cast<int>(kEngineDemoSlots.size()); ++i) {
        GameObject& character = world.CreateObject("Character " + std::to_string(i + 1));
        // They come down the path from the distance, a little apart.
        character.GetTransform().SetPosition(
            {static_cast<float>(i - 2) * 0.8f, 0.0f, 16.0f + static_cast<float>(i) * 2.0f});
        AddProceduralModel(character, CharacterLook(i));
        // The collider goes on the character object itself, because DemoPicker looks for the
        // ModelRenderer on the object whose collider was hit. Its centre is at half its height,
        // which stands the capsule on the ground.
        auto& body = character.AddComponent<CapsuleCollider>();
        body.radius = 0.45f;
        body.height = 1.9f;
        body.center = {0.0f, 0.95f, 0.0f};
        // Pauses of 1.5 s, 1.9 s, 2.3 s and so on keep the characters from acting in step.
        character.AddComponent<DemoWalker>(kEngineDemoSlots[static_cast<std::size_t>(i)],
                                           1.5f + static_cast<float>(i) * 0.4f);
    }
}

void AddAura(World& world) {
    GameObject& aura = world.CreateObject("Aura");
    aura.GetTransform().SetPosition({3.0f, 0.1f, 8.0f});
    auto& pedestal = aura.AddComponent<MeshRenderer>();
    pedestal.parts.push_back(
        Part(PrimitiveShape::Cylinder, {1.0f, 0.2f, 1.0f}, {0, 0, 0}, {0.5f, 0.5f, 0.55f, 1.0f}));
    ParticleLook look;
    // Particles add their light, so a soft alpha keeps the crowded core from washing out.
    look.color = {0.3f, 0.7f, 1.0f, 0.45f};
    look.endColor = {0.6f, 0.2f, 1.0f, 0.0f};
    // At 35 a second, each living 1.6 s, about 56 particles are alive once the opening burst has
    // faded.
    look.rate = 35.0f;
    look.burst = 20;
    look.lifetime = 1.6f;
    look.speed = 1.6f;
    look.size = 0.22f;
    look.gravity = 0.3f;
    look.shape = EmitterShape::Cone;
    aura.AddComponent<ParticleSystem>(look, 7);
}

} // namespace

void BuildEngineDemoScene(World& world) {
    AddLight(world);
    AddCamera(world);
    AddGround(world);
    AddCharacters(world);
    AddAura(world);
    DemoPanel& panel = DemoPanel::Build(world);
    // Dereferenced without a check: AddCamera has just created the picker.
    auto& picker = *world.FindObjectOfType<DemoPicker>();
    picker.isOverUi = [&world](glm::vec2 pointer) {
        return UiCanvas::HitTest(world, pointer) != nullptr;
    };
    // Holds the panel through a Ref, so a pick made after the panel is gone does nothing.
    // EngineDemo::Start later wraps this handler to add the sound.
    picker.onPick = [shown = Ref<DemoPanel>(panel)](GameObject* picked) {
        if (DemoPanel* panel = shown.Get()) {
            panel->ShowPicked(picked != nullptr ? picked->Name() : "");
        }
    };
}

} // namespace qelmo
