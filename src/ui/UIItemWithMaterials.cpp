#include "ui/UIItemWithMaterials.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/ClientActions.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UICurrency.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIScreenFrame.hpp"
#include "ui/UIStatComparison.hpp"

namespace qelmo {

void UIItemWithMaterials::SetItem(std::shared_ptr<PlayerItem> item) {
    item_ = std::move(item);
    if (UIItem* before = uiBeforeInfo.Get()) {
        before->SetData(item_);
    }
    ShowAfter(item_);
}

void UIItemWithMaterials::ShowAfter(std::shared_ptr<PlayerItem> after) {
    if (UIStatComparison* stats = uiStats.Get()) {
        stats->Show(item_.get(), after.get());
    }
    if (UIItem* card = uiAfterInfo.Get()) {
        card->SetData(std::move(after));
    }
}

void UIItemWithMaterials::Show() {
    UIItemSelection::Show();
    SetItem(item_);
    ShowPrice(0);
}

void UIItemWithMaterials::Hide() {
    UIItemSelection::Hide();
    if (UIItem* before = uiBeforeInfo.Get()) {
        before->SetData(nullptr);
    }
    if (UIItem* after = uiAfterInfo.Get()) {
        after->SetData(nullptr);
    }
    if (UIStatComparison* stats = uiStats.Get()) {
        stats->Show(nullptr, nullptr);
    }
    ShowPrice(0);
}

void UIItemWithMaterials::ShowChanges(const ItemChanges& changes) {
    UIItemSelection::ShowChanges(changes);
    if (!item_) {
        return;
    }
    for (const std::string& id : changes.changedIds) {
        if (id == item_->id) {
            if (auto cached = PlayerItem::FindData(id)) {
                SetItem(cached);
            }
        }
    }
}

void UIItemWithMaterials::ShowPrice(std::int64_t amount) {
    if (UICurrency* price = uiCurrency.Get()) {
        price->SetData(SoftCurrencyPrice(amount));
    }
}

UiButton& UIItemWithMaterials::BuildLayout(const UIScreenFrame& frame, const std::string& name,
                                           const char* actionKey, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    GameObject& body = *frame.body;
    const glm::vec2 card = theme.itemCardSize;
    const float side = 2 * card.x + theme.spacing; // the right-hand column
    const float left = 3 * card.x + 2 * theme.spacing;
    const float label = theme.smallSize * 1.6f;

    controls.TextLabel(body, name + ".materials.label", UIControls::TopLeft({0, 0}, {left, label}),
                       ScreenText::MATERIALS, theme.smallSize);
    // The materials fill the left column down to the picked ones, one row of cards at its
    // foot (more scroll), so the right column keeps its room for the stats.
    const float pickedRow = label + card.y;
    RectLayout materials = RectLayout::Stretch();
    materials.anchorMax.x = 0.0f;
    materials.pivot = {0.0f, 0.5f};
    materials.sizeDelta = {left, -(label + pickedRow + theme.spacing)};
    materials.anchoredPosition.y = (label - pickedRow - theme.spacing) / 2;
    uiAvailableItemList = UIScreenFrame::CardGrid(body, name + ".material", materials, 3, controls);
    controls.TextLabel(body, name + ".selected.label",
                       RectLayout::Fixed({0, 1}, {0, 1}, {0, -card.y}, {left, label}),
                       ScreenText::PICKED, theme.smallSize);
    uiSelectedItemList = UIScreenFrame::CardGrid(
        body, name + ".picked", RectLayout::Fixed({0, 1}, {0, 1}, {0, 0}, {left, card.y}), 3,
        controls);

    const float x = left + 2 * theme.padding;
    controls.TextLabel(body, name + ".before.label", UIControls::TopLeft({x, 0}, {card.x, label}),
                       ScreenText::NOW, theme.smallSize);
    controls.TextLabel(body, name + ".after.label",
                       UIControls::TopLeft({x + card.x + theme.spacing, 0}, {card.x, label}),
                       ScreenText::AFTER, theme.smallSize);
    uiBeforeInfo = UIScreenFrame::Card(body, name + ".before",
                                       UIControls::TopLeft({x, label}, card), controls);
    uiAfterInfo = UIScreenFrame::Card(
        body, name + ".after", UIControls::TopLeft({x + card.x + theme.spacing, label}, card),
        controls);
    float y = label + card.y + theme.spacing;
    uiStats = &UIStatComparison::Create(
        body, name + ".stats", UIControls::TopLeft({x, y}, {side, UIStatComparison::Height(theme)}),
        controls);
    y += UIStatComparison::Height(theme) + theme.spacing;
    textPreview = controls.Label(body, name + ".preview",
                                 UIControls::TopLeft({x, y}, {side, theme.bodySize * 1.5f}), "",
                                 theme.bodySize);
    y += theme.bodySize * 1.5f + theme.spacing;
    uiCurrency = UICurrency::Create(body, name + ".price",
                                    UIControls::TopLeft({x, y}, {card.x, theme.smallButtonSize.y}),
                                    controls, UIIcon::Gold, theme.gold);
    UiButton& button = controls.TextButton(
        body, name + ".action",
        UIControls::TopLeft(
            {x + card.x + theme.spacing, y - (theme.buttonSize.y - theme.smallButtonSize.y) / 2},
            {card.x, theme.buttonSize.y}),
        actionKey);
    return button;
}

} // namespace qelmo
