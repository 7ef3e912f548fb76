#include "ui/ManagementScreens.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/ScreenText.hpp"
#include "ui/TutorialPointers.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIEquipmentManager.hpp"
#include "ui/UIFormationManager.hpp"
#include "ui/UIFriendManager.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIInventoryManager.hpp"
#include "ui/UIItemEvolve.hpp"
#include "ui/UIItemLevelUp.hpp"
#include "ui/UIItemSell.hpp"
#include "ui/UILootBoxManager.hpp"
#include "ui/UIReplayList.hpp"

namespace qelmo {

void ManagementScreens::Add(GameObject& screens, UIHistoryManager& history,
                            const UIControls& controls, ClientActions& actions,
                            PreferencesStore* preferences, IReplayShelf* replays) {
    const UITheme& theme = controls.Theme();
    UIItemLevelUp& levelUp = UIItemLevelUp::Create(screens, controls, actions);
    UIItemEvolve& evolve = UIItemEvolve::Create(screens, controls, actions);
    UIItemSell& sell = UIItemSell::Create(screens, controls, actions);
    UIInventoryManager& inventory =
        UIInventoryManager::Create(screens, controls, levelUp, evolve, sell);
    UILootBoxManager& shop = UILootBoxManager::Create(screens, controls, 0, actions);
    UIFormationManager& formation =
        UIFormationManager::Create(screens, controls, actions, preferences);
    UIFriendManager& friends = UIFriendManager::Create(screens, controls, actions);
    UIReplayList& replayList = UIReplayList::Create(screens, controls, replays);
    inventory.equipmentScreen =
        Ref<UIEquipmentManager>(&UIEquipmentManager::Create(screens, controls, actions));

    struct Entry {
        const char* name;
        const char* label;
        UIBase* screen;
    };
    // The entries: a row in the bottom-left corner, or a tab bar along the bottom edge while
    // the window is taller than wide.
    const RectLayout corner =
        RectLayout::Fixed({0.0f, 1.0f}, {0.0f, 1.0f}, {theme.padding, -theme.padding},
                          {5 * theme.buttonSize.x + 4 * theme.spacing, theme.buttonSize.y});
    const RectLayout tabBar{
        {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, theme.buttonSize.y}};
    GameObject& bar = controls.Group(screens, "manage.entries", corner).GetGameObject();
    bar.AddComponent<UiPortraitLayout>(corner, tabBar);
    UiBoxLayout& row = controls.Row(bar, "manage.entries.tabs", RectLayout::Stretch());
    GameObject& tabs = row.GetGameObject();
    Ref<UIHistoryManager> stack(&history);
    for (const Entry& entry : {Entry{"manage.inventory", ScreenText::INVENTORY, &inventory},
                               Entry{"manage.shop", ScreenText::SHOP, &shop},
                               Entry{"manage.formations", ScreenText::FORMATIONS, &formation},
                               Entry{"manage.friends", ScreenText::FRIENDS, &friends},
                               Entry{"manage.replays", ScreenText::REPLAYS, &replayList}}) {
        Ref<UIBase> screen(entry.screen);
        UiButton& button =
            controls.TextButton(tabs, entry.name, RectLayout::Stretch(), entry.label);
        button.OnClick().AddListener([stack, screen] {
            if (UIHistoryManager* shown = stack.Get()) {
                shown->Next(screen.Get());
            }
        });
        // A tab a fifth of a phone's width holds its label a little below the small size, over
        // the tab's whole width.
        GameObject& label =
            button.GetGameObject().GetComponentInChildren<UiText>()->GetGameObject();
        label.AddComponent<UiPortraitFontSize>(theme.bodySize, 0.8f * theme.smallSize);
        label.AddComponent<UiPortraitLayout>(label.GetComponent<RectTransform>()->Layout(),
                                             RectLayout::Stretch());
    }
    // Above the row: the story pointer while no stage is won, and after a lost fight the
    // hint to make the heroes stronger.
    const float line = theme.bodySize * 1.5f;
    const RectLayout above{
        {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -0.1f * theme.bodySize}, {0.0f, line}};
    GameObject& storyObject =
        controls.Group(bar, "manage.story", RectLayout::Stretch()).GetGameObject();
    storyObject.SetActive(false);
    auto& story = storyObject.AddComponent<StoryTutorialArrow>();
    story.preferences = preferences;
    story.arrow = Ref<GameObject>(&controls
                                       .TextPointer(storyObject, "manage.story.arrow", above,
                                                    UIIcon::Play, ScreenText::POINTER_TAP_STAGE)
                                       .GetGameObject());
    storyObject.SetActive(true);
    GameObject& hintObject =
        controls.Group(bar, "manage.hint", RectLayout::Stretch()).GetGameObject();
    hintObject.SetActive(false);
    auto& hint = hintObject.AddComponent<LooseHint>();
    hint.arrow =
        Ref<GameObject>(&controls
                             .TextPointer(hintObject, "manage.hint.arrow",
                                          RectLayout{{0.0f, 0.0f},
                                                     {1.0f, 0.0f},
                                                     {0.0f, 1.0f},
                                                     {0.0f, -1.7f * theme.bodySize},
                                                     {0.0f, line}},
                                          UIIcon::LevelUp, ScreenText::POINTER_LEVEL_HEROES)
                             .GetGameObject());
    hint.arrow->SetActive(false);
    hintObject.SetActive(true);
    // Over the formations entry, once the player reaches the formation level: pointer A. It
    // shares the story pointer's row, which is gone by then.
    GameObject& formationObject =
        controls.Group(bar, "manage.formations.pointer", RectLayout::Stretch()).GetGameObject();
    formationObject.SetActive(false);
    auto& pointerA = formationObject.AddComponent<FormationTutorialArrow>();
    pointerA.preferences = preferences;
    // Over the third of the five entries, which starts two fifths along; on a tall window,
    // where that part of the width is narrow, on two lines.
    const auto overThird = [&theme](float height) {
        return RectLayout{{0.4f, 0.0f},
                          {1.0f, 0.0f},
                          {0.0f, 1.0f},
                          {0.0f, -0.1f * theme.bodySize},
                          {0.0f, height}};
    };
    pointerA.arrow = Ref<GameObject>(&controls
                                          .TextPointer(formationObject, "manage.formations.arrow",
                                                       overThird(line), UIIcon::PointDown,
                                                       ScreenText::POINTER_ARRANGE_TEAM)
                                          .GetGameObject());
    pointerA.arrow->AddComponent<UiPortraitLayout>(overThird(line), overThird(2 * line));
    pointerA.arrow->SetActive(false);
    if (FormationTutorialArrowC* slotPointer = formation.slotPointer.Get()) {
        slotPointer->pointerA = Ref<FormationTutorialArrow>(&pointerA);
    }
    formationObject.SetActive(true);
    // The row belongs to the map: it goes while another screen is open.
    history.showingObjectsWhenStayAtDefaultEntry.emplace_back(&bar);
    history.UpdateShowingAndHiddingObjects();
}

} // namespace qelmo
