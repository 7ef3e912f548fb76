/*
 * Keeps a skill list in step with one item card: it draws once at start and again whenever the
 * card raises its update event, until the listener is removed on destruction.
 */
#include "ui/UIItemSkillList.hpp"

#include "definitions/CharacterItem.hpp"
#include "engine/core/GameObject.hpp"
#include "player/PlayerItem.hpp"
#include "ui/UIItem.hpp"
#include "ui/UISkillList.hpp"

namespace qelmo {

void UIItemSkillList::Start() {
    if (UIItem* card = uiItem.Get()) {
        listener_ = card->eventUpdate.AddListener([this](UIDataItem&) { Refresh(); });
    }
    Refresh();
}

void UIItemSkillList::OnDestroy() {
    if (UIItem* card = uiItem.Get()) {
        card->eventUpdate.RemoveListener(listener_);
    }
}

void UIItemSkillList::Refresh() {
    UISkillList* list = uiSkillList.Get();
    if (!list) {
        return;
    }
    const UIItem* card = uiItem.Get();
    const PlayerItem* item = card ? card->data.get() : nullptr;
    // No card, no item and an item of another kind all end as null here, so one check hides the
    // list.
    const auto* character = item ? dynamic_cast<const CharacterItem*>(item->ItemData()) : nullptr;
    if (!character) {
        list->Hide();
        return;
    }
    list->SetListItems(character->skills);
    list->Show();
}

} // namespace qelmo
