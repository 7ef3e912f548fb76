/*
 * Looks through the fight's turn candidates every frame and builds a bar for each unit whose
 * uiCharacterStats is empty. Filling that field is what prevents a second bar on the next frame.
 */
#include "ui/battle/UICharacterStatsLayer.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/UITheme.hpp"
#include "ui/battle/UICharacterStats.hpp"

namespace qelmo {

void UICharacterStatsLayer::Update() {
    if (!manager || !theme) {
        return;
    }
    for (CharacterEntity* unit : manager->TurnCandidates()) {
        if (!unit->uiCharacterStats) {
            UICharacterStats& bar = UICharacterStats::Create(GetGameObject(), *unit, *theme);
            unit->uiCharacterStats = bar.GetGameObject();
        }
    }
}

} // namespace qelmo
