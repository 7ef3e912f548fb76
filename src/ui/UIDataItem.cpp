/*
 * Turns taps into clicks or selection changes and keeps two optional markers in step with the
 * entry's state. A tap comes from the bound button into OnClick, which acts by clickMode; the
 * selected flag changes before the event is raised, so listeners read the new state. Update
 * redraws a changed record before it refreshes the markers.
 */
#include "ui/UIDataItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "ui/UIList.hpp"

namespace qelmo {

void UIDataItem::Awake() {
    UIBase::Awake();
    if (GameObject* marker = selectedObject.Get()) {
        marker->SetActive(false);
    }
    if (GameObject* marker = emptyInfoObject.Get()) {
        marker->SetActive(false);
    }
}

void UIDataItem::Update() {
    if (IsDirty()) {
        UpdateLogic();
    }
    if (Selected() != dirtySelected) {
        if (GameObject* marker = selectedObject.Get()) {
            marker->SetActive(Selected());
        }
        dirtySelected = Selected();
    }
    if (GameObject* marker = emptyInfoObject.Get()) {
        marker->SetActive(IsEmpty());
    }
}

void UIDataItem::OnClick() {
    switch (clickMode) {
    case UIDataItemClickMode::Default:
        Click(true);
        break;
    case UIDataItemClickMode::Selection:
        // A full list refuses new selections but still lets a selected entry go.
        if (list != nullptr && list->limitSelection > 0 &&
            list->SelectedAmount() >= list->limitSelection && !Selected()) {
            // Reached with, say, a limit of 3 and 3 entries selected; a limit of 0 never blocks.
            return;
        }
        SetSelected(!Selected());
        if (Selected()) {
            Select(true);
        } else {
            Deselect(true);
        }
        break;
    case UIDataItemClickMode::Disable:
        break;
    }
}

void UIDataItem::Select(bool invokeEvent) {
    SetSelected(true);
    if (invokeEvent) {
        eventSelect.Invoke(*this);
    }
}

void UIDataItem::Deselect(bool invokeEvent) {
    SetSelected(false);
    if (invokeEvent) {
        eventDeselect.Invoke(*this);
    }
}

void UIDataItem::Click(bool invokeEvent) {
    SetSelected(false);
    if (invokeEvent) {
        eventClick.Invoke(*this);
    }
}

void UIDataItem::BindClick(UiButton& button) {
    // The earlier listener is removed first, so binding again, even to the same button, does not
    // make one tap call OnClick twice.
    if (UiButton* previous = boundButton_.Get()) {
        previous->OnClick().RemoveListener(boundListener_);
    }
    // The listener holds a Ref instead of a raw pointer, because the button may outlive the entry.
    Ref<UIDataItem> self(this);
    boundListener_ = button.OnClick().AddListener([self] {
        if (UIDataItem* item = self.Get()) {
            item->OnClick();
        }
    });
    boundButton_ = Ref<UiButton>(&button);
}

} // namespace qelmo
