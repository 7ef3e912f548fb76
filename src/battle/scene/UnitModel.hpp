// Gives battle units and scenery the procedural look their content model describes. The
// content keeps models as plain data; this is where they become the engine's animated model.
#pragma once

namespace qelmo {

class GameObject;
struct ModelData;

/// Gives `object` the procedural model of `model`, animated the way its style says; a model
/// without parts gets the engine's default figure.
void AddUnitModel(GameObject& object, const ModelData& model);

} // namespace qelmo
