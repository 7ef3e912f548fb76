/*
 * Draws one owned item as a card and keeps its selected amount and its action buttons. Template
 * describes the standard card; controls it does not create stay unset, and the drawing methods
 * skip them. UpdateData writes the card in full for its record, while Update refreshes only the
 * display value and the markers. Selection is an amount capped by the owned stack, where zero
 * means not selected, so it has to be set after the record. Clear blanks the information and
 * resets both amounts.
 */
#include "ui/UIItem.hpp"

#include "definitions/BaseItem.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerCurrency.hpp"
#include "texts/GameText.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIAttributeRow.hpp"
#include "ui/UIAttributes.hpp"
#include "ui/UIControls.hpp"
#include "ui/UICurrency.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UILevel.hpp"

#include <algorithm>

namespace qelmo {

// The build function keeps the theme by reference, so the theme must live for as long as the
// template is in use.
ObjectTemplate UIItem::Template(const UITheme& theme) {
    return {
        "card", [&theme](GameObject& root) {
            const UIControls controls(theme);
            const glm::vec2 size = theme.itemCardSize;
            const float pad = theme.spacing;
            root.AddComponent<RectTransform>(UIControls::TopLeft({0.0f, 0.0f}, size));
            root.AddComponent<UiImage>(theme.panelRaised);
            auto& card = root.AddComponent<UIItem>();
            card.BindClick(root.AddComponent<UiButton>());
            UiImage& selected =
                controls.Panel(root, "card.selected", RectLayout::Stretch(), theme.panelSelected);
            // The highlight covers the whole card but takes no part in hit testing, as clicks
            // belong to the button on the root.
            selected.SetRaycastTarget(false);
            card.selectedObject = Ref<GameObject>(&selected.GetGameObject());

            // The title comes first, so it is the card's visible text; it has the
            // card's whole width, the icon, value and amount share the row below.
            const float titleHeight = theme.bodySize * 1.3f;
            const float mark = theme.smallSize * 1.2f; // the marker at the title's end
            // The width leaves room for the marker: a card 200 wide with a pad of 10 and a mark of
            // 18 gives a title of 200 - 20 - 18 = 162.
            UiText& title = controls.Label(
                root, "card.title",
                UIControls::TopLeft({pad, pad * 0.75f}, {size.x - 2.0f * pad - mark, titleHeight}),
                "", theme.bodySize);
            title.SetWrap(false);
            card.textTitle = Ref<UiText>(&title);
            const float side = theme.iconSize * 1.4f;
            const float rowTop = pad * 0.75f + titleHeight;
            // One pad before the icon and half a pad after it. With a pad of 10 and an icon 56
            // wide the text starts at 71, and on a card 200 wide it has 119 left up to the right
            // pad.
            const float textLeft = pad * 1.5f + side;
            const float textWidth = size.x - textLeft - pad;
            const RectLayout rowText =
                UIControls::TopLeft({textLeft, rowTop + (side - theme.smallSize * 1.3f) * 0.5f},
                                    {textWidth, theme.smallSize * 1.3f});
            UiText& stats = controls.Label(root, "card.stats", rowText, "", theme.smallSize);
            stats.SetColor(theme.textMuted);
            stats.SetWrap(false);
            card.textDisplayStats = Ref<UiText>(&stats);

            // Uses the same rectangle as the stats text. This one is aligned right, so the two
            // share the line from opposite ends, and neither may wrap.
            UiText& amount = controls.Label(root, "card.amount", rowText, "", theme.smallSize,
                                            UiTextAlignment::Right);
            amount.SetWrap(false);
            card.textSelectedAmount = Ref<UiText>(&amount);

            UiImage& icon = controls.Panel(
                root, "card.icon", UIControls::TopLeft({pad, rowTop}, {side, side}), theme.panel);
            icon.SetRaycastTarget(false);
            card.imageIcon = Ref<UiImage>(&icon);
            card.textKindIcon =
                Ref<UiText>(&controls.Icon(icon.GetGameObject(), "card.kind", RectLayout::Stretch(),
                                           "", theme.textMuted, theme.iconSize));

            // The markers share the title row's end: a character may stand in a team,
            // only equipment is worn, so at most one of them shows.
            const auto marker = [&](const char* name, const char* glyph, const UiColor& color) {
                UiText& text =
                    controls.Icon(root, name,
                                  RectLayout::Fixed({1.0f, 0.0f}, {1.0f, 0.0f}, {-pad, pad * 0.75f},
                                                    {mark, titleHeight}),
                                  glyph, color, theme.smallSize);
                return Ref<GameObject>(&text.GetGameObject());
            };
            // Both team markers have the same glyph and differ by colour alone. They lie on the
            // same spot, so UpdateMarkers must not show them together.
            card.inTeamObject = marker("card.inteam", UIIcon::Helpers, theme.textMuted);
            card.inSelectedTeamObject = marker("card.inselectedteam", UIIcon::Helpers, theme.star);
            card.equippedObject = marker("card.equipped", UIIcon::Defence, theme.textMuted);

            const float levelHeight =
                theme.smallSize * 1.3f + theme.gaugeHeight + theme.spacing * 0.25f;
            // Placed from the bottom edge: on a card 150 high with a pad of 10, a level block of
            // 24 starts at 116 and ends at 140.
            card.uiLevel = Ref<UILevel>(
                &UILevel::Create(root, "card.level",
                                 UIControls::TopLeft({pad, size.y - pad - levelHeight},
                                                     {size.x - 2.0f * pad, levelHeight}),
                                 controls));
        }};
}

// The markers start hidden, and UpdateMarkers turns them on once there is a record to judge by.
void UIItem::Awake() {
    UIDataItem::Awake();
    for (const Ref<GameObject>& marker : {inTeamObject, inSelectedTeamObject, equippedObject}) {
        if (GameObject* object = marker.Get()) {
            object->SetActive(false);
        }
    }
}

// Asking for 8 of a stack of 5 stores 5. Without a record the owned amount is 0, so a positive
// amount set before the data is lost. No event is raised, unlike Select with invokeEvent.
void UIItem::SetSelectedAmount(int amount) {
    selectedAmount_ = std::min(amount, OwnedAmount());
    SetupSelectedAmount();
}

// Not capped by the owned amount, because a requirement may be larger than what the player has.
void UIItem::SetRequiredAmount(int amount) {
    requiredAmount_ = amount;
    SetupSelectedAmount();
}

// Takes the whole stack or nothing. A record whose amount is 0 stays unselected even when true is
// passed, since Selected needs more than zero.
void UIItem::SetSelected(bool isSelected) {
    SetSelectedAmount(isSelected ? OwnedAmount() : 0);
}

// The event comes last, so listeners already read the new amount and the text agrees with it. It
// is raised even if the amount did not change.
void UIItem::Select(int amount, bool invokeEvent) {
    selectedAmount_ = std::min(amount, OwnedAmount());
    SetupSelectedAmount();
    if (invokeEvent) {
        eventSelect.Invoke(*this);
    }
}

void UIItem::SetupSelectedAmount() {
    UiText* text = textSelectedAmount.Get();
    if (text == nullptr) {
        return;
    }
    // Zero and zero leave the text blank, 3 selected with nothing required reads 3, and 0 selected
    // of 8 required reads 0/8.
    if (selectedAmount_ == 0 && requiredAmount_ == 0) {
        text->SetText("");
    } else if (requiredAmount_ == 0) {
        text->SetText(LanguageManager::FormatNumber(selectedAmount_));
    } else {
        text->SetText(LanguageManager::FormatNumber(selectedAmount_) + "/" +
                      LanguageManager::FormatNumber(requiredAmount_));
    }
}

namespace {

void Write(const Ref<UiText>& text, const std::string& value) {
    if (UiText* control = text.Get()) {
        control->SetText(value);
    }
}

// A price widget shows a copy of the player's soft-currency balance holding the price.
std::shared_ptr<PlayerCurrency> SoftCurrencyAmount(int amount) {
    auto price = std::make_shared<PlayerCurrency>();
    if (const auto balance = PlayerCurrency::SoftCurrency()) {
        *price = balance->Clone();
    }
    // Only the copy is changed here, so the player's own balance keeps its amount. Without a
    // balance the price is a newly made record with this amount.
    price->amount = amount;
    return price;
}

// A null definition fails both casts and ends at the empty glyph; a definition that is neither
// character nor equipment gets the reward glyph.
const char* KindGlyph(const BaseItem* definition) {
    if (dynamic_cast<const CharacterItem*>(definition) != nullptr) {
        return UIIcon::Player;
    }
    if (dynamic_cast<const EquipmentItem*>(definition) != nullptr) {
        return UIIcon::Defence;
    }
    return definition != nullptr ? UIIcon::Reward : "";
}

} // namespace

// The value and the markers follow every frame; drawing them here too makes a card complete
// in the frame it gets its record.
void UIItem::UpdateData() {
    SetupInfo(data.get());
    SetupSelectedAmount();
    // Done again for each record, because whether a button can be used depends on the item.
    BindButtons();
    UpdateDisplayStats();
    UpdateMarkers();
}

// Leaves the display value and the markers alone; Update blanks those while the card is empty. The
// amounts are reset so that they don't carry over to the next record.
void UIItem::Clear() {
    SetupInfo(nullptr);
    selectedAmount_ = 0;
    requiredAmount_ = 0;
    SetupSelectedAmount();
}

void UIItem::SetupInfo(const PlayerItem* record) {
    // An empty item stands in for a missing record, so the code below can read prices, stats and
    // level without null checks.
    const PlayerItem empty;
    const PlayerItem& item = record != nullptr ? *record : empty;
    const BaseItem* definition = item.ItemData();
    // The preview definition applies only to a record that has no definition of its own. With no
    // record at all the card stays blank, even if a preview is set.
    if (definition == nullptr && record != nullptr) {
        definition = previewDefinition;
    }
    Write(textTitle, definition != nullptr ? definition->title : "");
    Write(textDescription, definition != nullptr ? definition->description : "");
    if (UiImage* icon = imageIcon.Get()) {
        icon->SetImage(item.Icon());
    }
    Write(textKindIcon, KindGlyph(definition));
    const std::optional<CalculationAttributes> stats = item.Attributes();
    const CalculationAttributes bonus = item.EquipmentBonus();
    Write(textAttributes, stats ? stats->GetDescription(bonus) : "");
    const bool isActor = item.ActorItemData() != nullptr;
    if (UIAttributes* panel = uiAttributes.Get()) {
        if (isActor) {
            panel->Show();
        } else {
            panel->Hide();
        }
        // With 100 from the item and 20 from its equipment the panel gets 120, or 100 when the
        // bonus is excluded. An item without stats gives the bonus alone, or a default block when
        // that is excluded.
        CalculationAttributes block = stats.value_or(CalculationAttributes{});
        if (!excludeEquipmentAttributes) {
            block = stats ? block + bonus : bonus;
        }
        panel->data = std::make_shared<const CalculationAttributes>(block);
    }
    if (UILevel* level = uiLevel.Get()) {
        // The level display belongs to items with actor data; for others its object is switched
        // off, though it is still given the item.
        level->GetGameObject().SetActive(isActor);
        level->SetLevel(item);
    }
    if (UICurrency* price = uiEvolvePrice.Get()) {
        price->data = SoftCurrencyAmount(item.EvolvePrice());
    }
    if (UICurrency* price = uiSellPrice.Get()) {
        price->data = SoftCurrencyAmount(item.SellPrice());
    }
    Write(textRewardExp, useFormatForInfo ? LanguageManager::FormatInfo(GameText::TITLE_REWARD_EXP,
                                                                        item.RewardExp())
                                          : LanguageManager::FormatNumber(item.RewardExp()));
}

// Each button is bound once (its earlier binding taken off first) and usable only for an
// item its screen can take.
void UIItem::BindButtons() {
    Ref<UIItem> self(this);
    const bool hasItem = !IsEmpty();
    // The listener id is taken by reference, so the next call can remove exactly the binding made
    // here. Without the removal one click would run the handler once for every time the card was
    // updated.
    const auto bind = [&](const Ref<UiButton>& ref, std::uint64_t& listener,
                          void (UIItem::*handler)(), bool usable) {
        UiButton* button = ref.Get();
        if (button == nullptr) {
            return;
        }
        button->OnClick().RemoveListener(listener);
        listener = button->OnClick().AddListener([self, handler] {
            if (UIItem* card = self.Get()) {
                (card->*handler)();
            }
        });
        button->SetInteractable(hasItem && usable);
    };
    // The arguments are worked out before bind runs, so hasItem has to be tested here as well:
    // data may be null, and the check inside bind would come too late.
    bind(buttonLevelUp, levelUpListener_, &UIItem::OnClickLevelUp, hasItem && data->CanLevelUp());
    bind(buttonEvolve, evolveListener_, &UIItem::OnClickEvolve, hasItem && data->CanEvolve());
    bind(buttonSell, sellListener_, &UIItem::OnClickSell, hasItem && data->CanSell());
}

// Reads the record at the time of the click, not of the binding, and checks it because the card
// may have lost it since. The other two handlers work the same way.
void UIItem::OnClickLevelUp() {
    if (data) {
        eventSelectLevelUpItem.Invoke(data);
    }
}

void UIItem::OnClickEvolve() {
    if (data) {
        eventSelectEvolveItem.Invoke(data);
    }
}

void UIItem::OnClickSell() {
    if (data) {
        eventSelectSellItem.Invoke(data);
    }
}

void UIItem::Update() {
    UIDataItem::Update();
    UpdateDisplayStats();
    UpdateMarkers();
}

void UIItem::UpdateDisplayStats() {
    UiText* text = textDisplayStats.Get();
    if (text == nullptr) {
        return;
    }
    // Empty covers a record with a blank dataId too, not just a null pointer.
    if (IsEmpty()) {
        text->SetText("");
        return;
    }
    const PlayerItem& item = *data;
    const auto index = static_cast<std::int32_t>(displayStats);
    std::string shown;
    switch (displayStats) {
    case DisplayStats::Level:
        // A preview level is used only if the record has no definition and the level is above
        // zero: with previewLevel 7 such a card shows 7, otherwise the record's own level.
        shown = LanguageManager::FormatInfo(
            GameText::TITLE_LEVEL,
            item.ItemData() == nullptr && previewLevel > 0 ? previewLevel : item.Level());
        break;
    case DisplayStats::SellPrice:
        shown = LanguageManager::FormatNumber(item.SellPrice());
        break;
    case DisplayStats::RewardExp:
        shown = LanguageManager::FormatNumber(item.RewardExp());
        break;
    case DisplayStats::SelectedAmount:
        shown = LanguageManager::FormatNumber(selectedAmount_);
        break;
    case DisplayStats::Hidden:
        break;
    default:
        // The range check guards the table lookup. AttributeHp is 4, so a value of 6 reads row 2;
        // a value outside the range, or an item without stats, leaves the text blank.
        if (const auto stats = item.Attributes();
            stats && index >= static_cast<std::int32_t>(DisplayStats::AttributeHp) &&
            index <= static_cast<std::int32_t>(DisplayStats::AttributeBlockDamageRate)) {
            const UIAttributeRow& row =
                kAttributeRows[index - static_cast<std::int32_t>(DisplayStats::AttributeHp)];
            // On a card the rates read as plain numbers, unlike the stat panel.
            shown = LanguageManager::FormatInfo(row.titleKey, (*stats).*row.field, false);
        }
        break;
    }
    // This runs every frame, so the text is set only when it differs.
    if (text->Text() != shown) {
        text->SetText(std::move(shown));
    }
}

void UIItem::UpdateMarkers() {
    const bool empty = IsEmpty();
    bool inTeam = false;
    bool inSelectedTeam = false;
    // notShowInTeamStatus leaves both flags false, which hides the two team markers together.
    if (!empty && !notShowInTeamStatus) {
        inTeam = !data->InTeamFormations().empty();
        inSelectedTeam =
            !selectedFormationName.empty() && data->IsInTeamFormation(selectedFormationName);
    }
    if (GameObject* marker = inSelectedTeamObject.Get()) {
        marker->SetActive(inSelectedTeam);
    }
    if (GameObject* marker = inTeamObject.Get()) {
        // The marker for the chosen formation wins: an item in that team shows it alone, while an
        // item in some other team shows the plain one.
        marker->SetActive(inTeam && !inSelectedTeam);
    }
    if (GameObject* marker = equippedObject.Get()) {
        // The empty test must stay first, as it keeps a null record from being read.
        marker->SetActive(!empty && !notShowEquippedStatus && data->EquippedByItem() != nullptr);
    }
}

} // namespace qelmo
