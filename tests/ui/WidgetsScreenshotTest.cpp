/*
 * Draws widgets filled from a signed-in player's items into real pictures and checks that
 * something visible landed in their areas. For each window size a test builds a fresh client
 * state, shooter and session, lays out the widgets, takes the shot and counts the shades inside
 * the widgets' screen rectangles. The first test wires the item list and stat panel by hand, while
 * the second lets the game instance open its reward dialog. The counts catch a blank or flat area,
 * not a wrong layout.
 */
#include "GameSession.hpp"
#include "ScreenShooter.hpp"
#include "WindowSizes.hpp"

#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerItem.hpp"
#include "ui/UIAttributes.hpp"
#include "ui/UIItemList.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::GameSession;
using testing::Picture;
using testing::ScreenShooter;

// The stat panel of a signed-in player's character beside the cards of everything the
// player owns, drawn for real at the checked landscape sizes: the picture is laid out by
// hand for a wide window (the screens that show these widgets are drawn upright too).
TEST(WidgetsScreenshot, TheStatPanelAndItemCardsDrawAtEveryLandscapeSize) {
    for (const glm::ivec2 size : testing::kLandscapeWindowSizes) {
        // The declaration order matters: locals are destroyed in reverse, so the session goes
        // before the shooter it was given, and the client state goes last.
        ClientState state;
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        GameSession session(shooter);
        session.SignIn("Mira");
        const UIControls controls;
        const UITheme& theme = controls.Theme();
        GameObject& canvas = session.NewCanvas();
        controls.Panel(canvas, "background", RectLayout::Stretch(), theme.background);

        // The cards take x 20 to 620 and the stat window starts at 660, so the two areas measured
        // below stay apart.
        GameObject& cards = controls.Group(canvas, "cards", UIControls::TopLeft({20, 20}, {600, 0}))
                                .GetGameObject();
        auto& grid = cards.AddComponent<UiGridLayout>(
            theme.itemCardSize, UiGridLayout::Constraint::FixedColumnCount, 3);
        grid.SetSpacing({theme.spacing, theme.spacing});
        auto& list = canvas.AddComponent<UIItemList>();
        // Template, container and name prefix are set before SetListItems, which needs them to
        // make the cards. The list component sits on the canvas but puts its cards into the group.
        list.entryTemplate = UIItem::Template();
        list.container = Ref<GameObject>(&cards);
        list.namePrefix = "shot.item";
        std::vector<std::shared_ptr<PlayerItem>> owned;
        std::shared_ptr<PlayerItem> knight;
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            owned.push_back(item);
            if (item->dataId == "CHAR_KNIGHT") {
                knight = item;
            }
        }
        // Stops here if the player has no knight, since its attributes are read below.
        ASSERT_NE(knight, nullptr);
        list.SetListItems(owned);

        GameObject& statWindow = controls
                                     .Panel(canvas, "stats.window",
                                            UIControls::TopLeft({660, 20}, {600, 300}), theme.panel)
                                     .GetGameObject();
        UIAttributes& stats = UIAttributes::Create(
            statWindow, "stats", UIControls::TopLeft({20, 20}, {560, 260}), controls);
        // Attributes() may hold no value; the panel then gets default attributes.
        stats.SetData(std::make_shared<const CalculationAttributes>(
            knight->Attributes().value_or(CalculationAttributes{})));

        const std::string shot = shooter.Shoot("widgets");
        ASSERT_FALSE(shot.empty());
        const Picture picture = Picture::Load(shot);
        ASSERT_EQ(picture.width, size.x);
        // A plainly filled rectangle has very few shades, so more than 20 means that texts or
        // images were drawn over it.
        EXPECT_GT(picture.Shades(statWindow.GetComponent<RectTransform>()->ScreenRect()), 20u);
        EXPECT_GT(picture.Shades(cards.GetComponent<RectTransform>()->ScreenRect()), 20u);
    }
}

// Everything a new player owns as received rewards, in the shared reward dialog, at every
// checked size, a phone held upright too.
TEST(WidgetsScreenshot, TheRewardDialogDrawsAtEverySize) {
    for (const glm::ivec2 size : testing::kWindowSizes) {
        ClientState state;
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        GameSession session(shooter);
        session.SignIn("Mira");
        const UIControls controls;
        GameObject& canvas = session.NewCanvas();
        controls.Panel(canvas, "background", RectLayout::Stretch(), controls.Theme().background);
        std::vector<PlayerItem> received;
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            // The dialog takes items by value, so the cached ones are copied.
            received.push_back(*item);
        }
        session.instance->ShowRewardItemsDialog(received);
        const std::string reward = shooter.Shoot("dialog-reward");
        ASSERT_FALSE(reward.empty());
        // The window is looked up after the shot, when the layout for this size has been applied
        // to its rectangle.
        EXPECT_GT(Picture::Load(reward).Shades(
                      shooter.Find("reward.window").GetComponent<RectTransform>()->ScreenRect()),
                  20u);
    }
}

} // namespace
} // namespace qelmo
