// The battle field's scenery: the stage environment's models in two rows beside the field,
// drifting back past the units while the player's side marches on and standing still
// during the fight. A model that drifts off the far end comes back at the near end, so a
// few models make an endless road.
#pragma once

#include "engine/core/Component.hpp"

#include <vector>

namespace qelmo {

struct ModelData;

class EnvironmentManager : public Component {
public:
    std::vector<const ModelData*> environmentObjects;
    /// While set the scenery stands still.
    bool isPause = true;
    /// Units per second the scenery drifts by while not paused.
    float speed = 5;
    /// Distance between two models along a row, and from the field's middle to each row.
    float spacing = 6;
    float sideDistance = 9;

    /// Makes one object per model, every model in both rows.
    void CreateObjects();

protected:
    void Update() override;

private:
    std::vector<GameObject*> objects_;
    float rowLength_ = 0;
};

} // namespace qelmo
