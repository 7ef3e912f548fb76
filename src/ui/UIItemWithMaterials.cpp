/*
 * Adds the item being upgraded to the selection screen: a before card, an after card, a stat
 * comparison between them and a price. Derived screens call BuildLayout while being made, connect
 * the button it returns, and later push their previews through ShowAfter and ShowPrice. SetItem
 * has to come before Show, since their lists of materials depend on the held item. Hide empties
 * the displays but keeps the item, so the next Show can draw it again.
 */
#include "ui/UIItemWithMaterials.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiScrollView.hpp"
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
    // Until a derived screen works out a preview, the item stands on both sides. item_ is stored
    // first because ShowAfter compares against it.
    ShowAfter(item_);
}

void UIItemWithMaterials::ShowAfter(std::shared_ptr<PlayerItem> after) {
    if (UIStatComparison* stats = uiStats.Get()) {
        // The comparison reads after before it is moved into the card; swapped, it could see an
        // emptied pointer.
        stats->Show(item_.get(), after.get());
    }
    if (UIItem* card = uiAfterInfo.Get()) {
        card->SetData(std::move(after));
    }
}

void UIItemWithMaterials::Show() {
    UIItemSelection::Show();
    // Draws the kept item again, as Hide has cleared both cards.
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
        // The held item is swapped for its fresh cached record, so a setup that follows works from
        // the new state. An item reported only as deleted is kept.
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
    const glm::vec2 card = theme.itemCardSize;
    const float side = 2 * card.x + theme.spacing; // the item's column
    const float left = 3 * card.x + 2 * theme.spacing;
    const float label = theme.smallSize * 1.6f;
    const float preview = theme.bodySize * 1.5f;
    // This sum must match the steps of y further down, or the button would end above or below the
    // foot of the item's box.
    const float itemHeight = label + card.y + theme.spacing + UIStatComparison::Height(theme) +
                             theme.spacing + preview + theme.spacing + theme.buttonSize.y;
    // Two rows of materials over a row of picked ones, when the materials scroll with the
    // rest of the screen.
    const float pickHeight = label + 2 * card.y + theme.spacing + label + card.y;

    // Side by side on a wide window: the materials on the left, the item on the right. On a
    // tall one the item comes first, so its button shows at once, and the materials follow
    // under it; the two scroll together.
    RectTransform& viewport =
        controls.Group(*frame.body, name + ".viewport", RectLayout::Stretch());
    RectTransform& content =
        controls.Group(viewport.GetGameObject(), name + ".content", RectLayout::Stretch());
    // On a tall window the content is as high as the item, the gap and the materials together,
    // which gives the scroll view its length.
    content.GetGameObject().AddComponent<UiPortraitLayout>(
        RectLayout::Stretch(), UIControls::Across(itemHeight + 2 * theme.padding + pickHeight));
    auto& scroll = viewport.GetGameObject().AddComponent<UiScrollView>(&content);
    scroll.SetHorizontal(false);

    GameObject& pick =
        controls.Group(content.GetGameObject(), name + ".pick", RectLayout::Stretch())
            .GetGameObject();
    // Left column at full height on a wide window; on a tall one a full-width block that starts
    // where the item and the gap end.
    pick.AddComponent<UiPortraitLayout>(
        RectLayout{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {left, 0.0f}},
        RectLayout{{0.0f, 0.0f},
                   {1.0f, 0.0f},
                   {0.0f, 0.0f},
                   {0.0f, itemHeight + 2 * theme.padding},
                   {0.0f, pickHeight}});
    controls.TextLabel(pick, name + ".materials.label", UIControls::Across(label),
                       ScreenText::MATERIALS, theme.smallSize);
    // The materials fill the column down to the picked ones, one row of cards at its foot
    // (more scroll), so the item's column keeps its room for the stats.
    const float pickedRow = label + card.y;
    RectLayout materials = RectLayout::Stretch();
    // The area loses the space of the top label, the picked row and a gap, and its centre moves by
    // half the difference between top and bottom. With a column of 600, a label of 20, a card of
    // 100 and a spacing of 10 the height is 450 and the centre moves up 55, from 300 to 245: the
    // grid runs from 20 to 470 and the picked label starts at 480.
    materials.sizeDelta.y = -(label + pickedRow + theme.spacing);
    materials.anchoredPosition.y = (label - pickedRow - theme.spacing) / 2;
    uiAvailableItemList = UIScreenFrame::CardGrid(pick, name + ".material", materials, controls);
    // Spans the column's width with its lower edge the given distance over the foot; y grows
    // downwards, hence the minus.
    const auto atFoot = [](float above, float height) {
        return RectLayout{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -above}, {0.0f, height}};
    };
    controls.TextLabel(pick, name + ".selected.label", atFoot(card.y, label), ScreenText::PICKED,
                       theme.smallSize);
    uiSelectedItemList =
        UIScreenFrame::CardGrid(pick, name + ".picked", atFoot(0.0f, card.y), controls);

    GameObject& item =
        controls
            .Group(content.GetGameObject(), name + ".item",
                   UIControls::TopLeft({left + 2 * theme.padding, 0}, {side, itemHeight}))
            .GetGameObject();
    item.AddComponent<UiPortraitLayout>(
        UIControls::TopLeft({left + 2 * theme.padding, 0}, {side, itemHeight}),
        UIControls::TopLeft({0, 0}, {side, itemHeight}));
    controls.TextLabel(item, name + ".before.label", UIControls::TopLeft({0, 0}, {card.x, label}),
                       ScreenText::NOW, theme.smallSize);
    controls.TextLabel(item, name + ".after.label",
                       UIControls::TopLeft({card.x + theme.spacing, 0}, {card.x, label}),
                       ScreenText::AFTER, theme.smallSize);
    uiBeforeInfo = UIScreenFrame::Card(item, name + ".before",
                                       UIControls::TopLeft({0, label}, card), controls);
    uiAfterInfo =
        UIScreenFrame::Card(item, name + ".after",
                            UIControls::TopLeft({card.x + theme.spacing, label}, card), controls);
    float y = label + card.y + theme.spacing;
    uiStats = &UIStatComparison::Create(
        item, name + ".stats", UIControls::TopLeft({0, y}, {side, UIStatComparison::Height(theme)}),
        controls);
    y += UIStatComparison::Height(theme) + theme.spacing;
    textPreview = controls.Label(item, name + ".preview",
                                 UIControls::TopLeft({0, y}, {side, preview}), "", theme.bodySize);
    y += preview + theme.spacing;
    // Centres the price on the button's height: a price of 40 beside a button of 60 starts 10
    // further down.
    uiCurrency = UICurrency::Create(
        item, name + ".price",
        UIControls::TopLeft({0, y + (theme.buttonSize.y - theme.smallButtonSize.y) / 2},
                            {card.x, theme.smallButtonSize.y}),
        controls, UIIcon::Gold, theme.gold);
    // The button is returned unconnected; the derived screen adds the click listener.
    return controls.TextButton(
        item, name + ".action",
        UIControls::TopLeft({card.x + theme.spacing, y}, {card.x, theme.buttonSize.y}), actionKey);
}

} // namespace qelmo
