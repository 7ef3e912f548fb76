/*
 * Builds the shared parts of the management screens: the frame with its title row and body, the
 * scrolling card grid, and the single card. A screen calls Build, adds its own component to the
 * returned object, then calls BindClose with the same name and that component, and switches the
 * object on when its controls are in place. Parts are found again by their names, so the
 * "<name>.header" and "<name>.close" pattern has to match between Build and BindClose.
 */
#include "ui/UIScreenFrame.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIBase.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIScrollWindow.hpp"

namespace qelmo {

UIScreenFrame UIScreenFrame::Build(GameObject& parent, const std::string& name,
                                   const char* titleKey, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    UiImage& window = controls.Panel(parent, name, RectLayout::Stretch(), theme.background);
    GameObject& object = window.GetGameObject();
    controls.KeepBelowTopBar(object);
    // The caller gets the object switched off, so it can add its component and controls before
    // anything becomes active.
    object.SetActive(false);
    const float row = theme.smallButtonSize.y;
    // The title takes what the close button leaves of the row, however narrow the window.
    GameObject& header = controls
                             .Row(object, name + ".header",
                                  {{0.0f, 0.0f},
                                   {1.0f, 0.0f},
                                   {0.0f, 0.0f},
                                   {theme.padding, theme.padding},
                                   {-2 * theme.padding, row}})
                             .GetGameObject();
    controls.TextLabel(header, name + ".title", RectLayout::Stretch(), titleKey, theme.headingSize);
    controls.TextButton(header, name + ".close", UIControls::Sized(theme.smallButtonSize),
                        ScreenText::CLOSE, UIControls::ButtonStyle::Secondary);
    RectLayout bodyLayout = RectLayout::Stretch(theme.padding);
    const float top = row + theme.spacing;
    // The body starts as a stretch inset by the padding, then gives up the title row at its top
    // only. With a row of 40 and a spacing of 8, top is 48: the centre moves down 24 and the
    // height loses 48, so the bottom edge stays. The height is reduced with -= to keep the inset
    // that Stretch has already put there.
    bodyLayout.anchoredPosition.y = top / 2;
    bodyLayout.sizeDelta.y -= top;
    GameObject& body = controls.Group(object, name + ".body", bodyLayout).GetGameObject();
    return {&object, &body};
}

// Pass the name given to Build, since the button is looked up by it and used without a null check.
void UIScreenFrame::BindClose(const std::string& name, UIBase& panel) const {
    GameObject* close = object->FindChild(name + ".header")->FindChild(name + ".close");
    Ref<UIBase> self(&panel);
    close->GetComponent<UiButton>()->OnClick().AddListener([self] {
        UIBase* shown = self.Get();
        if (shown == nullptr) {
            return;
        }
        // Opened through a panel history, the screen goes back through it.
        auto* history = shown->GetGameObject().GetComponentInParent<UIHistoryManager>();
        // Back is right only if this screen is the last one shown in the history, otherwise it
        // would act on a different screen. In the other cases, with no history, an empty one or
        // another screen on top, the panel is simply hidden. The history is looked up on each
        // click, so the panel may be placed under one after binding.
        if (history != nullptr && !history->ShownUis.empty() &&
            history->ShownUis.back().Get() == shown) {
            history->Back();
            return;
        }
        shown->Hide();
    });
}

// The viewport takes the layout asked for and carries the scroll view, the scroll window and the
// list. The cards themselves go into the "<name>.cards" group inside it, which is what scrolls.
UIItemList& UIScreenFrame::CardGrid(GameObject& parent, const std::string& name,
                                    const RectLayout& layout, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    RectTransform& viewport = controls.Group(parent, name + ".viewport", layout);
    // As many columns as the viewport is wide, so the grid reflows with the window.
    RectTransform& content =
        controls.Group(viewport.GetGameObject(), name + ".cards", UIControls::Across(0.0f));
    // The column count follows the width: with cards 100 wide and a spacing of 10, a width of 330
    // holds three (320), and a fourth would need 430.
    auto& grid = content.GetGameObject().AddComponent<UiGridLayout>(
        theme.itemCardSize, UiGridLayout::Constraint::ColumnsThatFit);
    grid.SetSpacing({theme.spacing, theme.spacing});
    viewport.GetGameObject().AddComponent<UiScrollView>(&content);
    auto& window = viewport.GetGameObject().AddComponent<UIScrollWindow>();
    window.viewport = Ref<RectTransform>(&viewport);
    window.content = Ref<GameObject>(&content.GetGameObject());
    window.margin = theme.itemCardSize.y;
    auto& list = viewport.GetGameObject().AddComponent<UIItemList>();
    list.entryTemplate = UIItem::Template(theme);
    list.container = Ref<GameObject>(&content.GetGameObject());
    list.namePrefix = name;
    return list;
}

UIItem& UIScreenFrame::Card(GameObject& parent, const std::string& name, const RectLayout& layout,
                            const UIControls& controls) {
    // UIItem::Template takes no layout, so a "<name>.place" group holds the one asked for and the
    // card is instantiated inside it. The plain name goes to the card, so a search for it finds
    // the item and not its holder.
    GameObject& place = controls.Group(parent, name + ".place", layout).GetGameObject();
    GameObject* card = parent.GetWorld().Instantiate(UIItem::Template(controls.Theme()), &place);
    card->SetName(name);
    // Relies on the template having its UIItem on the root object.
    return *card->GetComponent<UIItem>();
}

} // namespace qelmo
