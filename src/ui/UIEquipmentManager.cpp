/*
 * Turns a picked equipment card and a tapped slot into an equip or take-off request for one
 * character. Create builds the slots and the list once; after that Setup is the single place that
 * fills them, reading the cached records on each Show and after each successful request. The
 * list's callbacks keep picked_ up to date, and OnClickSlot reads it to decide which request to
 * send. SetCharacter has to run before Show for a new character to appear in the slots, because by
 * itself it redraws just the character's card.
 */
#include "ui/UIEquipmentManager.hpp"

#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "player/OwnedItems.hpp"
#include "shell/ClientActions.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UICharacterPreview.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIScreenFrame.hpp"

#include <algorithm>
#include <vector>

namespace qelmo {

namespace {

/// Every position some equipment of the pack can be worn at, in the pack's order.
std::vector<std::string> EquipPositions() {
    // A vector with a linear search keeps the order of first appearance, which a set would lose:
    // pieces worn at {head, hand} and then {hand, feet} give head, hand, feet.
    std::vector<std::string> positions;
    const GameDatabase* database = BasePlayerData::GameDatabase();
    if (database == nullptr) {
        return positions;
    }
    for (const auto& [id, item] : database->itemsById) {
        // The cast gives null for an item of another kind, which is then skipped.
        const auto* equipment = dynamic_cast<const EquipmentItem*>(item);
        if (equipment == nullptr) {
            continue;
        }
        for (const std::string& position : equipment->equippablePositions) {
            if (!position.empty() &&
                std::find(positions.begin(), positions.end(), position) == positions.end()) {
                positions.push_back(position);
            }
        }
    }
    return positions;
}

} // namespace

// The slots are made here and nowhere else, so the game database has to be loaded first; without
// one the screen has no slots. `actions` is kept as a plain pointer and must outlive the screen.
UIEquipmentManager& UIEquipmentManager::Create(GameObject& parent, const UIControls& controls,
                                               ClientActions& actions) {
    const UITheme& theme = controls.Theme();
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "equipment", ScreenText::EQUIPMENT, controls);
    auto& screen = frame.object->AddComponent<UIEquipmentManager>();
    screen.actions_ = &actions;
    GameObject& body = *frame.body;
    const glm::vec2 card = theme.itemCardSize;
    const float label = theme.smallSize * 1.6f;
    // A slot is its position's label with a card under it: with a card 100 high and smallSize 20,
    // the label takes 32 and the slot 132.
    const glm::vec2 slotSize{card.x, label + card.y};
    // On a wide window the character's card over its figure, which takes the rest of the
    // height, and beside them the slots over the equipment list; on a tall one the card and
    // the figure side by side over the slots, two a row, and the list.
    UiBoxLayout& layout = controls.Row(body, "equipment.layout", RectLayout::Stretch());
    layout.SetPortraitAxis(UiBoxLayout::Axis::Column);
    layout.SetCrossAlign(UiBoxLayout::Align::Stretch);
    layout.SetSpacing(2 * theme.padding);
    UiBoxLayout& figure = controls.Column(layout.GetGameObject(), "equipment.figure",
                                          UIControls::Sized({theme.characterPreviewWidth, 0}));
    figure.SetPortraitAxis(UiBoxLayout::Axis::Row);
    figure.SetCrossAlign(UiBoxLayout::Align::Center);
    figure.SetPadding({0.0f, label, 0.0f, 0.0f});
    figure.GetGameObject().AddComponent<UiPortraitLayout>(
        UIControls::Sized({theme.characterPreviewWidth, 0}), UIControls::Sized({0, slotSize.y}));
    screen.uiCharacterInfo = UIScreenFrame::Card(figure.GetGameObject(), "equipment.character",
                                                 UIControls::Sized(card), controls);
    screen.uiCharacterPreview = &UICharacterPreview::Create(
        figure.GetGameObject(), "equipment.preview", RectLayout::Stretch(), controls);

    UiBoxLayout& side =
        controls.Column(layout.GetGameObject(), "equipment.side", RectLayout::Stretch());
    side.SetCrossAlign(UiBoxLayout::Align::Stretch);
    GameObject& slots =
        controls.Grid(side.GetGameObject(), "equipment.slots", UIControls::Across(0), slotSize)
            .GetGameObject();
    Ref<UIEquipmentManager> self(&screen);
    for (const std::string& position : EquipPositions()) {
        GameObject& cell =
            controls.Group(slots, "equipment.place." + position, UIControls::Sized(slotSize))
                .GetGameObject();
        controls.Label(cell, "equipment.slot." + position + ".label",
                       UIControls::TopLeft({0, 0}, {card.x, label}), position, theme.smallSize);
        GameObject& frameBox =
            controls
                .Panel(cell, "equipment.frame." + position, UIControls::TopLeft({0, label}, card),
                       theme.inputBackground)
                .GetGameObject();
        // The card sits inside its own frame and stretches over it, so the frame is what remains
        // visible when Setup makes an empty slot's card transparent.
        GameObject* made = frameBox.GetWorld().Instantiate(UIItem::Template(theme), &frameBox);
        made->GetComponent<RectTransform>()->SetLayout(RectLayout::Stretch());
        made->SetName("equipment.slot." + position);
        auto* slot = made->GetComponent<UIItem>();
        slot->notShowEquippedStatus = true;
        slot->clickMode = UIDataItemClickMode::Default;
        // The position is captured by value, since the vector that the loop walks is gone long
        // before a tap. The screen is held through a Ref and tested on each tap for the same
        // reason.
        slot->eventClick.AddListener([self, position](UIDataItem&) {
            if (UIEquipmentManager* shown = self.Get()) {
                shown->OnClickSlot(position);
            }
        });
        screen.UIEquipmentSlots[position] = Ref<UIItem>(slot);
    }
    screen.uiEquipmentList = UIScreenFrame::CardGrid(side.GetGameObject(), "equipment.item",
                                                     RectLayout::Stretch(), controls);
    frame.BindClose("equipment", screen);
    // Set before the object is activated, so that whatever activation starts already finds the
    // flag.
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

// A record that is not a character counts as no character. The slots, the figure and the list keep
// what they show until the next Setup.
void UIEquipmentManager::SetCharacter(std::shared_ptr<PlayerItem> character) {
    character_ =
        character && character->CharacterData() != nullptr ? std::move(character) : nullptr;
    if (UIItem* card = uiCharacterInfo.Get()) {
        card->SetData(character_);
    }
}

void UIEquipmentManager::Show() {
    UIBase::Show();
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAsLastSibling();
    }
    Setup();
}

void UIEquipmentManager::Hide() {
    UIBase::Hide();
    // The pick refers to a card of the list that is emptied below, so it is dropped first.
    // character_ stays, so a later Show without SetCharacter opens on the same character.
    picked_ = Ref<UIItem>();
    if (UIItem* card = uiCharacterInfo.Get()) {
        card->SetData(nullptr);
    }
    if (UICharacterPreview* preview = uiCharacterPreview.Get()) {
        preview->Show(nullptr);
    }
    if (UIItemList* list = uiEquipmentList.Get()) {
        list->ClearListItems();
    }
}

void UIEquipmentManager::Setup() {
    // The character's record as cached now (a result replaces records).
    if (character_) {
        // If the cache no longer knows the id, the record already held stays in use.
        if (auto cached = PlayerItem::FindData(character_->id)) {
            character_ = cached;
        }
    }
    if (UIItem* card = uiCharacterInfo.Get()) {
        card->SetData(character_);
        card->ForceUpdate();
    }
    if (UICharacterPreview* preview = uiCharacterPreview.Get()) {
        preview->Show(character_ ? character_->CharacterData() : nullptr);
    }
    // Without a character the map is empty, so each slot below takes the empty branch.
    const auto worn = character_ ? character_->EquippedItems()
                                 : std::map<std::string, std::shared_ptr<PlayerItem>>{};
    for (const auto& [position, slot] : UIEquipmentSlots) {
        UIItem* card = slot.Get();
        if (card == nullptr) {
            continue;
        }
        const auto found = worn.find(position);
        const auto item = found != worn.end() ? found->second : nullptr;
        card->SetData(item);
        // An empty slot's card is made transparent, not inactive, because it has to go on
        // receiving the tap that puts a piece there.
        card->SetGraphicsAlpha(item ? 1.0f : 0.0f);
    }
    picked_ = Ref<UIItem>();
    UIItemList* list = uiEquipmentList.Get();
    if (list == nullptr) {
        return;
    }
    // Selection is arranged before the records go in: SetListItem connects an entry to its list
    // only if the list is selectable at that moment.
    list->SelectFor(*this, false, &UIEquipmentManager::PickItem, &UIEquipmentManager::UnpickItem);
    // The filter tests the kind alone, so a piece being worn is not left out by it.
    PlayerItemSort::List equipment =
        OwnedItems([](const PlayerItem& item) { return item.EquipmentData() != nullptr; });
    PlayerItemSort::SortLevel(equipment);
    list->SetListItems(equipment);
}

// While the list keeps a single selection, moving from one card to another deselects the old one
// without an event, so UnpickItem does not run and the new pick simply overwrites the old.
void UIEquipmentManager::PickItem(UIDataItem& ui) {
    picked_ = Ref<UIItem>(dynamic_cast<UIItem*>(&ui));
}

void UIEquipmentManager::UnpickItem(UIDataItem&) {
    picked_ = Ref<UIItem>();
}

// A picked piece takes precedence over what the slot holds. With piece p1 picked, a tap on "hand"
// sends EquipItem for p1 even if "hand" is occupied; with nothing picked, the same tap takes off
// the piece worn there, and an empty slot does nothing.
void UIEquipmentManager::OnClickSlot(const std::string& equipPosition) {
    if (actions_ == nullptr || !character_) {
        return;
    }
    Ref<UIEquipmentManager> self(this);
    const auto onSuccess = [self] {
        if (UIEquipmentManager* screen = self.Get()) {
            screen->OnSetEquipmentSuccess();
        }
    };
    if (UIItem* card = picked_.Get(); card != nullptr && card->data) {
        // The id is copied before the card is deselected, because deselecting raises events that
        // run other code, UnpickItem among it. The pick is gone before the request is sent, and
        // nothing here restores it if the request fails.
        const std::string equipmentId = card->data->id;
        card->Deselect(true);
        picked_ = Ref<UIItem>();
        actions_->EquipItem(character_->id, equipmentId, equipPosition, onSuccess);
        return;
    }
    // find is used so that an unknown position does not add an empty slot to the map.
    const auto slot = UIEquipmentSlots.find(equipPosition);
    UIItem* worn = slot != UIEquipmentSlots.end() ? slot->second.Get() : nullptr;
    if (worn == nullptr || !worn->data) {
        return;
    }
    actions_->UnEquipItem(worn->data->id, onSuccess);
}

// A result replaces records, so everything is read again from the caches instead of patching the
// one slot that was tapped.
void UIEquipmentManager::OnSetEquipmentSuccess() {
    Setup();
}

} // namespace qelmo
