/*
 * Builds the reward window in code and passes received items to its card list. Create keeps the
 * object switched off while it adds the title, the scrolling grid, the list and the OK button,
 * then switches it on with the startup hiding already requested. SetListItems only fills the list;
 * showing the dialog is a separate call.
 */
#include "ui/UIRewardItemsDialog.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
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
    object.SetActive(false);
    auto& dialog = object.AddComponent<UIRewardItemsDialog>();
    object.AddComponent<UiImage>(theme.overlay);
    const int columns = 4;
    // Wide enough for the four cards, the three gaps between them and the padding on both sides:
    // cards of 100, a spacing of 10 and a padding of 20 give 400 + 30 + 40 = 470.
    const glm::vec2 size{columns * theme.itemCardSize.x + (columns - 1) * theme.spacing +
                             2.0f * theme.padding,
                         theme.dialogSize.y + theme.itemCardSize.y};
    GameObject& window =
        controls.Panel(object, "reward.window", UIControls::Centered(size), theme.panel)
            .GetGameObject();
    UiText& title =
        controls.Label(window, "reward.title",
                       UIControls::TopLeft({theme.padding, theme.padding},
                                           {size.x - 2.0f * theme.padding, theme.titleSize * 1.4f}),
                       "", theme.titleSize, UiTextAlignment::Center);
    UIControls::KeepTranslated(title, ScreenText::YOU_RECEIVED, std::string(UIIcon::Reward) + " ");

    // The cards scroll when there are more than fit.
    const float listTop = theme.padding * 2.0f + theme.titleSize * 1.4f;
    // What remains under the title once the button and the padding above and below it are taken
    // off, so the list can't run into the button.
    const float listHeight = size.y - listTop - theme.dialogButtonSize.y - 2.0f * theme.padding;
    RectTransform& viewport = controls.Group(
        window, "reward.viewport",
        UIControls::TopLeft({theme.padding, listTop}, {size.x - 2.0f * theme.padding, listHeight}));
    RectTransform& content =
        controls.Group(viewport.GetGameObject(), "reward.cards",
                       UIControls::TopLeft({0.0f, 0.0f}, {size.x - 2.0f * theme.padding, 0.0f}));
    auto& grid = content.GetGameObject().AddComponent<UiGridLayout>(
        theme.itemCardSize, UiGridLayout::Constraint::FixedColumnCount, columns);
    grid.SetSpacing({theme.spacing, theme.spacing});
    viewport.GetGameObject().AddComponent<UiScrollView>(&content);

    // The list sits on the window but makes its cards under the scrolled content, through
    // container.
    auto& list = window.AddComponent<UIItemList>();
    list.entryTemplate = UIItem::Template(theme);
    list.container = Ref<GameObject>(&content.GetGameObject());
    list.namePrefix = "reward.item";
    dialog.itemList = Ref<UIItemList>(&list);

    // Anchored to the middle of the bottom edge. Y grows downwards, so the negative offset lifts
    // the button by the padding.
    UiButton& ok =
        controls.TextButton(window, "reward.ok",
                            RectLayout::Fixed({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -theme.padding},
                                              theme.dialogButtonSize),
                            ScreenText::OK);
    Ref<UIRewardItemsDialog> self(&dialog);
    // The listener holds a Ref, so a click does nothing once the dialog is gone.
    ok.OnClick().AddListener([self] {
        if (UIRewardItemsDialog* shown = self.Get()) {
            shown->Hide();
        }
    });
    // Must be set before the object is switched on in the next step, or the dialog could start up
    // visible.
    dialog.hideAtStartup = true;
    object.SetActive(true);
    return dialog;
}

void UIRewardItemsDialog::SetListItems(const std::vector<PlayerItem>& items) {
    if (UIItemList* list = itemList.Get()) {
        list->SetListItems(items);
    }
}

} // namespace qelmo
