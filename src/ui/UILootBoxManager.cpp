/*
 * Builds the shop screen and decides which boxes its single list of cards shows. Create lays out
 * the tabs, the scrolling row of cards and the odds and history windows, and wires the buttons.
 * Show works out which tabs have boxes and opens the first of them; ShowShelf and ShowRandomShelf
 * each pick a set of boxes and hand it to ShowBoxes, which replaces the cards. The offer is read
 * afresh on every such call, so no list of boxes is stored between them.
 */
#include "ui/UILootBoxManager.hpp"

#include "definitions/GameDatabase.hpp"
#include "definitions/LootBox.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/GameInstance.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UILootBoxList.hpp"
#include "ui/UILootBoxOdds.hpp"
#include "ui/UILootBoxPullHistory.hpp"
#include "ui/UIScreenFrame.hpp"

#include <algorithm>

namespace qelmo {

UILootBoxManager& UILootBoxManager::Create(GameObject& parent, const UIControls& controls,
                                           std::uint64_t seed, ClientActions& actions) {
    const UITheme& theme = controls.Theme();
    const UIScreenFrame frame = UIScreenFrame::Build(parent, "shop", ScreenText::SHOP, controls);
    auto& screen = frame.object->AddComponent<UILootBoxManager>();
    // The caller's seed starts the generator that ShowRandomShelf draws from, and the draws
    // continue from there each time the lucky button is tapped.
    screen.random.Seed(seed);
    screen.actions_ = &actions;
    GameObject& body = *frame.body;
    Ref<UILootBoxManager> self(&screen);

    const glm::vec2 tab = theme.smallButtonSize + glm::vec2{30.0f, 0.0f};
    // The shelves' tabs, then "Lucky" and the history: on one row on a wide window, on two
    // (the tabs wrapping as they need) on a tall one; the boxes fill the rest.
    UiBoxLayout& layout = controls.Column(body, "shop.layout", RectLayout::Stretch());
    layout.SetCrossAlign(UiBoxLayout::Align::Stretch);
    UiBoxLayout& header =
        controls.Row(layout.GetGameObject(), "shop.header", UIControls::Across(tab.y));
    header.SetPortraitAxis(UiBoxLayout::Axis::Column);
    header.SetFitContent(true);
    UiBoxLayout& shelves =
        controls.Row(header.GetGameObject(), "shop.shelves", UIControls::Across(tab.y));
    shelves.SetWrap(true);
    shelves.SetFitContent(true);
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        UiButton& button =
            controls.Button(shelves.GetGameObject(), "shop.shelf." + std::to_string(shelf),
                            UIControls::Sized(tab), "", UIControls::ButtonStyle::Secondary);
        // The label is numbered from 1 while the code counts from 0, so shelf 0 reads as number 1.
        // The number is handed over as a format argument so that it survives a change of language.
        UIControls::KeepTranslated(*button.GetGameObject().GetComponentInChildren<UiText>(true),
                                   ScreenText::FORMAT_SHELF, {}, {std::to_string(shelf + 1)});
        button.OnClick().AddListener([self, shelf] {
            if (UILootBoxManager* shown = self.Get()) {
                shown->ShowShelf(shelf);
            }
        });
        // Stored in shelf order: Show finds a tab by its shelf number and expects all kShelves of
        // them to be here.
        screen.tabs_.emplace_back(&button.GetGameObject());
    }
    // Wide enough for exactly two tabs and the gap between them, the lucky and the history button.
    GameObject& more = controls
                           .Row(header.GetGameObject(), "shop.more",
                                UIControls::Sized({2 * tab.x + theme.spacing, tab.y}))
                           .GetGameObject();
    controls
        .TextButton(more, "shop.random", UIControls::Sized(tab), ScreenText::LUCKY,
                    UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener([self] {
            if (UILootBoxManager* shown = self.Get()) {
                shown->ShowRandomShelf();
            }
        });
    controls
        .TextButton(more, "shop.history", UIControls::Sized(tab), ScreenText::HISTORY,
                    UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener([self] {
            UILootBoxManager* shown = self.Get();
            if (shown != nullptr && shown->uiHistory) {
                shown->uiHistory->Show();
            }
        });

    RectTransform& viewport =
        controls.Group(layout.GetGameObject(), "shop.viewport", RectLayout::Stretch());
    RectTransform& content =
        controls.Group(viewport.GetGameObject(), "shop.boxes",
                       UIControls::TopLeft({0, 0}, {0, theme.lootBoxCardSize.y}));
    // One fixed row makes the cards run sideways, which is why the view below scrolls horizontally
    // only.
    auto& grid = content.GetGameObject().AddComponent<UiGridLayout>(
        theme.lootBoxCardSize, UiGridLayout::Constraint::FixedRowCount, 1);
    grid.SetSpacing({theme.spacing, theme.spacing});
    auto& scroll = viewport.GetGameObject().AddComponent<UiScrollView>(&content);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    // The list sits on the viewport, but its cards must go into the scrolled content. Without the
    // container set below, UIListOf would parent them to the viewport itself and they would not
    // move with the scrolling.
    auto& list = viewport.GetGameObject().AddComponent<UILootBoxList>();
    list.entryTemplate = UILootBox::Template(theme);
    list.container = Ref<GameObject>(&content.GetGameObject());
    screen.uiLootBoxList = Ref<UILootBoxList>(&list);

    screen.uiOdds = UILootBoxOdds::Create(parent, controls);
    screen.uiHistory = UILootBoxPullHistory::Create(parent, controls, actions);
    frame.BindClose("shop", screen);
    // Set before the object is activated, so the flag is already in place when the screen wakes.
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

// Keeps the database's boxes whose id is on offer. The order is that of the database's map, not of
// the offer, and an offered id the database doesn't know is dropped. Empty while there is no
// database.
std::vector<const LootBox*> UILootBoxManager::AvailableLootBoxes() {
    std::vector<const LootBox*> boxes;
    const GameDatabase* database = GameInstance::GameDatabase();
    if (database == nullptr) {
        return boxes;
    }
    const auto& offered = GameInstance::AvailableLootBoxes();
    for (const auto& [id, box] : database->lootBoxesById) {
        if (std::find(offered.begin(), offered.end(), id) != offered.end()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

void UILootBoxManager::Show() {
    UIBase::Show();
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAsLastSibling();
    }
    const auto boxes = AvailableLootBoxes();
    // A tab per category on offer; the first shelf that has boxes opens.
    int first = -1;
    // A category outside the tabs is moved to the nearest one: -1 counts as shelf 0, and kShelves
    // or more as the last shelf. No box on offer is therefore left without a tab.
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        const bool used = std::any_of(boxes.begin(), boxes.end(), [shelf](const LootBox* box) {
            const int tab = std::clamp(box->catrgoryNumber, 0, kShelves - 1);
            return tab == shelf;
        });
        tabs_[static_cast<std::size_t>(shelf)]->SetActive(used);
        if (used && first < 0) {
            first = shelf;
        }
    }
    // With nothing on offer every tab is hidden and shelf 0 is opened empty, which also clears
    // cards left from an earlier visit.
    ShowShelf(first < 0 ? 0 : first);
}

void UILootBoxManager::ShowShelf(int category) {
    std::vector<const LootBox*> shelf;
    for (const LootBox* box : AvailableLootBoxes()) {
        // Must clamp exactly as Show does, or a tab could be visible for a box that its shelf then
        // leaves out.
        if (std::clamp(box->catrgoryNumber, 0, kShelves - 1) == category) {
            shelf.push_back(box);
        }
    }
    ShowBoxes(shelf);
}

// Each draw is independent, so the same box can come up more than once. The list is keyed by box
// id and UIListOf returns the existing card for a known id. With no boxes on offer the loop never
// starts and the shelf is emptied.
void UILootBoxManager::ShowRandomShelf() {
    const auto boxes = AvailableLootBoxes();
    std::vector<const LootBox*> drawn;
    for (int draw = 0; draw < count && !boxes.empty(); ++draw) {
        // The size is passed as the upper bound and counts as excluded: three boxes give the
        // indices 0 to 2.
        drawn.push_back(
            boxes[static_cast<std::size_t>(random.Range(0, static_cast<int>(boxes.size())))]);
    }
    ShowBoxes(drawn);
}

void UILootBoxManager::ShowBoxes(const std::vector<const LootBox*>& boxes) {
    UILootBoxList* list = uiLootBoxList.Get();
    if (list == nullptr) {
        return;
    }
    // The boxes are already chosen by the caller. The list's own category test would turn away a
    // lucky draw that mixes categories, or a box whose category was clamped to this shelf.
    list->ignoreCategory = true;
    Ref<UILootBoxManager> self(this);
    // Runs for the cards as the list sets them, giving each the two things its template leaves
    // unset: the service that opens go to and the handler for its odds button. Until then a card
    // ignores taps on both.
    list->SetListItems(boxes, [self, actions = actions_](UILootBox& card) {
        card.actions = actions;
        card.onShowOdds = [self](const LootBox& box) {
            UILootBoxManager* shown = self.Get();
            if (shown != nullptr && shown->uiOdds) {
                shown->uiOdds->ShowOdds(box);
            }
        };
    });
}

} // namespace qelmo
