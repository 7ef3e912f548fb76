/*
 * Drives one upgrade of the held item: SetupEvolve decides whether the button may be pressed,
 * draws the evolved form, lays out a requirement card per material and may pick stacks itself.
 * Picking or dropping a stack recounts the matching requirement card. A press sends the item id
 * and the picked amounts through the client actions, and a successful reply refreshes the cards
 * and runs SetupEvolve again. Show runs the base first, because the setup reads the list that the
 * base fills.
 */
#include "ui/UIItemEvolve.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "player/EvolvePreview.hpp"
#include "player/PlayerCurrency.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIScreenFrame.hpp"

namespace qelmo {

UIItemEvolve& UIItemEvolve::Create(GameObject& parent, const UIControls& controls,
                                   ClientActions& actions) {
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "evolve", ScreenText::EVOLVE, controls);
    auto& screen = frame.object->AddComponent<UIItemEvolve>();
    screen.actions_ = &actions;
    UiButton& button = screen.BuildLayout(frame, "evolve", ScreenText::EVOLVE, controls);
    screen.evolveButton = Ref<UiButton>(&button);
    screen.autoSelectMaterials = true;
    Ref<UIItemEvolve> self(&screen);
    button.OnClick().AddListener([self] {
        if (UIItemEvolve* shown = self.Get()) {
            shown->OnClickEvolve();
        }
    });
    frame.BindClose("evolve", screen);
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

void UIItemEvolve::Show() {
    UIItemWithMaterials::Show();
    // The base Show copies the limitSelection field into the list, so the 0, meaning no limit, has
    // to be written after it.
    if (UIItemList* available = uiAvailableItemList.Get()) {
        available->limitSelection = 0;
    }
    SetupEvolve();
}

PlayerItemSort::List UIItemEvolve::GetAvailableItemList() {
    return Item() ? EvolvePreview::AvailableMaterials(*Item()) : PlayerItemSort::List{};
}

void UIItemEvolve::SetupEvolve() {
    if (!Item()) {
        return;
    }
    const PlayerItem& item = *Item();
    // Short of gold the press would only fail: say so before it.
    const bool goldShort =
        item.CanEvolve() && !PlayerCurrency::HaveEnoughSoftCurrency(item.EvolvePrice());
    if (UiButton* button = evolveButton.Get()) {
        button->SetInteractable(item.CanEvolve() && !goldShort);
    }
    if (UiText* text = textPreview.Get()) {
        text->SetText(!item.CanEvolve()
                          ? LanguageManager::TextOrEnglish(ScreenText::EVOLVE_NEEDS_MAXIMUM_LEVEL)
                      : goldShort ? LanguageManager::Format(
                                        ScreenText::FORMAT_EVOLVE_NEEDS_GOLD,
                                        {LanguageManager::FormatNumber(item.EvolvePrice())})
                                  : "");
    }
    if (item.EvolveItem() == nullptr) {
        if (UiText* text = textPreview.Get()) {
            text->SetText(LanguageManager::TextOrEnglish(ScreenText::DOES_NOT_EVOLVE));
        }
        return;
    }
    ShowAfter(std::make_shared<PlayerItem>(item.CreateEvolveItem()));
    // UpdateSelectMaterialAmount reads the needs from this map, so it is filled before the
    // automatic picking below.
    evolveMaterials = item.EvolveMaterials();
    UIItemList* selected = uiSelectedItemList.Get();
    UIItemList* available = uiAvailableItemList.Get();
    if (selected != nullptr) {
        for (const auto& [dataId, required] : evolveMaterials) {
            // A requirement card: the material itself, holding as many units as could be
            // picked, so the card can show any pick against the need.
            auto placeholder = std::make_shared<PlayerItem>();
            // Using the definition id as the record id gives stacks of the same material one
            // shared card, which SelectItem finds by a record's dataId.
            placeholder->id = dataId;
            placeholder->dataId = dataId;
            placeholder->amount = 1;
            if (available != nullptr) {
                int owned = 0;
                for (const auto& [id, card] : available->UIEntries()) {
                    if (card && card->data && card->data->dataId == dataId) {
                        owned += card->data->amount;
                    }
                }
                // Owned stacks of 3 and 4 against a need of 5 give 7; owning none against the same
                // need gives 5, and the 1 keeps the amount above zero.
                placeholder->amount = std::max({1, owned, required});
            }
            UIItem* card = selected->SetListItem(placeholder);
            if (card != nullptr) {
                card->ForceUpdate();
                card->SetRequiredAmount(required);
                card->SetSelectedAmount(0);
            }
        }
    }
    if (autoSelectMaterials && available != nullptr) {
        PlayerItemSort::List listed;
        for (const auto& [id, card] : available->UIEntries()) {
            if (card && card->data) {
                listed.push_back(card->data);
            }
        }
        for (const auto& record : EvolvePreview::AutoSelect(item, listed)) {
            // A card that is already picked is left alone, so running the setup again does not
            // pick it twice.
            if (UIItem* card = available->Find(record->id); card != nullptr && !card->Selected()) {
                card->Select(record->amount, true);
            }
        }
    }
    ShowPrice(item.EvolvePrice());
}

// Replaces the base handling, which would add the picked stack as a card of its own; here the
// picked list holds requirement cards, so only their counts change. A stack of a material without
// a requirement card changes no count.
void UIItemEvolve::SelectItem(UIDataItem& ui) {
    const auto record = RecordOf(ui);
    UIItemList* selected = uiSelectedItemList.Get();
    if (record && selected != nullptr && selected->Find(record->dataId) != nullptr) {
        UpdateSelectMaterialAmount(*record);
    }
}

void UIItemEvolve::DeselectItem(UIDataItem& ui) {
    if (const auto record = RecordOf(ui)) {
        UpdateSelectMaterialAmount(*record);
    }
}

// Recounts from the available list instead of adding or subtracting, so picks and drops share this
// path: stacks of 3 and 4 picked give 7, and dropping the 3 gives 4.
void UIItemEvolve::UpdateSelectMaterialAmount(const PlayerItem& item) {
    UIItemList* selected = uiSelectedItemList.Get();
    UIItemList* available = uiAvailableItemList.Get();
    UIItem* requirement = selected != nullptr ? selected->Find(item.dataId) : nullptr;
    if (requirement == nullptr || available == nullptr) {
        return;
    }
    int picked = 0;
    for (UIItem* card : available->GetSelectedUIList(item.dataId)) {
        picked += card->SelectedAmount();
    }
    requirement->SetRequiredAmount(evolveMaterials[item.dataId]);
    requirement->SetSelectedAmount(picked);
}

void UIItemEvolve::OnClickEvolve() {
    GameInstance* game = GameInstance::Singleton();
    if (!Item() || game == nullptr || actions_ == nullptr) {
        return;
    }
    // The balance is tested again here because it may have changed since SetupEvolve last set the
    // button.
    if (!PlayerCurrency::HaveEnoughSoftCurrency(Item()->EvolvePrice())) {
        game->WarnNotEnoughSoftCurrency();
        return;
    }
    // The reply may come after the screen is gone, so both callbacks check the Ref before touching
    // it. A failure only raises the event here and leaves the picks as they are.
    Ref<UIItemEvolve> self(this);
    actions_->EvolveItem(Item()->id, GetSelectedItemIdAmountPair(),
                         [self](const ItemChanges& changes) {
                             if (UIItemEvolve* screen = self.Get()) {
                                 screen->OnEvolveSuccess(changes);
                             }
                         },
                         {.now = [self] {
                             if (UIItemEvolve* screen = self.Get()) {
                                 screen->eventEvolveFail.Invoke();
                             }
                         }});
}

// Listeners hear of the success before the cards change. ShowChanges must precede SetupEvolve,
// since it can replace the held item with the fresh cached record that the setup then reads.
void UIItemEvolve::OnEvolveSuccess(const ItemChanges& changes) {
    eventEvolveSuccess.Invoke();
    ShowChanges(changes);
    SetupEvolve();
}

} // namespace qelmo
