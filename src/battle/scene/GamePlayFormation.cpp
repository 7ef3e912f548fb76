/*
 * Carries out the group actions of one side: placing units, walking them to their slots, running
 * animations, and queries over the living and the dead. The player's side fills itself at `Start`,
 * whereas the foe side is filled wave by wave by the manager. The walking and marching routines
 * are meant to be awaited, so the battle flow goes on only when they end.
 */
#include "battle/scene/GamePlayFormation.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "battle/scene/LookRotation.hpp"
#include "engine/core/GameObject.hpp"

namespace qelmo {

void GamePlayFormation::Start() {
    if (isPlayerFormation) {
        SetFormationCharacters();
    }
}

// Without a side to face, the unit keeps its placed position and rotation.
void GamePlayFormation::OnCharacterPlaced(CharacterEntity& unit) {
    glm::quat heading;
    if (!TryGetHeadingToFoeRotation(heading)) {
        return;
    }
    Transform& transform = unit.GetTransform();
    transform.SetRotation(heading);
    if (manager) {
        // It starts behind its slot and walks in.
        transform.SetPosition(transform.Position() - transform.Forward() * manager->spawnOffset);
    }
}

// Living units are healed to full as well; units without an item are passed over.
void GamePlayFormation::Revive() {
    for (auto& [position, unit] : characters) {
        if (unit->Item()) {
            unit->SetHp(static_cast<float>(unit->MaxHp()));
        }
    }
}

bool GamePlayFormation::IsAnyCharacterAlive() const {
    for (const auto& [position, unit] : characters) {
        if (unit->hp > 0) {
            return true;
        }
    }
    return false;
}

int GamePlayFormation::CountDeadCharacters() const {
    int dead = 0;
    for (const auto& [position, unit] : characters) {
        dead += unit->hp <= 0 ? 1 : 0;
    }
    return dead;
}

bool GamePlayFormation::TryGetHeadingToFoeRotation(glm::quat& rotation) const {
    if (!foeFormation) {
        rotation = glm::quat(1, 0, 0, 0);
        return false;
    }
    // The heading runs from this side's position to the other's, so all units of a side face the
    // same way rather than each its own opponent.
    rotation = LookRotation(foeFormation->GetTransform().Position() - GetTransform().Position());
    return true;
}

Routine GamePlayFormation::MoveCharactersToFormation(bool stillForceMoving) {
    const float speed = manager ? manager->formationMoveSpeed : 5.0f;
    for (auto& [position, unit] : characters) {
        unit->forcePlayMoving = stillForceMoving;
        unit->MoveTo(unit->Container()->GetTransform().Position(), speed);
    }
    // The side has arrived when the last walk has ended.
    std::vector<RoutineHandle> walks;
    // The handles are collected before the first wait, so `characters` is not iterated across a
    // suspension. Waiting on them one after another takes only as long as the longest walk.
    for (const auto& [position, unit] : characters) {
        walks.push_back(unit->CurrentMove());
    }
    for (RoutineHandle walk : walks) {
        co_await WaitForRoutine{walk};
    }
}

Routine GamePlayFormation::ForceCharactersPlayMoving(float duration) {
    for (auto& [position, unit] : characters) {
        unit->forcePlayMoving = true;
    }
    co_await WaitForSeconds{duration};
    // This also clears the flag left set by `MoveCharactersToFormation(true)`, which ends the
    // march animation.
    for (auto& [position, unit] : characters) {
        unit->forcePlayMoving = false;
    }
}

void GamePlayFormation::SetActiveDeadCharacters(bool isActive) {
    for (auto& [position, unit] : characters) {
        if (unit->hp <= 0) {
            unit->GetGameObject().SetActive(isActive);
        }
    }
}

void GamePlayFormation::SetCharactersSelectable(bool selectable) {
    for (auto& [position, unit] : characters) {
        unit->selectable = selectable;
    }
}

} // namespace qelmo
