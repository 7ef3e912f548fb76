/*
 * Builds the screen of kept fights in one pass and wires its buttons to the shelf. Create makes
 * the frame, a message line at the top of the body and a scrolling column below it, then reads the
 * shelf once and adds a row per fight. A button passes its row's index to the shelf, and the text
 * that comes back replaces the message. The screen keeps the shelf as a plain pointer, so the
 * shelf must outlive it.
 */
#include "ui/UIReplayList.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/ScreenText.hpp"
#include "ui/IReplayShelf.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIScreenFrame.hpp"

#include <string>

namespace qelmo {

UIReplayList& UIReplayList::Create(GameObject& parent, const UIControls& controls,
                                   IReplayShelf* shelf) {
    const UITheme& theme = controls.Theme();
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "replays", ScreenText::REPLAYS, controls);
    auto& screen = frame.object->AddComponent<UIReplayList>();
    screen.shelf_ = shelf;
    // BindClose needs the panel itself, so it can run only after the component has been added.
    frame.BindClose("replays", screen);
    GameObject& body = *frame.body;
    const float line = theme.bodySize * 1.5f;
    // Three lines: an export's path may take them on a narrow window.
    const float messageHeight = 3 * theme.smallSize * 1.4f;
    UiText& message = controls.Label(
        body, "replays.message",
        RectLayout{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, messageHeight}},
        "", theme.smallSize);
    screen.textMessage = Ref<UiText>(&message);

    // Under the message, the rows in a scrolling column.
    RectLayout area = RectLayout::Stretch();
    // Moving the centre down by half of the space taken and shrinking the height by the whole
    // keeps the bottom edge in place. If message and gap take 50, the centre moves 25 and the
    // height loses 50, so only the top edge comes down, by 50.
    area.anchoredPosition.y = (messageHeight + theme.spacing) / 2;
    area.sizeDelta.y = -(messageHeight + theme.spacing);
    RectTransform& viewport = controls.Group(body, "replays.viewport", area);
    UiBoxLayout& rows = controls.Column(
        viewport.GetGameObject(), "replays.rows",
        RectLayout{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    rows.SetSpacing(theme.spacing);
    // The column is laid out with height 0 and gets its real height from its rows, which the
    // scroll view needs to know how far it can move.
    rows.SetFitContent(true);
    viewport.GetGameObject().AddComponent<UiScrollView>(
        rows.GetGameObject().GetComponent<RectTransform>());

    // No shelf and an empty shelf end the same way: no fights, so only the muted "replays.empty"
    // text is added and the loop below does nothing.
    const std::vector<KeptFight> fights = shelf ? shelf->List() : std::vector<KeptFight>{};
    if (fights.empty()) {
        UiText& empty =
            controls.TextLabel(rows.GetGameObject(), "replays.empty", UIControls::Across(line),
                               ScreenText::EMPTY_REPLAYS, theme.bodySize);
        empty.SetColor(theme.textMuted);
    }
    // Asked once for the whole screen: when the shelf can't play, the rows carry only their export
    // button.
    const bool canPlay = shelf && shelf->CanPlay();
    Ref<UIReplayList> self(&screen);
    // The index is the fight's place in this one List() result, and Play and Export get it later.
    // The shelf must keep that order while the screen lives, or a button would act on another
    // fight.
    for (std::size_t index = 0; index < fights.size(); ++index) {
        const std::string name = "replays.entry." + std::to_string(index);
        // The stage and team on top, the buttons under them at the row's end.
        GameObject& row = controls
                              .Group(rows.GetGameObject(), name + ".row",
                                     UIControls::Across(2 * theme.buttonSize.y + theme.spacing))
                              .GetGameObject();
        // Both halves are one button high, one held to the row's top and one to its bottom. With
        // buttons 40 high and a spacing of 8, the row is 88: texts from 0 to 40, buttons from 48
        // to 88.
        const RectLayout top{
            {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, theme.buttonSize.y}};
        const RectLayout bottom{
            {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, theme.buttonSize.y}};
        GameObject& texts = controls.Group(row, name + ".texts", top).GetGameObject();
        controls.Label(texts, name, RectLayout{{0.0f, 0.0f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {}, {}},
                       fights[index].stage, theme.bodySize);
        controls
            .Label(texts, name + ".team",
                   RectLayout{{0.0f, 0.5f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, fights[index].team,
                   theme.smallSize)
            .SetColor(theme.textMuted);
        UiBoxLayout& buttons = controls.Row(row, name + ".buttons", bottom);
        buttons.SetSpacing(theme.spacing);
        buttons.SetMainAlign(UiBoxLayout::Align::End);
        // Both buttons of a row share this. It captures by value because the listeners outlive
        // this call, and through a Ref because a click must do nothing once the screen is gone.
        const auto act = [self, index](bool play) {
            UIReplayList* list = self.Get();
            if (list == nullptr || list->shelf_ == nullptr) {
                return;
            }
            const std::string said = play ? list->shelf_->Play(index) : list->shelf_->Export(index);
            if (UiText* shown = list->textMessage.Get()) {
                shown->SetText(said);
            }
        };
        if (canPlay) {
            controls
                .TextButton(buttons.GetGameObject(), "replays.play." + std::to_string(index),
                            UIControls::Sized(theme.smallButtonSize), ScreenText::PLAY,
                            UIControls::ButtonStyle::Primary, UIIcon::Play)
                .OnClick()
                .AddListener([act] { act(true); });
        }
        controls
            .TextButton(buttons.GetGameObject(), "replays.export." + std::to_string(index),
                        UIControls::Sized(theme.smallButtonSize), ScreenText::EXPORT,
                        UIControls::ButtonStyle::Secondary)
            .OnClick()
            .AddListener([act] { act(false); });
    }
    // The frame was built switched off. The flag is set before the object goes on, so the screen
    // is already marked as hidden at startup when it first becomes active.
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

} // namespace qelmo
