/*
 * Exercises a list of selectable entries and the drawing of a single entry. The list scene builds
 * entries from a template and logs the list's select and deselect events in order, so a test can
 * compare the selection with the events that announced it. Most tests call an entry's click
 * handler directly, and one goes through the pointer and the button. Record changes are drawn in
 * the next frame unless a redraw is forced, so the drawing tests run frames between a change and
 * its check.
 */
#include "ScreenScene.hpp"

#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "ui/UIDataItemList.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qelmo {
namespace {

using testing::ScreenScene;
using Record = std::shared_ptr<std::string>;

// An entry that shows its record's text and counts how often it was drawn.
class TextEntry : public UIDataItemOf<Record> {
public:
    // Emptiness means having no record. A record that holds an empty string still counts as
    // filled.
    bool IsEmpty() const override { return !data; }
    int draws = 0;
    std::string shown;

protected:
    // The null check lets a draw without a record show empty text. Forced redraws pass through
    // here too, so they count as draws.
    void UpdateData() override {
        ++draws;
        shown = data ? *data : "";
    }
    void Clear() override { shown.clear(); }
};

class TextList : public UIDataItemList<TextEntry, Record> {};

// The template and both listeners capture this scene's address, so a scene must stay where it was
// built and not be copied or moved. The base is constructed first, which is why the root can
// already be used to initialise the list.
struct ListScene : ScreenScene {
    // The limit of 0 does not refuse selections: the removal test selects two entries under it.
    // The settings are applied before an entry exists.
    explicit ListScene(bool selectable = true, bool multiple = true, int limit = 0)
        : list(Root().AddComponent<TextList>()) {
        list.selectable = selectable;
        list.multipleSelection = multiple;
        list.limitSelection = limit;
        // Every entry's object is named "entry", so finding or clicking by that name is only clear
        // while the list holds one. Binding the button to the entry is what lets a tap on the
        // screen reach it.
        list.entryTemplate = {"entry", [this](GameObject& root) {
                                  root.AddComponent<RectTransform>(
                                      UIControls::TopLeft({0.0f, 0.0f}, {100.0f, 40.0f}));
                                  root.AddComponent<UiImage>(controls.Theme().panelRaised);
                                  auto& entry = root.AddComponent<TextEntry>();
                                  entry.BindClick(root.AddComponent<UiButton>());
                              }};
        list.eventSelect.AddListener([this](UIDataItem&) {
            events.push_back("select");
            list.GetSelectedIdList(); // screens with a limit read the selection every time
        });
        list.eventDeselect.AddListener([this](UIDataItem&) {
            events.push_back("deselect");
            list.GetSelectedIdList();
        });
    }
    // The id must not be empty, because the list returns null for an empty id and the result is
    // used unchecked. The record's text equals the id, which lets tests compare either.
    TextEntry& Add(const std::string& id) {
        TextEntry* entry = list.SetListItem(id);
        entry->SetData(std::make_shared<std::string>(id));
        return *entry;
    }
    TextList& list;
    std::vector<std::string> events;
};

// With a limit of two, a and b fill the list and c is refused. Letting a go leaves one place, so
// the second click on c succeeds and the selection becomes b and c.
TEST(UIDataItemList, AFullListRefusesANewSelectionButLetsASelectedEntryGo) {
    ListScene scene(true, true, 2);
    TextEntry& a = scene.Add("a");
    TextEntry& b = scene.Add("b");
    TextEntry& c = scene.Add("c");
    a.OnClick();
    b.OnClick();
    // Drops the two select events from filling the list, so that what follows shows only what the
    // refused click raised.
    scene.events.clear();

    c.OnClick();
    EXPECT_FALSE(c.Selected());
    EXPECT_TRUE(scene.events.empty());
    EXPECT_EQ(scene.list.GetSelectedIdList(), (std::vector<std::string>{"a", "b"}));

    a.OnClick();
    EXPECT_FALSE(a.Selected());
    EXPECT_EQ(scene.events, std::vector<std::string>{"deselect"});
    c.OnClick();
    EXPECT_EQ(scene.list.GetSelectedIdList(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(scene.list.SelectedAmount(), 2);
}

// Selecting b removes a without a deselect event, so the log holds two selects and nothing else. A
// listener that follows events alone would still believe a is selected; it has to read the list's
// selection.
TEST(UIDataItemList, SingleSelectionSilentlyDropsTheOthers) {
    ListScene scene(true, false);
    TextEntry& a = scene.Add("a");
    TextEntry& b = scene.Add("b");
    a.OnClick();
    b.OnClick();
    EXPECT_FALSE(a.Selected());
    EXPECT_EQ(scene.events, (std::vector<std::string>{"select", "select"}));
    EXPECT_EQ(scene.list.GetSelectedIdList(), std::vector<std::string>{"b"});
    ASSERT_EQ(scene.list.GetSelectedDataList().size(), 1u);
    EXPECT_EQ(*scene.list.GetSelectedDataList().front(), "b");
}

TEST(UIDataItemList, ATapOnTheScreenSelectsThroughTheEntrysButton) {
    ListScene scene(true, false);
    TextEntry& a = scene.Add("a");
    scene.Frame();
    scene.Click("entry");
    EXPECT_TRUE(a.Selected());
}

// Three requests for the same id must leave one listener on each event. A second subscription
// would log "select" twice for the one click at the end.
TEST(UIDataItemList, TheSameIdGivesTheSameEntryWithOneSubscriptionOfEach) {
    ListScene scene;
    TextEntry& first = scene.Add("a");
    EXPECT_EQ(scene.list.SetListItem("a"), &first);
    EXPECT_EQ(scene.list.SetListItem("a"), &first);
    EXPECT_EQ(scene.list.UIEntries().size(), 1u);
    EXPECT_EQ(first.eventSelect.ListenerCount(), 1u);
    EXPECT_EQ(first.eventDeselect.ListenerCount(), 1u);
    first.OnClick();
    EXPECT_EQ(scene.events, std::vector<std::string>{"select"});
}

// The list passes its setting on to the entry as a disabled click mode, so even a direct call to
// the click handler neither selects nor raises an event.
TEST(UIDataItemList, EntriesOfAListThatIsNotSelectableIgnoreTaps) {
    ListScene scene(false);
    TextEntry& a = scene.Add("a");
    EXPECT_EQ(a.clickMode, UIDataItemClickMode::Disable);
    a.OnClick();
    EXPECT_FALSE(a.Selected());
    EXPECT_TRUE(scene.events.empty());
}

// Removing a selected entry must take its id out of the selection too, while the other selected
// entry stays. An empty id and an unknown id are refused by return value, null and false.
TEST(UIDataItemList, RemovingAndClearingForgetEntriesAndTheirSelection) {
    ListScene scene;
    EXPECT_EQ(scene.list.SetListItem(""), nullptr);
    EXPECT_FALSE(scene.list.RemoveListItem("missing"));
    scene.Add("a").OnClick();
    scene.Add("b").OnClick();
    EXPECT_TRUE(scene.list.RemoveListItem("a"));
    EXPECT_EQ(scene.list.Find("a"), nullptr);
    EXPECT_EQ(scene.list.GetSelectedIdList(), std::vector<std::string>{"b"});
    scene.list.ClearListItems();
    EXPECT_TRUE(scene.list.UIEntries().empty());
    EXPECT_TRUE(scene.list.GetSelectedIdList().empty());
    // The list is empty at once, but the entry's object is looked up only after a frame has run.
    scene.Frame();
    EXPECT_EQ(scene.world.Find("entry"), nullptr);
}

// The draw count goes 1 for the first frame, stays 1 for the same record, becomes 2 with the
// forced redraw and 3 with the new record. Changing the text in place keeps the same record
// object, so frames alone do not notice it.
TEST(UIDataItem, TheSameRecordIsNotRedrawnButADifferentOneIsInTheNextFrame) {
    ListScene scene;
    TextEntry& entry = scene.Add("a");
    scene.Frame();
    EXPECT_EQ(entry.draws, 1);

    entry.data = entry.data; // the same record object again
    scene.Frames(2);
    EXPECT_EQ(entry.draws, 1);

    *entry.data = "changed in place"; // not noticed: a screen calls ForceUpdate for that
    scene.Frame();
    EXPECT_EQ(entry.shown, "a");
    entry.ForceUpdate();
    EXPECT_EQ(entry.shown, "changed in place");

    entry.data = std::make_shared<std::string>("b");
    EXPECT_EQ(entry.shown, "changed in place");
    scene.Frame();
    EXPECT_EQ(entry.shown, "b");
    EXPECT_EQ(entry.draws, 3);
}

TEST(UIDataItem, MarkersFollowSelectionAndEmptiness) {
    ListScene scene;
    TextEntry& entry = scene.Add("a");
    GameObject& marker =
        scene.controls.Group(entry.GetGameObject(), "marker", RectLayout::Stretch())
            .GetGameObject();
    GameObject& empty =
        scene.controls.Group(entry.GetGameObject(), "empty", RectLayout::Stretch()).GetGameObject();
    entry.selectedObject = Ref<GameObject>(&marker);
    entry.emptyInfoObject = Ref<GameObject>(&empty);
    // The argument does not mean deselect: the marker is expected to be on after this call.
    entry.Select(false);
    scene.Frame();
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_FALSE(empty.ActiveSelf());
    entry.Click(true); // a plain click never leaves an entry selected
    // Taking the record away is what makes the entry empty, so the empty marker comes on.
    entry.SetData(nullptr);
    scene.Frame();
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_TRUE(empty.ActiveSelf());
}

} // namespace
} // namespace qelmo
