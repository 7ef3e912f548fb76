// `qelmo-pictures`: pictures of a content pack for its authors, drawn by the game's own
// renderer in a window (Xvfb will do). `--icon FILE` draws the pack's first starting
// character up close on a square, the game's icon. `--roster heroes|foes FILE` lines up every
// playable character (or every foe) side by side; `--battle STAGE FILE` sets out a stage's
// battlefield as the battle scene lays it out (camera, rows, scenery, sky and fog of the stage's
// environment) with a team (the pack's starting characters unless `--team` names one) on the
// player's row and the stage's last wave on the foes' row.
// It changes nothing and plays nothing: it is for looking at models and environments.
#include "battle/scene/EnvironmentManager.hpp"
#include "battle/scene/UnitModel.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EnvironmentData.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ModelData.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FrameCollector.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/ScreenshotWriter.hpp"
#include "engine/sdl/GlRenderer.hpp"
#include "engine/sdl/SdlPlatform.hpp"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qelmo {
namespace {

constexpr glm::ivec2 kPictureSize{1280, 720};
// The size desktops ask of an application's icon before scaling it down.
constexpr glm::ivec2 kIconSize{256, 256};
// The battle scene's own layout: rows 4 m either side of the centre, slots 3 m apart, the
// camera behind the player's row. The picture opens the view wider than the battle's camera
// does, so both rows and the scenery fit in one frame.
constexpr float kRowDistance = 4;
constexpr float kSlotSpacing = 3;
const glm::vec3 kBattleCamera{0, 9, -15};
constexpr float kBattleFieldOfView = 36;

int Usage() {
    std::fprintf(stderr, "usage: qelmo-pictures --content DIR (--icon FILE.png | --roster "
                         "heroes|foes FILE.png | --battle STAGE FILE.png [--team ID,ID,ID])\n");
    return 1;
}

GameObject& PlaceUnit(World& world, const CharacterItem& character, glm::vec3 at, float yaw) {
    GameObject& unit = world.CreateObject(character.Id());
    unit.GetTransform().SetPosition(at);
    unit.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
    if (character.model) {
        AddUnitModel(unit, *character.model);
    }
    return unit;
}

void AddLight(World& world, const glm::vec4& sky, bool fog, const glm::vec4& fogColor) {
    auto& settings = world.CreateObject("Light").AddComponent<RenderSettings>();
    settings.lighting.lightDirection = {-0.5f, -1.0f, 0.7f};
    settings.lighting.fog.enabled = fog;
    settings.lighting.fog.color = fogColor;
    (void)sky;
}

Camera& AddCamera(World& world, glm::vec3 at, glm::vec3 lookAt, float fieldOfView,
                  glm::vec4 background) {
    GameObject& eye = world.CreateObject("Main Camera");
    eye.GetTransform().SetPosition(at);
    eye.GetTransform().LookAt(lookAt);
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.backgroundColor = background;
    return camera;
}

// Seven to a row like a class photo: each row further back stands higher, every figure
// turned to the camera.
void BuildRoster(World& world, const std::vector<const CharacterItem*>& characters, bool large) {
    // Foes come in all sizes, up to a dragon: fewer to a row and more room.
    const int kPerRow = large ? 6 : 7;
    const float kSpacing = large ? 2.9f : 2.0f;
    const float kRowDepth = large ? 2.5f : 1.5f;
    const float kRowRise = large ? 3.0f : 2.1f;
    const int rows = (static_cast<int>(characters.size()) + kPerRow - 1) / kPerRow;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const int row = static_cast<int>(i) / kPerRow;
        const int column = static_cast<int>(i) % kPerRow;
        const int back = rows - 1 - row;
        const glm::vec3 at{(static_cast<float>(column) - (kPerRow - 1) / 2.0f) * kSpacing,
                           static_cast<float>(back) * kRowRise,
                           static_cast<float>(back) * kRowDepth};
        PlaceUnit(world, *characters[i], at, 155); // three-quarters, so weapons show
    }
    const glm::vec3 middle{0, static_cast<float>(rows - 1) * kRowRise / 2 + 0.9f,
                           static_cast<float>(rows - 1) * kRowDepth / 2};
    AddCamera(world, middle + glm::vec3(0, 1.5f, large ? -24.0f : -19.0f), middle, 32,
              {0.72f, 0.76f, 0.82f, 1});
    AddLight(world, {}, false, {});
}

// The whole figure, turned a little so the weapon and shield show, on the sky of the first stages.
void BuildIcon(World& world, const CharacterItem& character) {
    PlaceUnit(world, character, {0, 0, 0}, 160);
    AddCamera(world, {0.8f, 1.5f, -4.1f}, {0, 1.0f, 0}, 30, {0.26f, 0.44f, 0.66f, 1});
    AddLight(world, {}, false, {});
}

void BuildBattlefield(World& world, const Stage& stage,
                      const std::vector<const CharacterItem*>& team) {
    const EnvironmentData* environment = stage.environment;
    const glm::vec4 sky =
        environment ? glm::vec4(environment->backgroundColor.r, environment->backgroundColor.g,
                                environment->backgroundColor.b, 1)
                    : glm::vec4(0.5f, 0.6f, 0.7f, 1);
    const glm::vec4 fog = environment ? glm::vec4(environment->fogColor.r, environment->fogColor.g,
                                                  environment->fogColor.b, 1)
                                      : sky;
    AddCamera(world, kBattleCamera, {0, 0, 0}, kBattleFieldOfView, sky);
    AddLight(world, sky, environment && environment->Fog, fog);
    if (environment) {
        auto& scenery = world.CreateObject("Environment").AddComponent<EnvironmentManager>();
        scenery.environmentObjects = environment->environmentObjects;
        scenery.isPause = true;
        scenery.CreateObjects();
    }
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        if (team[slot]) {
            PlaceUnit(world, *team[slot],
                      {(static_cast<float>(slot) - 1) * kSlotSpacing, 0, -kRowDistance}, 0);
        }
    }
    const std::vector<StageFoe>* foes = nullptr;
    if (!stage.waves.empty() && !stage.waves.back().useRandomFoes) {
        foes = &stage.waves.back().foes;
    }
    if ((!foes || foes->empty()) && !stage.randomFoes.empty()) {
        foes = &stage.randomFoes.front().foes; // a wave that draws: show the first group
    }
    for (std::size_t slot = 0; foes && slot < foes->size() && slot < 3; ++slot) {
        if (const CharacterItem* foe = (*foes)[slot].character) {
            PlaceUnit(world, *foe, {(static_cast<float>(slot) - 1) * kSlotSpacing, 0, kRowDistance},
                      180);
        }
    }
}

// Draws a few frames (the procedural poses settle into idle) and saves the last one.
int Draw(const std::function<void(World&)>& build, const std::string& path,
         glm::ivec2 pictureSize = kPictureSize) {
    SdlPlatform window;
    if (!window.Open("Qelmo pictures", pictureSize, false)) {
        std::fprintf(stderr, "qelmo-pictures: no window\n");
        return 1;
    }
    GlRenderer renderer;
    if (!renderer.IsReady()) {
        std::fprintf(stderr, "qelmo-pictures: no renderer\n");
        return 1;
    }
    bool written = false;
    {
        Engine engine(window);
        World& world = engine.GetWorld();
        world.RegisterScene("Pictures", build);
        world.LoadScene("Pictures");
        world.Step(0.0);
        RenderFrame frame;
        int frames = 0;
        engine.SetDrawHook([&](World& drawn) {
            CollectRenderFrame(drawn, frame);
            const glm::ivec2 size = window.ScreenSize();
            renderer.Render(frame, size.x, size.y);
            if (++frames == 30) {
                written = WritePng(path, renderer.ReadPixels(size.x, size.y));
            }
        });
        while (frames < 30) {
            engine.RunFrame();
        }
    }
    if (!written) {
        std::fprintf(stderr, "qelmo-pictures: could not write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        parts.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

} // namespace
} // namespace qelmo

int main(int argc, char** argv) {
    using namespace qelmo;
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string content, rosterKind, stageId, path;
    bool icon = false;
    std::string teamText;
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == "--content") {
            content = arguments[i + 1];
        } else if (arguments[i] == "--icon") {
            icon = true;
            path = arguments[i + 1];
        } else if (arguments[i] == "--roster" && i + 2 < arguments.size()) {
            rosterKind = arguments[++i];
            path = arguments[i + 1];
        } else if (arguments[i] == "--battle" && i + 2 < arguments.size()) {
            stageId = arguments[++i];
            path = arguments[i + 1];
        } else if (arguments[i] == "--team") {
            teamText = arguments[i + 1];
        } else {
            return Usage();
        }
    }
    if (content.empty() || path.empty() || (icon + !rosterKind.empty() + !stageId.empty()) != 1) {
        return Usage();
    }
    ContentPack pack = LoadContentPack(content);
    if (!pack.Ok()) {
        std::fprintf(stderr, "qelmo-pictures: %s has errors\n", content.c_str());
        return 1;
    }
    GameDatabase& database = *pack.database;
    if (icon) {
        if (database.startCharacters.empty() || !database.startCharacters.front()) {
            std::fprintf(stderr, "qelmo-pictures: the pack has no starting character\n");
            return 1;
        }
        const CharacterItem& hero = *database.startCharacters.front();
        return Draw([&](World& world) { BuildIcon(world, hero); }, path, kIconSize);
    }
    if (!rosterKind.empty()) {
        std::vector<const CharacterItem*> characters;
        if (rosterKind == "heroes") {
            for (const auto& [id, item] : database.itemsById) {
                if (const auto* character = dynamic_cast<const CharacterItem*>(item)) {
                    characters.push_back(character);
                }
            }
        } else if (rosterKind == "foes") {
            for (const auto& [id, stage] : database.stagesById) {
                if (const auto* waves = dynamic_cast<const Stage*>(stage)) {
                    for (const auto& wave : waves->waves) {
                        for (const auto& foe : wave.foes) {
                            if (foe.character && std::find(characters.begin(), characters.end(),
                                                           foe.character) == characters.end()) {
                                characters.push_back(foe.character);
                            }
                        }
                    }
                }
            }
        } else {
            return Usage();
        }
        const bool large = rosterKind == "foes";
        return Draw([&](World& world) { BuildRoster(world, characters, large); }, path);
    }
    const auto* stage = dynamic_cast<const Stage*>(database.stagesById.Find(stageId));
    if (!stage) {
        std::fprintf(stderr, "qelmo-pictures: unknown stage %s\n", stageId.c_str());
        return 1;
    }
    // Without a team the pack's starting characters stand on the player's row.
    std::vector<const CharacterItem*> team = database.startCharacters;
    if (!teamText.empty()) {
        team.clear();
        for (const std::string& id : Split(teamText)) {
            team.push_back(dynamic_cast<const CharacterItem*>(database.itemsById.Find(id)));
        }
    }
    return Draw([&](World& world) { BuildBattlefield(world, *stage, team); }, path);
}
