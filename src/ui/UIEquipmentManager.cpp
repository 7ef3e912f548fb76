#include "ui/UIEquipmentManager.hpp"

#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiImage.hpp"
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
    std::vector<std::string> positions;
    const GameDatabase* database = BasePlayerData::GameDatabase();
    if (database == nullptr) {
        return positions;
    }
    for (const auto& [id, item] : database->itemsById) {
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
    // The left column: the character's card over its figure, which takes the rest of the
    // height; the slots and the equipment list fill the width beside it.
    const float column = theme.characterPreviewWidth;
    screen.uiCharacterInfo =
        UIScreenFrame::Card(body, "equipment.character",
                            UIControls::TopLeft({(column - card.x) / 2, label}, card), controls);
    const float previewTop = label + card.y + theme.spacing;
    RectLayout preview = RectLayout::Fixed({0, 0}, {0, 0}, {0, previewTop}, {column, -previewTop});
    preview.anchorMax.y = 1;
    screen.uiCharacterPreview =
        &UICharacterPreview::Create(body, "equipment.preview", preview, controls);
    const float left = column + 2 * theme.padding;
    float x = left;
    Ref<UIEquipmentManager> self(&screen);
    for (const std::string& position : EquipPositions()) {
        controls.Label(body, "equipment.slot." + position + ".label",
                       UIControls::TopLeft({x, 0}, {card.x, label}), position, theme.smallSize);
        GameObject& frameBox =
            controls
                .Panel(body, "equipment.frame." + position, UIControls::TopLeft({x, label}, card),
                       theme.inputBackground)
                .GetGameObject();
        GameObject* made = frameBox.GetWorld().Instantiate(UIItem::Template(theme), &frameBox);
        made->GetComponent<RectTransform>()->SetLayout(RectLayout::Stretch());
        made->SetName("equipment.slot." + position);
        auto* slot = made->GetComponent<UIItem>();
        slot->notShowEquippedStatus = true;
        slot->clickMode = UIDataItemClickMode::Default;
        slot->eventClick.AddListener([self, position](UIDataItem&) {
            if (UIEquipmentManager* shown = self.Get()) {
                shown->OnClickSlot(position);
            }
        });
        screen.UIEquipmentSlots[position] = Ref<UIItem>(slot);
        x += card.x + theme.spacing;
    }
    const float listTop = label + card.y + 2 * theme.spacing;
    RectLayout list = RectLayout::Stretch();
    list.pivot = {0, 0};
    list.anchoredPosition = {left, listTop};
    list.sizeDelta = {-left, -listTop};
    screen.uiEquipmentList = UIScreenFrame::CardGrid(body, "equipment.item", list, 4, controls);
    frame.BindClose("equipment", screen);
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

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
        card->SetGraphicsAlpha(item ? 1.0f : 0.0f);
    }
    picked_ = Ref<UIItem>();
    UIItemList* list = uiEquipmentList.Get();
    if (list == nullptr) {
        return;
    }
    list->SelectFor(*this, false, &UIEquipmentManager::PickItem, &UIEquipmentManager::UnpickItem);
    PlayerItemSort::List equipment =
        OwnedItems([](const PlayerItem& item) { return item.EquipmentData() != nullptr; });
    PlayerItemSort::SortLevel(equipment);
    list->SetListItems(equipment);
}

void UIEquipmentManager::PickItem(UIDataItem& ui) {
    picked_ = Ref<UIItem>(dynamic_cast<UIItem*>(&ui));
}

void UIEquipmentManager::UnpickItem(UIDataItem&) {
    picked_ = Ref<UIItem>();
}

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
        const std::string equipmentId = card->data->id;
        card->Deselect(true);
        picked_ = Ref<UIItem>();
        actions_->EquipItem(character_->id, equipmentId, equipPosition, onSuccess);
        return;
    }
    const auto slot = UIEquipmentSlots.find(equipPosition);
    UIItem* worn = slot != UIEquipmentSlots.end() ? slot->second.Get() : nullptr;
    if (worn == nullptr || !worn->data) {
        return;
    }
    actions_->UnEquipItem(worn->data->id, onSuccess);
}

void UIEquipmentManager::OnSetEquipmentSuccess() {
    Setup();
}

} // namespace qelmo
