// A side of the battlefield in a fight: which side it is, the side it faces, and the group
// operations the battle flow needs (walking to the slots, marches, revives, counting the
// dead, marking units as pickable).
#pragma once

#include "battle/scene/BaseGamePlayFormation.hpp"

#include <glm/gtc/quaternion.hpp>

namespace qelmo {

class GamePlayFormation : public BaseGamePlayFormation {
public:
    GamePlayFormation* foeFormation = nullptr;
    bool isPlayerFormation = false;

    void Revive();
    bool IsAnyCharacterAlive() const;
    /// Units with hp at or below 0, the helper included.
    int CountDeadCharacters() const;
    /// The heading from this side toward the side it faces; false without one.
    bool TryGetHeadingToFoeRotation(glm::quat& rotation) const;
    /// Every unit walks to its slot; ends once none is walking. With `stillForceMoving` the
    /// units keep showing the running animation after arriving.
    Routine MoveCharactersToFormation(bool stillForceMoving);
    /// Every unit shows the running animation for `duration` seconds.
    Routine ForceCharactersPlayMoving(float duration);
    /// Shows or hides the dead units; living ones are not touched.
    void SetActiveDeadCharacters(bool isActive);
    void SetCharactersSelectable(bool selectable);

protected:
    void Start() override;
    void OnCharacterPlaced(CharacterEntity& unit) override;
};

} // namespace qelmo
