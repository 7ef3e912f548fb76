/*
 * Switches tutorial arrows, a hint and a lock panel by comparing the last unlocked level with a
 * threshold and reading flags through GameModel. The formation pointers store their flag in the
 * same step that shows the arrow, so the next enable finds it set. Delays order the chain: B
 * decides at 0.02 s and C at 0.33 s, so C finds B's flag stored even when both are enabled
 * together.
 */
#include "ui/TutorialPointers.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "platform/PreferencesStore.hpp"
#include "progress/GameModel.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"

#include <string>

namespace qelmo {

namespace {

void SetArrow(const Ref<GameObject>& arrow, bool on) {
    if (GameObject* shown = arrow.Get()) {
        shown->SetActive(on);
    }
}

// Missing preferences count as level 0: the story arrow then shows, while the formation pointers
// test for null themselves and stay off.
int LastLevel(const PreferencesStore* preferences) {
    return preferences != nullptr ? GameModel::GetLastLevelUnlocked(*preferences) : 0;
}

} // namespace

// Runs as the object is enabled, so `preferences` and `arrow` must be set while it is still
// inactive.
void StoryTutorialArrow::OnEnable() {
    SetArrow(arrow, LastLevel(preferences) == 0);
}

void FormationTutorialArrow::OnEnable() {
    // Off first, so an arrow left on by an earlier visit goes when the flag turns out to be
    // stored.
    SetArrow(arrow, false);
    if (preferences == nullptr) {
        return;
    }
    if (!GameModel::GetFormationTutorialDone(*preferences) &&
        LastLevel(preferences) >= GameModel::FormationTutorialLevel) {
        SetArrow(arrow, true);
        GameModel::SetFormationTutorialDone(*preferences);
    }
}

// Stores the flag even if the arrow was never shown, so a later enable cannot bring pointer A
// back.
void FormationTutorialArrow::SetArrowOff() {
    SetArrow(arrow, false);
    if (preferences != nullptr) {
        GameModel::SetFormationTutorialDone(*preferences);
    }
}

void FormationTutorialArrowB::OnEnable() {
    Invoke(0.02f, [this] {
        SetArrow(arrow, false);
        if (preferences == nullptr || GameModel::GetFormationTutorialBDone(*preferences) ||
            LastLevel(preferences) < GameModel::FormationTutorialLevel) {
            // Deactivates the pointer's whole object, not just the arrow; it has to be activated
            // again before B can decide anew.
            GetGameObject().SetActive(false);
            return;
        }
        SetArrow(arrow, true);
        GameModel::SetFormationTutorialBDone(*preferences);
    });
}

void FormationTutorialArrowB::SetArrowOff() {
    SetArrow(arrow, false);
}

void FormationTutorialArrowC::OnEnable() {
    SetArrow(arrow, false);
    Invoke(0.33f, [this] {
        if (preferences == nullptr || GameModel::GetFormationTutorialCDone(*preferences) ||
            LastLevel(preferences) < GameModel::FormationTutorialLevel ||
            !GameModel::GetFormationTutorialBDone(*preferences)) {
            return;
        }
        SetArrow(arrow, true);
        // C takes over from A here, and only when C really shows; an early return above leaves A
        // as it is.
        if (FormationTutorialArrow* shown = pointerA.Get()) {
            shown->SetArrowOff();
        }
        GameModel::SetFormationTutorialCDone(*preferences);
    });
}

void FormationTutorialArrowD::OnEnable() {
    SetArrow(arrow, false);
    Invoke(0.33f, [this] {
        if (preferences == nullptr || GameModel::GetFormationTutorialDDone(*preferences) ||
            LastLevel(preferences) < GameModel::FormationTutorialLevel ||
            !GameModel::GetFormationTutorialCDone(*preferences)) {
            return;
        }
        SetArrow(arrow, true);
        GameModel::SetFormationTutorialDDone(*preferences);
    });
}

void LooseHint::Start() {
    Invoke(1.0f, [this] { SetArrow(arrow, GameModel::LostFightHint()); });
    // Runs whether or not the hint was shown: the arrow is up for at most three seconds, and the
    // flag is cleared either way.
    Invoke(4.0f, [this] {
        SetArrow(arrow, false);
        GameModel::SetLostFightHint(false);
    });
}

void LockedArenaPanel::Start() {
    if (UiText* shown = text.Get()) {
        shown->SetText(
            LanguageManager::Format(ScreenText::FORMAT_REACH_STAGE, {std::to_string(neededLevel)}));
    }
    // Reaching the level exactly is enough: with neededLevel 7, level 6 keeps the panel and level
    // 7 removes it. A neededLevel of 0 removes it even without preferences.
    if (LastLevel(preferences) >= neededLevel) {
        GetGameObject().SetActive(false);
    }
}

} // namespace qelmo
