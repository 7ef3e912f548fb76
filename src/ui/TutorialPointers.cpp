/*
 * Decides from stored progress which tutorial arrow to show, when its object is enabled or a short
 * delay later. Showing a formation pointer stores its done flag at once, which both stops it from
 * returning and unlocks the next link in the chain. The loose hint depends on a static flag
 * instead, and the lock panel only on the level.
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

// Without preferences the level counts as 0: the story pointer shows, while a panel that needs
// level 1 or more stays locked.
int LastLevel(const PreferencesStore* preferences) {
    return preferences != nullptr ? GameModel::GetLastLevelUnlocked(*preferences) : 0;
}

} // namespace

// No flag is stored here, so the arrow returns at each enabling until the last unlocked level
// leaves 0.
void StoryTutorialArrow::OnEnable() {
    Showing = false;
    SetArrow(arrow, false);
    if (LastLevel(preferences) == 0) {
        Showing = true;
        SetArrow(arrow, true);
    }
}

void FormationTutorialArrow::OnEnable() {
    instance_ = this;
    Showing = false;
    SetArrow(arrow, false);
    if (preferences == nullptr) {
        return;
    }
    // The flag is written as the arrow appears, not when the player acts on it, so the next
    // enabling finds it set and leaves the arrow off.
    if (!GameModel::GetFormationTutorialDone(*preferences) &&
        LastLevel(preferences) >= GameModel::FormationTutorialLevel) {
        Showing = true;
        SetArrow(arrow, true);
        GameModel::SetFormationTutorialDone(*preferences);
    }
}

void FormationTutorialArrow::OnDestroy() {
    // A newer pointer may have registered itself already, and its registration must survive this
    // one's end.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void FormationTutorialArrow::SetArrowOff() {
    SetArrow(arrow, false);
    if (preferences != nullptr) {
        GameModel::SetFormationTutorialDone(*preferences);
    }
}

void FormationTutorialArrowB::OnEnable() {
    Invoke(0.02f, [this] {
        Showing = false;
        SetArrow(arrow, false);
        if (preferences == nullptr || GameModel::GetFormationTutorialBDone(*preferences) ||
            LastLevel(preferences) < GameModel::FormationTutorialLevel) {
            // Switches off the whole object, not just the arrow, when there is nothing to show.
            GetGameObject().SetActive(false);
            return;
        }
        Showing = true;
        SetArrow(arrow, true);
        GameModel::SetFormationTutorialBDone(*preferences);
    });
}

void FormationTutorialArrowB::SetArrowOff() {
    SetArrow(arrow, false);
}

void FormationTutorialArrowC::OnEnable() {
    Showing = false;
    SetArrow(arrow, false);
    // The wait is longer than pointer B's 0.02 s. If both are enabled together, B has stored its
    // flag by the time this checks it, so C can follow in the same visit.
    Invoke(0.33f, [this] {
        if (preferences == nullptr || GameModel::GetFormationTutorialCDone(*preferences) ||
            LastLevel(preferences) < GameModel::FormationTutorialLevel ||
            !GameModel::GetFormationTutorialBDone(*preferences)) {
            return;
        }
        Showing = true;
        SetArrow(arrow, true);
        // Pointer A may be gone by now, so Instance can be null. SetArrowOff also stores A's flag.
        if (FormationTutorialArrow* pointerA = FormationTutorialArrow::Instance()) {
            pointerA->SetArrowOff();
        }
        GameModel::SetFormationTutorialCDone(*preferences);
    });
}

void FormationTutorialArrowD::OnEnable() {
    Showing = false;
    SetArrow(arrow, false);
    Invoke(0.33f, [this] {
        if (preferences == nullptr || GameModel::GetFormationTutorialDDone(*preferences) ||
            LastLevel(preferences) < GameModel::FormationTutorialLevel ||
            !GameModel::GetFormationTutorialCDone(*preferences)) {
            return;
        }
        Showing = true;
        SetArrow(arrow, true);
        GameModel::SetFormationTutorialDDone(*preferences);
    });
}

void LooseHint::Start() {
    Invoke(1.0f, [this] {
        SetArrow(arrow, false);
        // NeedShow is read after one second, so it still counts if set after Start. It is cleared
        // only at the fourth second.
        if (NeedShow) {
            SetArrow(arrow, true);
        }
    });
    Invoke(4.0f, [this] {
        SetArrow(arrow, false);
        NeedShow = false;
    });
}

void LockedArenaPanel::Start() {
    if (UiText* shown = text.Get()) {
        shown->SetText(
            LanguageManager::Format(ScreenText::FORMAT_REACH_STAGE, {std::to_string(neededLevel)}));
    }
    // Reaching the level exactly is enough: with `neededLevel` 5, a last level of 5 hides the
    // panel and 4 keeps it. `neededLevel` must be set before Start, as it is read only here.
    if (LastLevel(preferences) >= neededLevel) {
        GetGameObject().SetActive(false);
    }
}

} // namespace qelmo
