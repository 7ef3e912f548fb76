// The coming turns of the loaded fight: the units of the turn walk with their counts, their
// life and their speed at each of their coming turns (as buffs run out), handed to the
// forecast. The turn-order bar shows this; it is worked out afresh from the fight's state
// each time, so it is right until an action changes that state.
#pragma once

#include <vector>

namespace qelmo {

class CharacterEntity;
class GamePlayManager;

/// The next `turns` units to act after the one whose turn it is now, first to act first.
std::vector<CharacterEntity*> PredictTurns(const GamePlayManager& manager, int turns);

} // namespace qelmo
