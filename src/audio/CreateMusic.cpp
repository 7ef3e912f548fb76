#include "audio/CreateMusic.hpp"

#include "audio/GameMusic.hpp"
#include "engine/core/World.hpp"

namespace qelmo {

void CreateMusic::Start() {
    World& world = GetWorld();
    GameObject* music = world.Find(kMusicObjectName);
    if (!CanCreate) {
        if (music != nullptr) {
            music->Destroy();
        }
        return;
    }
    // Kept at the root rather than under the scene's object, so it outlives the scene.
    if (music == nullptr) {
        music = &world.CreateObject(kMusicObjectName);
        music->SetSurvivesSceneChange(true);
        music->AddComponent<GameMusic>().audioManager = audioManager;
    }
    if (GameMusic* player = music->GetComponent<GameMusic>(); player != nullptr && !track.empty()) {
        player->SetFullVolume(); // a fight's end lowered it
        player->PlayTrack(track);
    }
}

} // namespace qelmo
