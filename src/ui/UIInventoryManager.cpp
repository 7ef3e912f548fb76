/*
 * Builds the inventory screen in code and keeps its list, detail card and action buttons in step
 * with one selected item. Show fills the list from the owned items that pass filterSetting and
 * selects the first card, and a selection goes on to ShowDetail, which writes the card, the text
 * and the state of the buttons. A press on an action button runs Open, which hands the picked
 * record to the target screen before bringing it up. When the level-up, evolve or sell screen
 * hides, Show runs again and reads the records afresh. Create has to come first, as it fills most
 * of the Ref fields the other methods read.
 */
#include "ui/UIInventoryManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "player/OwnedItems.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIEquipmentManager.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemEvolve.hpp"
#include "ui/UIItemLevelUp.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIItemSell.hpp"
#include "ui/UIScreenFrame.hpp"

namespace qelmo {

namespace {

// The listener holds a Ref and looks the screen up at click time, so a click does nothing once Get
// gives null. `open` is a plain function pointer, so only lambdas without captures fit; they
// receive the screen as their argument.
void OnClick(UiButton& button, UIInventoryManager& inventory, void (*open)(UIInventoryManager&)) {
    Ref<UIInventoryManager> self(&inventory);
    button.OnClick().AddListener([self, open] {
        if (UIInventoryManager* shown = self.Get()) {
            open(*shown);
        }
    });
}

} // namespace

UIInventoryManager& UIInventoryManager::Create(GameObject& parent, const UIControls& controls,
                                               UIItemLevelUp& levelUp, UIItemEvolve& evolve,
                                               UIItemSell& sell) {
    const UITheme& theme = controls.Theme();
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "inventory", ScreenText::INVENTORY, controls);
    auto& screen = frame.object->AddComponent<UIInventoryManager>();
    screen.levelUpScreen = Ref<UIItemLevelUp>(&levelUp);
    screen.evolveScreen = Ref<UIItemEvolve>(&evolve);
    screen.sellScreen = Ref<UIItemSell>(&sell);
    GameObject& body = *frame.body;

    // The filters over the list and its detail: side by side on a wide window, the detail
    // under the list on a tall one, where the filters wrap into two lines.
    UiBoxLayout& layout = controls.Column(body, "inventory.layout", RectLayout::Stretch());
    layout.SetCrossAlign(UiBoxLayout::Align::Stretch);
    GameObject& column = layout.GetGameObject();
    UiBoxLayout& filters = controls.Row(column, "inventory.filters", UIControls::Across(0.0f));
    filters.SetWrap(true);
    filters.SetFitContent(true);
    struct Filter {
        const char* name;
        const char* label;
        bool character, equipment;
    };
    const glm::vec2 tab = theme.smallButtonSize + glm::vec2{40.0f, 0.0f};
    Ref<UIInventoryManager> self(&screen);
    // Each listener copies its filter, because the loop runs over a temporary list that is gone
    // when the loop ends. Materials has no flag of its own: it is the case where both flags are
    // false.
    for (const Filter& filter :
         {Filter{"inventory.filter.characters", ScreenText::CHARACTERS, true, false},
          Filter{"inventory.filter.equipment", ScreenText::EQUIPMENT, false, true},
          Filter{"inventory.filter.materials", ScreenText::MATERIALS, false, false}}) {
        controls
            .TextButton(filters.GetGameObject(), filter.name, UIControls::Sized(tab), filter.label,
                        UIControls::ButtonStyle::Secondary)
            .OnClick()
            .AddListener([self, filter] {
                if (UIInventoryManager* shown = self.Get()) {
                    shown->SetFilter(filter.character, filter.equipment);
                }
            });
    }
    UiBoxLayout& content = controls.Row(column, "inventory.content", RectLayout::Stretch());
    content.SetPortraitAxis(UiBoxLayout::Axis::Column);
    content.SetCrossAlign(UiBoxLayout::Align::Stretch);
    content.SetSpacing(2 * theme.padding);
    screen.uiItemList = UIScreenFrame::CardGrid(content.GetGameObject(), "inventory.item",
                                                RectLayout::Stretch(), controls);

    // The detail: the card over its lines and the buttons two by two on a wide window; the
    // card beside its lines on a tall one, where the detail runs across under the list.
    const float infoHeight = 4 * theme.bodySize * 1.4f;
    // Two rows of buttons and the gap between them: buttons 50 high with a spacing of 10 need 110.
    const float actionsHeight = 2 * theme.buttonSize.y + theme.spacing;
    // A button as wide as a card, so the detail is as wide as two and the list keeps its
    // four columns beside it.
    const glm::vec2 actionSize{theme.itemCardSize.x, theme.buttonSize.y};
    // The height leaves out the info lines, since on a tall window they stand beside the card.
    // With a card of 200 by 120, a spacing of 10 and buttons 50 high, the detail is 410 wide and
    // 120 + 10 + 110 = 240 high.
    const RectLayout detailSize =
        UIControls::Sized({2 * actionSize.x + theme.spacing,
                           theme.itemCardSize.y + theme.spacing + actionsHeight});
    UiBoxLayout& detail =
        controls.Column(content.GetGameObject(), "inventory.detail.column", detailSize);
    detail.SetCrossAlign(UiBoxLayout::Align::Stretch);
    // The row stretches it across; its own size comes back each frame, for when it turns.
    detail.GetGameObject().AddComponent<UiPortraitLayout>(detailSize, detailSize);
    UiBoxLayout& summary = controls.Column(detail.GetGameObject(), "inventory.detail.summary",
                                           UIControls::Across(0.0f));
    summary.SetPortraitAxis(UiBoxLayout::Axis::Row);
    summary.SetFitContent(true);
    screen.uiSelectedInfo = UIScreenFrame::Card(summary.GetGameObject(), "inventory.detail",
                                                UIControls::Sized(theme.itemCardSize), controls);
    screen.textSelectedInfo = controls.Label(summary.GetGameObject(), "inventory.detail.info",
                                             UIControls::Across(infoHeight), "", theme.bodySize);
    UiGridLayout& actions = controls.Grid(detail.GetGameObject(), "inventory.actions",
                                          UIControls::Across(actionsHeight), actionSize);
    // Captures by reference, so it may only be called while Create runs; what outlives the call is
    // the listener made by OnClick and the returned Ref.
    const auto action = [&](const char* name, const char* label, UIControls::ButtonStyle style,
                            void (*open)(UIInventoryManager&)) {
        UiButton& button = controls.TextButton(actions.GetGameObject(), name,
                                               UIControls::Sized(actionSize), label, style);
        OnClick(button, screen, open);
        return Ref<UiButton>(&button);
    };
    screen.levelUpButton =
        action("inventory.levelup", ScreenText::LEVEL_UP, UIControls::ButtonStyle::Primary,
               [](UIInventoryManager& s) { s.Open(*s.levelUpScreen.Get()); });
    screen.evolveButton =
        action("inventory.evolve", ScreenText::EVOLVE, UIControls::ButtonStyle::Primary,
               [](UIInventoryManager& s) { s.Open(*s.evolveScreen.Get()); });
    screen.sellButton = action("inventory.sell", ScreenText::SELL, UIControls::ButtonStyle::Danger,
                               [](UIInventoryManager& s) { s.Open(*s.sellScreen.Get()); });
    // Create does not set equipmentScreen, so the click checks for it first. ShowDetail hides the
    // button for as long as there is none.
    screen.equipmentButton =
        action("inventory.equipment", ScreenText::EQUIPMENT, UIControls::ButtonStyle::Secondary,
               [](UIInventoryManager& s) {
                   if (UIEquipmentManager* equipment = s.equipmentScreen.Get()) {
                       s.Open(*equipment);
                   }
               });
    // Back from an upgrade screen: the inventory shows the records as they are now.
    for (UIBase* sub : std::initializer_list<UIBase*>{&levelUp, &evolve, &sell}) {
        sub->eventHide.AddListener([self] {
            // Not while the screens start up hidden: only a real close comes back here.
            UIInventoryManager* shown = self.Get();
            // The visibility check matters as well: Show makes the screen visible, so without it
            // closing a sub-screen would bring up an inventory that had been hidden in the
            // meantime.
            if (shown != nullptr && shown->isStartedUp && shown->IsVisible()) {
                shown->Show();
            }
        });
    }
    frame.BindClose("inventory", screen);
    // Set before the object is activated, so a start-up caused by the activation already finds the
    // flag.
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

// Rebuilds the list from nothing, which lets it serve for opening, for a new filter and for the
// return from another screen. The earlier selection is not kept; the first card is selected again.
void UIInventoryManager::Show() {
    UIBase::Show();
    UIItemList* list = uiItemList.Get();
    if (list == nullptr) {
        return;
    }
    // The handlers are pointers to virtual methods, so an override in a derived class gets the
    // call.
    list->SelectFor(*this, false, &UIInventoryManager::SelectItem,
                    &UIInventoryManager::DeselectItem);
    list->ClearListItems();
    PlayerItemSort::List items = OwnedItems(
        [this](const PlayerItem& item) { return UIItemListFilter::Filter(&item, filterSetting); });
    // Sorted before the cards are made, because the first card in this order is the one selected
    // below.
    PlayerItemSort::SortLevel(items);
    list->SetListItems(items);
    // With nothing to list, the detail must still be redrawn, or it would go on showing the record
    // of the previous filter.
    if (list->UIEntries().empty()) {
        ShowDetail(nullptr);
        return;
    }
    UIItem* first = list->UIEntries().front().second.Get();
    // SetSelected changes the card's amount without raising its select event, so the list's
    // selection is marked dirty and SelectItem is called by hand.
    first->SetSelected(true);
    list->isDirtySelection = true;
    SelectItem(*first);
}

// Takes the records out of the detail card and the list; Show fills both again.
void UIInventoryManager::Hide() {
    UIBase::Hide();
    if (UIItem* detail = uiSelectedInfo.Get()) {
        detail->SetData(nullptr);
    }
    if (UIItemList* list = uiItemList.Get()) {
        list->ClearListItems();
    }
}

// A card that is not a UIItem becomes null in the cast, and ShowDetail then draws the empty state.
void UIInventoryManager::SelectItem(UIDataItem& ui) {
    ShowDetail(dynamic_cast<UIItem*>(&ui));
}

// Undoes the deselection: a card with a stack of 5 that has just dropped to 0 goes back to 5. The
// dirty flag is needed because SetSelected raises no event of its own.
void UIInventoryManager::DeselectItem(UIDataItem& ui) {
    ui.SetSelected(true);
    if (UIItemList* list = uiItemList.Get()) {
        list->isDirtySelection = true;
    }
}

// Changes just the two kind flags and leaves the rest of filterSetting alone. As it ends in Show,
// calling it on a hidden inventory also opens it.
void UIInventoryManager::SetFilter(bool showCharacter, bool showEquipment) {
    filterSetting.showCharacter = showCharacter;
    filterSetting.showEquipment = showEquipment;
    Show();
}

void UIInventoryManager::Update() {
    // ShowDetail stores the current key, so a language change causes one redraw and not one in
    // every frame.
    if (detailLanguage_ != LanguageManager::CurrentLanguageKey()) {
        ShowDetail(detailCard_.Get());
    }
}

// Draws the whole detail for one card. A null card and a card without a record both give the empty
// text, a hidden card object and disabled buttons.
void UIInventoryManager::ShowDetail(UIItem* card) {
    detailCard_ = Ref<UIItem>(card);
    detailLanguage_ = LanguageManager::CurrentLanguageKey();
    // A shared copy of the pointer, so the record stays alive while the detail is drawn from it.
    const auto record = card != nullptr ? card->data : nullptr;
    if (UIItem* detail = uiSelectedInfo.Get()) {
        detail->SetData(record);
        detail->GetGameObject().SetActive(record != nullptr);
    }
    if (UiText* info = textSelectedInfo.Get()) {
        // The order of the numbers is fixed by the placeholders of FORMAT_ITEM_DETAILS: level,
        // highest level, amount, sell price, reward experience. Change both together.
        info->SetText(
            record ? LanguageManager::Format(ScreenText::FORMAT_ITEM_DETAILS,
                                             {LanguageManager::FormatNumber(record->Level()),
                                              LanguageManager::FormatNumber(record->MaxLevel()),
                                              LanguageManager::FormatNumber(record->amount),
                                              LanguageManager::FormatNumber(record->SellPrice()),
                                              LanguageManager::FormatNumber(record->RewardExp())})
                   : LanguageManager::TextOrEnglish(ScreenText::EMPTY_INVENTORY));
    }
    const auto enable = [](const Ref<UiButton>& button, bool on) {
        if (UiButton* found = button.Get()) {
            found->SetInteractable(on);
        }
    };
    enable(levelUpButton, record && record->CanLevelUp());
    enable(evolveButton, record && record->CanEvolve());
    enable(sellButton, record && record->CanSell());
    enable(equipmentButton, record && record->CharacterData() != nullptr);
    // Whether the button can be pressed depends on the record, but whether it is there at all
    // depends on the screen. A screen assigned later makes the button appear at the next
    // ShowDetail.
    if (UiButton* button = equipmentButton.Get()) {
        button->GetGameObject().SetActive(equipmentScreen.Get() != nullptr);
    }
}

void UIInventoryManager::Open(UIBase& screen) {
    UIItemList* list = uiItemList.Get();
    // The conditional yields a temporary list, which the const reference keeps alive to the end of
    // the method.
    const auto& picked =
        list != nullptr ? list->GetSelectedDataList() : std::vector<std::shared_ptr<PlayerItem>>{};
    // Without a selected item there is nothing to hand over, so the target screen stays closed.
    if (picked.empty()) {
        return;
    }
    // The record is handed over before the screen is shown, so it opens with its item in place.
    // The casts pick the matching setter, and a screen that fits none of them would simply open.
    if (auto* upgrade = dynamic_cast<UIItemWithMaterials*>(&screen)) {
        upgrade->SetItem(picked.front());
    }
    if (auto* equipment = dynamic_cast<UIEquipmentManager*>(&screen)) {
        equipment->SetCharacter(picked.front());
    }
    if (auto* sell = dynamic_cast<UIItemSell*>(&screen)) {
        // The sale lists the kind the inventory shows, so the picked item is among them.
        sell->filterSetting = filterSetting;
        sell->SetSelectingItemIds({picked.front()->id});
    }
    // Over the inventory, whatever was built last.
    if (auto* rect = screen.GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAsLastSibling();
    }
    // In a scene with a panel history the screen opens through it, so back returns here.
    if (auto* history = GetGameObject().GetComponentInParent<UIHistoryManager>()) {
        history->Next(&screen);
        return;
    }
    screen.Show();
}

} // namespace qelmo
