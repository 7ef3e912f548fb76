/*
 * Lets the player place characters into formations, with one tab and one row of slots per
 * formation and a shared character list below. Create makes the tabs, rows and tutorial pointers;
 * Show refills the list and then opens a formation through SelectFormation, which shows a single
 * row and redraws it. Picking a card sets picked_, and a tap on a slot passes through OnClickSlot
 * to ClientActions, whose success callback redraws the row. The guide text and the pointer holders
 * follow the same steps: pick, place, leave.
 */
#include "ui/UIFormationManager.hpp"

#include "battle/scene/BattleScene.hpp"
#include "definitions/Formation.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "player/OwnedItems.hpp"
#include "player/Player.hpp"
#include "player/PlayerFormation.hpp"
#include "shell/ClientActions.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/TutorialPointers.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIFormation.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIPortraitIcon.hpp"
#include "ui/UIScreenFrame.hpp"

namespace qelmo {

namespace {

// Tabs are 60 wider than a small button: a button of 160 by 48 gives a tab of 220 by 48. Create
// and BuildPointers both use this, so the pointer beside the tabs moves with their width.
glm::vec2 TabSize(const UITheme& theme) {
    return theme.smallButtonSize + glm::vec2{60.0f, 0.0f};
}

} // namespace

// The theme, `actions` and `preferences` are kept as plain pointers and must outlive the screen.
// The formations are read from the game database once, here; without a database the screen has
// neither tabs nor rows.
UIFormationManager& UIFormationManager::Create(GameObject& parent, const UIControls& controls,
                                               ClientActions& actions,
                                               PreferencesStore* preferences) {
    const UITheme& theme = controls.Theme();
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "formation", ScreenText::FORMATIONS, controls);
    auto& screen = frame.object->AddComponent<UIFormationManager>();
    screen.theme_ = &theme;
    screen.preferences = preferences;
    screen.actions_ = &actions;
    GameObject& body = *frame.body;
    Ref<UIFormationManager> self(&screen);
    const glm::vec2 tab = TabSize(theme);
    // There is one gap fewer than there are cards: three cards 100 wide with a spacing of 10 would
    // take 320.
    const glm::vec2 slotsSize{kBattleSlotCount * theme.itemCardSize.x +
                                  (kBattleSlotCount - 1) * theme.spacing,
                              theme.itemCardSize.y};
    // Top to bottom: the tabs, the shown formation's slots, the guide's line and the
    // characters. A tall window wraps the tabs and the slots into more rows.
    UiBoxLayout& layout = controls.Column(body, "formation.layout", RectLayout::Stretch());
    GameObject& column = layout.GetGameObject();
    UiBoxLayout& tabRow = controls.Row(column, "formation.tabs", UIControls::Across(tab.y));
    tabRow.SetWrap(true);
    tabRow.SetFitContent(true);
    const GameDatabase* database = BasePlayerData::GameDatabase();
    if (database != nullptr) {
        for (const auto& [id, formation] : database->formationsById) {
            // An empty name stands for no formation in Show, so an entry with an empty id gets no
            // tab.
            if (id.empty()) {
                continue;
            }
            UiButton& button = controls.Button(tabRow.GetGameObject(), "formation.tab." + id,
                                               UIControls::Sized(tab), formation->title,
                                               UIControls::ButtonStyle::Secondary);
            // The callbacks below outlive the loop, so they hold their own copy of the id.
            const std::string formationId = id;
            button.OnClick().AddListener([self, formationId] {
                if (UIFormationManager* shown = self.Get()) {
                    shown->SelectFormation(formationId);
                }
            });
            // tabs and formations are filled with the same ids; SelectFormation relies on this
            // when it looks up a tab by a row's id.
            screen.tabs[id] = Ref<GameObject>(&button.GetGameObject());
            // The slots keep their row on a wide window and take the width on a tall one.
            UIFormation& row =
                UIFormation::Create(column, "formation." + id, UIControls::Sized(slotsSize),
                                    kBattleSlotCount, controls);
            row.GetGameObject().AddComponent<UiPortraitLayout>(UIControls::Sized(slotsSize),
                                                               UIControls::Across(slotsSize.y));
            row.formationName = id;
            row.onClickSlot = [self, formationId](int position) {
                if (UIFormationManager* shown = self.Get()) {
                    shown->OnClickSlot(formationId, position);
                }
            };
            row.SetFormationData(UIItem::Template(theme));
            // The rows share one place in the column, so each starts inactive and SelectFormation
            // turns on the one to show.
            row.GetGameObject().SetActive(false);
            screen.formations[id] = Ref<UIFormation>(&row);
            screen.selected_ = id;
        }
    }
    // The guide's line; on a tall window two, and two more for the pointers that have no
    // room beside what they point at there.
    const float line = theme.bodySize * 1.5f;
    GameObject& guide =
        controls.Group(column, "formation.guide.line", UIControls::Across(line)).GetGameObject();
    guide.AddComponent<UiPortraitLayout>(UIControls::Across(line), UIControls::Across(4 * line));
    UiText& guideText =
        controls.Label(guide, "formation.guide", UIControls::Across(line), "", theme.bodySize);
    guideText.GetGameObject().AddComponent<UiPortraitLayout>(UIControls::Across(line),
                                                             UIControls::Across(2 * line));
    screen.textGuide = Ref<UiText>(&guideText);
    screen.uiCharacterList =
        UIScreenFrame::CardGrid(column, "formation.character", RectLayout::Stretch(), controls);
    // This has to come after the loop above, as it counts the tabs to place a pointer, and after
    // preferences is set, as it hands that to each pointer.
    screen.BuildPointers(guide, controls);
    frame.BindClose("formation", screen);
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

// Each pointer is a label in the free room beside what it points at, so none covers a
// control: B in the guide's line (empty until a character is picked, when B goes), C right
// of the slots, D right of the tabs; on a tall window C and D go under the guide, pointing up.
void UIFormationManager::BuildPointers(GameObject& guide, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    const glm::vec2 tab = TabSize(theme);
    const float line = theme.bodySize * 1.5f;
    // From the guide's line up to the slots' and the tabs' middle, on a wide window.
    const float slotsMiddle = -(theme.spacing + (theme.itemCardSize.y + line) / 2);
    // Negative values go up from the top of the guide's line. Each sum passes the gaps and whole
    // rows between, then half the target's height and half the pointer's own line, so that their
    // middles meet. With spacing 10, cards 140 high, tabs 50 high and a line of 30, slotsMiddle is
    // -(10 + 85) = -95 and tabsMiddle is -(20 + 140 + 40) = -200.
    const float tabsMiddle = -(2 * theme.spacing + theme.itemCardSize.y + (tab.y + line) / 2);
    // Here each card counts with its gap, which leaves one spacing between the row and the
    // pointer: three cards 100 wide with a spacing of 10 end at 320 and the pointer starts at 330.
    const float besideSlots = kBattleSlotCount * (theme.itemCardSize.x + theme.spacing);
    // The same sum for the tabs, taken as standing in a single row: two tabs 220 wide with a
    // spacing of 10 put the pointer at 460.
    const float besideTabs = static_cast<float>(tabs.size()) * (tab.x + theme.spacing);
    // On a tall window the guide and B take the first two lines, C and D (never shown
    // together) the next two.
    const RectLayout underGuide{
        {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 2 * line}, {0.0f, 2 * line}};
    // Makes a pointer's label, switched off, and returns the reference that its tutorial component
    // keeps.
    const auto arrow = [&](GameObject& holder, const std::string& name, const RectLayout& layout,
                           const char* icon, const char* key) {
        GameObject& label = controls.TextPointer(holder, name, layout, icon, key).GetGameObject();
        label.SetActive(false);
        return Ref<GameObject>(&label);
    };

    GameObject& pick =
        controls.Group(guide, "formation.pointer.pick", RectLayout::Stretch()).GetGameObject();
    auto& pointerB = pick.AddComponent<FormationTutorialArrowB>();
    pointerB.preferences = preferences;
    pointerB.arrow = arrow(pick, "formation.arrow.pick", UIControls::Across(line),
                           UIIcon::PointDown, ScreenText::POINTER_PICK_HERO);
    pointerB.arrow.Get()->AddComponent<UiPortraitLayout>(UIControls::Across(line),
                                                         UIControls::Across(2 * line));
    pickPointer = Ref<FormationTutorialArrowB>(&pointerB);

    GameObject& picked =
        controls.Group(guide, "formation.picked", RectLayout::Stretch()).GetGameObject();
    // The holder is switched off before its component is added, so preferences and the arrow are
    // already in place when SetPicked first turns it on.
    picked.SetActive(false);
    auto& pointerC = picked.AddComponent<FormationTutorialArrowC>();
    pointerC.preferences = preferences;
    const RectLayout besideTheSlots = UIControls::TopLeft({besideSlots, slotsMiddle}, {600, line});
    pointerC.arrow = arrow(picked, "formation.arrow.slot", besideTheSlots, UIIcon::PointLeft,
                           ScreenText::POINTER_TAP_SLOT);
    pointerC.arrow.Get()->AddComponent<UiPortraitLayout>(besideTheSlots, underGuide);
    pointerC.arrow.Get()->AddComponent<UIPortraitIcon>(UIIcon::PointLeft, UIIcon::PointUp);
    slotPointer = Ref<FormationTutorialArrowC>(&pointerC);
    pickedObject = Ref<GameObject>(&picked);

    GameObject& placed =
        controls.Group(guide, "formation.placed", RectLayout::Stretch()).GetGameObject();
    // Off until a placing succeeds; OnSetFormationSuccess turns it on and Hide turns it off.
    placed.SetActive(false);
    auto& pointerD = placed.AddComponent<FormationTutorialArrowD>();
    pointerD.preferences = preferences;
    const RectLayout besideTheTabs = UIControls::TopLeft({besideTabs, tabsMiddle}, {620, line});
    pointerD.arrow = arrow(placed, "formation.arrow.tabs", besideTheTabs, UIIcon::PointLeft,
                           ScreenText::POINTER_OPEN_TAB_FIGHTS);
    pointerD.arrow.Get()->AddComponent<UiPortraitLayout>(besideTheTabs, underGuide);
    pointerD.arrow.Get()->AddComponent<UIPortraitIcon>(UIIcon::PointLeft, UIIcon::PointUp);
    placedObject = Ref<GameObject>(&placed);
}

// The two pointers are not symmetrical: the slot pointer's holder follows `picked` both ways,
// while the pick pointer is only ever switched off here, so dropping a pick does not bring it
// back.
void UIFormationManager::SetPicked(bool picked) {
    if (GameObject* holder = pickedObject.Get()) {
        holder->SetActive(picked);
    }
    if (picked) {
        if (FormationTutorialArrowB* pointer = pickPointer.Get()) {
            pointer->SetArrowOff(); // done what it asked
        }
    }
}

void UIFormationManager::Show() {
    UIBase::Show();
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAsLastSibling();
    }
    // The formation in use opens; one the pack does not know opens the first.
    const auto player = Player::CurrentPlayer();
    std::string shown = player && formations.contains(player->selectedFormation)
                            ? player->selectedFormation
                            : (formations.empty() ? std::string() : formations.begin()->first);
    // The list is filled before SelectFormation runs, because Redraw writes the formation's name
    // into the cards that exist at that time.
    if (UIItemList* list = uiCharacterList.Get()) {
        list->SelectFor(*this, false, &UIFormationManager::SelectItem,
                        &UIFormationManager::DeselectItem);
        PlayerItemSort::List characters =
            OwnedItems([](const PlayerItem& item) { return item.CharacterData() != nullptr; });
        PlayerItemSort::SortLevel(characters);
        list->SetListItems(characters);
    }
    picked_ = Ref<UIItem>();
    // The name is empty only when there are no formations at all; then nothing is selected and no
    // request is sent.
    if (!shown.empty()) {
        SelectFormation(shown);
    }
}

void UIFormationManager::Hide() {
    UIBase::Hide();
    picked_ = Ref<UIItem>();
    // A pointer belongs to one visit: the next one starts with every arrow off.
    SetPicked(false);
    // SetPicked(false) leaves this arrow alone, so it has to be switched off separately.
    if (FormationTutorialArrowB* pointer = pickPointer.Get()) {
        pointer->SetArrowOff();
    }
    if (GameObject* holder = placedObject.Get()) {
        holder->SetActive(false);
    }
    if (UIItemList* list = uiCharacterList.Get()) {
        list->ClearListItems();
    }
}

// An unknown name is refused before anything changes, so the row on show and its tab stay as they
// are.
void UIFormationManager::SelectFormation(const std::string& formationName) {
    if (!formations.contains(formationName)) {
        return;
    }
    selected_ = formationName;
    for (const auto& [id, row] : formations) {
        if (UIFormation* shown = row.Get()) {
            // Each row is compared with the name, so the one shown before is turned off in the
            // same pass that turns on the new one, and the tab colours change with them.
            shown->GetGameObject().SetActive(id == formationName);
        }
        if (GameObject* button = tabs[id].Get(); button != nullptr && theme_ != nullptr) {
            button->GetComponent<UiImage>()->SetColor(id == formationName ? theme_->accent
                                                                          : theme_->secondary);
        }
    }
    // The row is drawn from the cached records at once, without waiting for the request below.
    Redraw(formationName);
    // Show comes through here too, so opening the screen also passes on a selection: the player's
    // current formation, or the first one if theirs is not among the rows.
    if (actions_ != nullptr) {
        actions_->SelectFormation(formationName);
    }
}

// While the list keeps a single selection, a new pick replaces the old one without a DeselectItem
// in between, so the pick, the pointers and the guide text are all overwritten here.
void UIFormationManager::SelectItem(UIDataItem& ui) {
    picked_ = Ref<UIItem>(dynamic_cast<UIItem*>(&ui));
    SetPicked(true);
    if (UiText* guide = textGuide.Get(); guide != nullptr && picked_ && picked_->data) {
        guide->SetText(LanguageManager::Format(ScreenText::FORMAT_TAP_SLOT_TO_PLACE,
                                               {picked_->data->ItemData()->title}));
    }
}

// Reached when the picked card is deselected with events, whether by the player's tap or by
// ClearSelectedItem.
void UIFormationManager::DeselectItem(UIDataItem&) {
    picked_ = Ref<UIItem>();
    SetPicked(false);
    if (UiText* guide = textGuide.Get()) {
        guide->SetText("");
    }
}

// Deselect(true) normally leads back through the list's event to DeselectItem. The same resets are
// repeated below so that the state also ends up cleared when the picked card no longer exists and
// no event is raised.
void UIFormationManager::ClearSelectedItem() {
    if (UIItem* card = picked_.Get()) {
        card->Deselect(true);
    }
    picked_ = Ref<UIItem>();
    SetPicked(false);
    if (UiText* guide = textGuide.Get()) {
        guide->SetText("");
    }
}

// An empty characterId is the request to empty the slot. With character c9 picked, a tap on slot 2
// sends c9 for position 2 whether or not the slot is occupied; with nothing picked and the slot
// holding c7, it sends an empty id for position 2.
void UIFormationManager::OnClickSlot(const std::string& formationName, int position) {
    if (actions_ == nullptr) {
        return;
    }
    std::string characterId;
    if (UIItem* card = picked_.Get(); card != nullptr && card->data) {
        // The id is taken first, since ClearSelectedItem drops the pick. The pick is used up by
        // this tap even if the request then fails.
        characterId = card->data->id;
        ClearSelectedItem();
    } else {
        // Nothing picked: an occupied slot is emptied, an empty one stays as it is.
        const auto slot = PlayerFormation::TryGetData(formationName, position);
        if (!slot || slot->itemId.empty()) {
            return;
        }
    }
    Ref<UIFormationManager> self(this);
    // The callback keeps its own copy of the name, as the reference passed in may be gone when the
    // answer arrives, and a Ref to the screen, which may have been destroyed by then.
    actions_->SetFormation(characterId, formationName, position, [self, formationName] {
        if (UIFormationManager* screen = self.Get()) {
            screen->OnSetFormationSuccess(formationName);
        }
    });
}

// Runs after the request has succeeded, so the redraw takes in the changed records. The holder
// turned on here stays on until Hide.
void UIFormationManager::OnSetFormationSuccess(const std::string& formationName) {
    Redraw(formationName);
    if (GameObject* holder = placedObject.Get()) {
        holder->SetActive(true);
    }
}

// Callers pass a name that has a row; the subscript would add an empty entry for any other.
void UIFormationManager::Redraw(const std::string& formationName) {
    if (UIFormation* row = formations[formationName].Get(); row != nullptr && theme_ != nullptr) {
        row->SetFormationData(UIItem::Template(*theme_));
    }
    // The characters' team markers follow the formation shown.
    if (UIItemList* list = uiCharacterList.Get()) {
        for (const auto& [id, card] : list->UIEntries()) {
            if (UIItem* shown = card.Get()) {
                shown->selectedFormationName = formationName;
                // The redraw has to be forced: the card still holds the same record object, so
                // IsDirty stays false and a new selectedFormationName alone would not be drawn.
                shown->ForceUpdate();
            }
        }
    }
}

} // namespace qelmo
