// The look of a battle field: scenery models, background colour and fog. Applied by the
// battle when a fight starts.
#pragma once

#include "definitions/Color.hpp"

#include <string>
#include <vector>

namespace qelmo {

struct ModelData;

struct EnvironmentData {
    std::string id;
    std::vector<const ModelData*> environmentObjects;
    Color backgroundColor{0.2f, 0.3f, 0.45f, 1};
    Color fogColor{0.5f, 0.5f, 0.55f, 1};
    bool Fog = false;
};

} // namespace qelmo
