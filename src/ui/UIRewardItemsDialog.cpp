/*
 * Builds the reward dialog and passes received items on to its card list. Create lays a full-size
 * overlay with a window on it, holding a title, a scrolling grid and an OK button, and connects
 * the grid to an item list. SetListItems only fills that list, so showing the dialog is a separate
 * call to Show, and OK hides it again.
 */
#include "ui/UIRewardItemsDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "texts/GameText.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIItemList.hpp"

namespace qelmo {

UIRewardItemsDialog& UIRewardItemsDialog::Create(GameObject& parent, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    GameObject& object = controls.Group(parent, "reward", RectLayout::Stretch()).GetGameObject();
    // Kept off while its parts are added and switched on at the end, once hideAtStartup is set.
    object.SetActive(false);
    auto& dialog = object.AddComponent<UIRewardItemsDialog>();
    object.AddComponent<UiImage>(theme.overlay);
    // Four cards to a row, as many as the width holds on a narrow screen; more rows scroll.
    const int columns = 4;
    // The width is four cards, the three gaps between them and the padding on both sides. Cards
    // 100 wide with a spacing of 10 and a padding of 20 give 400 + 30 + 40 = 470.
    const glm::vec2 size{columns * theme.itemCardSize.x + (columns - 1) * theme.spacing +
                             2.0f * theme.padding,
                         theme.dialogSize.y + theme.itemCardSize.y};
    GameObject& window = controls
                             .Window(object, "reward.window", size,
                                     size.y + theme.itemCardSize.y + theme.spacing, theme.panel)
                             .GetGameObject();
    UiText& title =
        controls.Label(window, "reward.title", UIControls::Across(theme.titleSize * 1.4f), "",
                       theme.titleSize, UiTextAlignment::Center);
    // The label is made with an empty text because its words come from the key, with the icon put
    // in front of them.
    UIControls::KeepTranslated(title, ScreenText::YOU_RECEIVED, std::string(UIIcon::Reward) + " ");

    RectTransform& viewport = controls.Group(window, "reward.viewport", RectLayout::Stretch());
    UiGridLayout& grid = controls.Grid(viewport.GetGameObject(), "reward.cards",
                                       UIControls::Across(0.0f), theme.itemCardSize);
    GameObject& content = grid.GetGameObject();
    viewport.GetGameObject().AddComponent<UiScrollView>(content.GetComponent<RectTransform>());

    // The list component sits on the window, but its cards go into the scrolled grid. Template,
    // container and prefix must be in place before the first SetListItems.
    auto& list = window.AddComponent<UIItemList>();
    list.entryTemplate = UIItem::Template(theme);
    list.container = Ref<GameObject>(&content);
    list.namePrefix = "reward.item";
    dialog.itemList = Ref<UIItemList>(&list);

    UiBoxLayout& buttons =
        controls.Row(window, "reward.buttons", UIControls::Across(theme.dialogButtonSize.y));
    buttons.SetMainAlign(UiBoxLayout::Align::Center);
    UiButton& ok = controls.TextButton(buttons.GetGameObject(), "reward.ok",
                                       UIControls::Sized(theme.dialogButtonSize), ScreenText::OK);
    // The listener holds a Ref, so a click after the dialog is destroyed does nothing.
    Ref<UIRewardItemsDialog> self(&dialog);
    ok.OnClick().AddListener([self] {
        if (UIRewardItemsDialog* shown = self.Get()) {
            shown->Hide();
        }
    });
    dialog.hideAtStartup = true;
    object.SetActive(true);
    return dialog;
}

// Does nothing if the item list no longer exists.
void UIRewardItemsDialog::SetListItems(const std::vector<PlayerItem>& items) {
    if (UIItemList* list = itemList.Get()) {
        list->SetListItems(items);
    }
}

} // namespace qelmo
