/*
 * Shows one formation as a fixed row of cards, one for each framed container that Create makes.
 * SetFormationData makes the cards on its first call and on each call refills them from the
 * player's formation records, so it has to be called again after formationName or those records
 * change. A tap on a card goes out through onClickSlot with the slot's position.
 */
#include "ui/UIFormation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIItem.hpp"

namespace qelmo {

UIFormation& UIFormation::Create(GameObject& parent, const std::string& name,
                                 const RectLayout& layout, int slots, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    // The slots side by side, in as many rows as a narrow window needs.
    GameObject& object = controls.Grid(parent, name, layout, theme.itemCardSize).GetGameObject();
    auto& formation = object.AddComponent<UIFormation>();
    formation.slotNamePrefix = name + ".slot";
    for (int position = 0; position < slots; ++position) {
        UiImage& frame =
            controls.Panel(object, name + ".frame." + std::to_string(position),
                           UIControls::Sized(theme.itemCardSize), theme.inputBackground);
        // The frame is a backdrop and leaves pointer hits to the card placed in it.
        frame.SetRaycastTarget(false);
        formation.uiContainers.emplace_back(&frame.GetGameObject());
    }
    return formation;
}

void UIFormation::SetFormationData(const ObjectTemplate& slotTemplate) {
    slotTemplate_ = slotTemplate;
    // Cards and their listeners are made once; a second pass would stack new cards on the old
    // ones.
    if (UIFormationSlots.empty()) {
        for (std::size_t position = 0; position < uiContainers.size(); ++position) {
            GameObject* container = uiContainers[position].Get();
            GameObject* made =
                container != nullptr ? GetWorld().Instantiate(slotTemplate_, container) : nullptr;
            UIItem* card = made != nullptr ? made->GetComponent<UIItem>() : nullptr;
            if (card == nullptr) {
                continue;
            }
            made->GetComponent<RectTransform>()->SetLayout(RectLayout::Stretch());
            made->SetName(slotNamePrefix + "." + std::to_string(position));
            card->notShowInTeamStatus = true;
            card->clickMode = UIDataItemClickMode::Default;
            Ref<UIFormation> self(this);
            const int index = static_cast<int>(position);
            // onClickSlot is looked up at the moment of the tap, so the owner may set or replace
            // it after the cards exist.
            card->eventClick.AddListener([self, index](UIDataItem&) {
                UIFormation* formation = self.Get();
                if (formation != nullptr && formation->onClickSlot) {
                    formation->onClickSlot(index);
                }
            });
            UIFormationSlots.emplace_back(card);
        }
    }
    for (std::size_t position = 0; position < UIFormationSlots.size(); ++position) {
        UIItem* card = UIFormationSlots[position].Get();
        if (card == nullptr) {
            continue;
        }
        const auto slot =
            PlayerFormation::TryGetData(formationName, static_cast<std::int32_t>(position));
        // A slot naming an item that is not cached gets null, the same as an unfilled one, and is
        // drawn empty.
        std::shared_ptr<PlayerItem> item =
            slot && !slot->itemId.empty() ? PlayerItem::FindData(slot->itemId) : nullptr;
        card->SetData(item);
        card->SetGraphicsAlpha(item ? 1.0f : 0.0f);
    }
}

// Counts what the cards show, not the formation records: it is 0 before SetFormationData, and a
// character missing from the cache is not counted.
int UIFormation::GetCharCountB() const {
    int count = 0;
    for (const Ref<UIItem>& slot : UIFormationSlots) {
        if (const UIItem* card = slot.Get(); card != nullptr && card->data) {
            ++count;
        }
    }
    return count;
}

} // namespace qelmo
