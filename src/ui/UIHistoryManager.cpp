#include "ui/UIHistoryManager.hpp"

#include "engine/core/GameObject.hpp"
#include "progress/GameModel.hpp"

namespace qelmo {

void UIHistoryManager::Awake() {
    UIBase::Awake();
    UpdateShowingAndHiddingObjects();
    if (UIBase* entry = defaultEntry.Get()) {
        entry->Show();
    }
}

void UIHistoryManager::Next(UIBase* ui) {
    if (ui == nullptr) {
        return;
    }
    if (!ShownUis.empty()) {
        if (UIBase* top = ShownUis.back().Get()) {
            top->Hide();
        }
    } else if (UIBase* entry = defaultEntry.Get()) {
        entry->Hide();
    }
    ShownUis.emplace_back(ui);
    ui->Show();
    UpdateShowingAndHiddingObjects();
}

void UIHistoryManager::Back() {
    if (!ShownUis.empty()) {
        UIBase* top = ShownUis.back().Get();
        // Popped even if the panel no longer exists, so each Back removes one entry. On an empty
        // stack Back just shows the default entry again.
        ShownUis.pop_back();
        if (top != nullptr) {
            top->Hide();
        }
    }
    ShowTopOrDefault();
    UpdateShowingAndHiddingObjects();
}

void UIHistoryManager::ShowTopOrDefault() {
    if (!ShownUis.empty()) {
        if (UIBase* top = ShownUis.back().Get()) {
            top->Show();
        }
    } else if (UIBase* entry = defaultEntry.Get()) {
        // Does nothing when no default entry was set.
        entry->Show();
    }
}

void UIHistoryManager::UpdateShowingAndHiddingObjects() {
    const bool atDefault = ShownUis.empty();
    for (const Ref<GameObject>& object : showingObjectsWhenStayAtDefaultEntry) {
        if (GameObject* shown = object.Get()) {
            shown->SetActive(atDefault);
        }
    }
    for (const Ref<GameObject>& object : hiddingObjectsWhenStayAtDefaultEntry) {
        if (GameObject* hidden = object.Get()) {
            hidden->SetActive(!atDefault);
        }
    }
}

void UIHistoryManager::SetArenaMode(bool isArena) {
    GameModel::SetArenaMode(isArena);
}

} // namespace qelmo
