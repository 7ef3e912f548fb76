/*
 * Lays out the scenery models in two rows and scrolls them as an endless loop. `CreateObjects`
 * sets the row length that `Update` later wraps by, so changing `spacing` or the model list takes
 * effect only once the objects are made again.
 */
#include "battle/scene/EnvironmentManager.hpp"

#include "battle/scene/UnitModel.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace qelmo {

void EnvironmentManager::CreateObjects() {
    for (GameObject* object : objects_) {
        object->Destroy();
    }
    objects_.clear();
    if (!GetWorld().Drawn()) {
        return; // scenery only shows: a fight nobody sees goes without it
    }
    // The length counts empty entries too, so a null model leaves a gap. Four models at spacing 6
    // give a length of 24 and stand at -12, -6, 0 and 6.
    rowLength_ = spacing * static_cast<float>(environmentObjects.size());
    for (float side : {-sideDistance, sideDistance}) {
        for (std::size_t i = 0; i < environmentObjects.size(); ++i) {
            const ModelData* model = environmentObjects[i];
            if (!model) {
                continue;
            }
            GameObject& object = GetWorld().CreateObject("Scenery", &GetGameObject());
            object.GetTransform().SetLocalPosition(
                {side, 0, static_cast<float>(i) * spacing - rowLength_ / 2});
            AddUnitModel(object, *model);
            objects_.push_back(&object);
        }
    }
}

void EnvironmentManager::Update() {
    if (isPause || rowLength_ <= 0) {
        return;
    }
    // The player's side marches toward +z: the scenery drifts the other way.
    const float step = speed * GetTime().DeltaTime();
    for (GameObject* object : objects_) {
        Transform& transform = object->GetTransform();
        glm::vec3 position = transform.LocalPosition();
        position.z -= step;
        // Adding the full length keeps the overshoot and so the spacing: with length 24, -12.5
        // becomes 11.5.
        if (position.z < -rowLength_ / 2) {
            position.z += rowLength_;
        }
        transform.SetLocalPosition(position);
    }
}

} // namespace qelmo
