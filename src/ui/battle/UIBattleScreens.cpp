/*
 * Builds the battle's whole on-screen interface on a canvas of its own and connects it to the
 * fight's manager in both directions. Attach runs once: it creates the layers in drawing order,
 * gives the widgets their manager pointer, then stores the screens in the manager and subscribes
 * the summary as an observer. From then on the fight reaches the screens through those manager
 * fields, and the pause button opens the pause screen by itself. The summary lives in the
 * component on the canvas root, and both end screens read that one object. OnDestroy undoes the
 * subscription and clears the screen pointers, so a manager that is still alive is not left
 * pointing at destroyed widgets.
 */
#include "ui/battle/UIBattleScreens.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "player/BasePlayerData.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/battle/UIBattleSummary.hpp"
#include "ui/battle/UICharacterActionManager.hpp"
#include "ui/battle/UICharacterStatsLayer.hpp"
#include "ui/battle/UICombatText.hpp"
#include "ui/battle/UIFriendRequestOffer.hpp"
#include "ui/battle/UIGamePlay.hpp"
#include "ui/battle/UILose.hpp"
#include "ui/battle/UIPauseGame.hpp"
#include "ui/battle/UITurnOrderBar.hpp"
#include "ui/battle/UIWin.hpp"

namespace qelmo {

namespace {

// Gives the manager one text template per kind of hit and the object that is to hold the floating
// texts. Sizes are scaled from the theme's single combat text size: with 40, a critical is 52, a
// miss 36 and the rest stay at 40.
void SetCombatTexts(GamePlayManager& manager, GameObject& container, const UITheme& theme) {
    const float size = theme.combatTextSize;
    manager.combatTextContainer = &container;
    manager.damageTextTemplate =
        UICombatText::Template("battle.text.damage", theme, theme.text, size);
    manager.criticalTextTemplate =
        UICombatText::Template("battle.text.critical", theme, theme.critical, size * 1.3f);
    manager.blockTextTemplate =
        UICombatText::Template("battle.text.block", theme, theme.textMuted, size);
    manager.healTextTemplate = UICombatText::Template("battle.text.heal", theme, theme.heal, size);
    manager.poisonTextTemplate =
        UICombatText::Template("battle.text.poison", theme, theme.poison, size);
    manager.missTextTemplate =
        UICombatText::Template("battle.text.miss", theme, theme.textMuted, size * 0.9f);
}

// Creates the bar over the whole canvas and fills in the UIGamePlay fields for the wave text, the
// pause button and the two toggles. The caller adds the pause listener, because the pause screen
// does not exist yet at this point.
UIGamePlay& BuildBattleBar(const UIControls& controls, GameObject& parent,
                           GamePlayManager& manager) {
    const UITheme& theme = controls.Theme();
    GameObject& bar = controls.Group(parent, "battle.bar", RectLayout::Stretch()).GetGameObject();
    auto& gamePlay = bar.AddComponent<UIGamePlay>();
    gamePlay.manager = &manager;
    // Upright, the switches take the top line and the wave counter goes under them.
    const glm::vec2 waveSize{260, theme.smallButtonSize.y};
    const RectLayout waveAt = UIControls::TopLeft({theme.padding, theme.padding}, waveSize);
    UiText& wave = controls.Label(bar, "battle.wave", waveAt, "", theme.headingSize);
    // The landscape place is passed again beside the upright one, so the layout holds both and can
    // go back when the screen is turned.
    wave.GetGameObject().AddComponent<UiPortraitLayout>(
        waveAt,
        UIControls::TopLeft({theme.padding, theme.padding + waveSize.y + theme.spacing}, waveSize));
    wave.SetVerticalAlignment(UiVerticalAlignment::Middle);
    gamePlay.textWave = &wave;

    const float height = theme.smallButtonSize.y;
    // Places a control by its top right corner, with `right` as the distance from the bar's right
    // edge. The lambda only reads that distance; the caller has to advance it after each control.
    auto topRight = [&](float right, float width) {
        return RectLayout::Fixed({1, 0}, {1, 0}, {-right, theme.padding}, {width, height});
    };
    float right = theme.padding;
    gamePlay.buttonPause = &controls.Button(bar, "battle.pause", topRight(right, height),
                                            UIIcon::Pause, UIControls::ButtonStyle::Secondary);
    // Controls are laid from right to left, so each step adds the width just used plus a gap. With
    // padding 20, height 60 and spacing 10, pause sits at 20, the speed toggle at 100 and the
    // automatic play toggle at 300.
    right += height + theme.spacing * 2;
    const float speedWidth = 190;
    gamePlay.toggleSpeedMultiply = &controls.TextToggle(
        bar, "battle.speed", topRight(right, speedWidth), ScreenText::DOUBLE_SPEED);
    right += speedWidth + theme.spacing;
    gamePlay.toggleAutoPlay =
        &controls.TextToggle(bar, "battle.auto", topRight(right, 130), ScreenText::AUTO);
    return gamePlay;
}

} // namespace

UIBattleScreens& UIBattleScreens::Attach(World& world, GamePlayManager& manager,
                                         const UIBattleScreensSettings& settings) {
    // The reference is handed on to widgets that keep it, such as the unit bars' layer, so a
    // caller's theme has to live as long as they do.
    const UITheme& theme = settings.theme ? *settings.theme : UITheme::Default();
    const UIControls controls(theme);
    UiCanvas& canvas = UiCanvas::Create(world, "battle.canvas");
    GameObject& root = canvas.GetGameObject();
    auto& screens = root.AddComponent<UIBattleScreens>();
    // Held as a Ref rather than a plain pointer, so OnDestroy can tell whether the manager still
    // exists.
    screens.manager_ = manager;

    // Bottom to top: unit bars, combat texts, the battle bar and menus, the end screens.
    GameObject& bars = controls.Group(root, "battle.units", RectLayout::Stretch()).GetGameObject();
    auto& layer = bars.AddComponent<UICharacterStatsLayer>();
    layer.manager = &manager;
    layer.theme = &theme;
    GameObject& texts = controls.Group(root, "battle.texts", RectLayout::Stretch()).GetGameObject();
    SetCombatTexts(manager, texts, theme);

    screens.gamePlay = &BuildBattleBar(controls, root, manager);
    screens.turnOrder = &UITurnOrderBar::Create(root, theme, settings.turnOrderLength);
    screens.turnOrder->manager = &manager;
    screens.actionMenu = &UICharacterActionManager::Create(root, theme, settings.skillButtons);
    screens.actionMenu->manager = &manager;

    // The database may be absent; the revive price is then 0 and the lose screen's database
    // pointer stays null.
    const GameDatabase* database = BasePlayerData::GameDatabase();
    screens.win = &UIWin::Create(root, controls);
    screens.lose = &UILose::Create(root, controls, database ? database->revivePrice : 0);
    screens.lose->database = database;
    screens.pause = &UIPauseGame::Create(root, controls, settings.openSettings);
    screens.friendRequest = &UIFriendRequestOffer::Create(root, controls, manager.actions);
    // Both tables point into this component's own summary, which shares the life of the canvas
    // they stand on.
    for (UIBattleSummary* table : {screens.win->uiSummary, screens.lose->uiSummary}) {
        table->summary = &screens.summary;
    }
    screens.win->manager = &manager;
    screens.win->lowerMusic = settings.lowerMusic;
    screens.lose->manager = &manager;
    screens.lose->lowerMusic = settings.lowerMusic;
    screens.pause->manager = &manager;
    // The listener captures the screen's pointer by value; capturing the local `screens`
    // reference's field is not needed. Button and screen hang under the same canvas root.
    UIPauseGame* pause = screens.pause;
    screens.gamePlay->buttonPause->OnClick().AddListener([pause] { pause->Show(); });

    manager.uiWin = screens.win;
    manager.uiLose = screens.lose;
    manager.uiPauseGame = screens.pause;
    manager.uiFriendRequest = screens.friendRequest;
    manager.uiCharacterActionManager = screens.actionMenu;
    // Paired with the Unsubscribe in OnDestroy. The manager refers to the summary inside this
    // component, so the subscription must end before the component's memory goes.
    manager.observers.Subscribe(screens.summary);
    return screens;
}

void UIBattleScreens::OnDestroy() {
    // The manager may outlive the canvas by a moment while the scene is torn down.
    if (GamePlayManager* manager = manager_.Get()) {
        manager->observers.Unsubscribe(summary);
        manager->uiWin = nullptr;
        manager->uiLose = nullptr;
        manager->uiPauseGame = nullptr;
        manager->uiFriendRequest = nullptr;
        manager->uiCharacterActionManager = nullptr;
        manager->combatTextContainer = nullptr;
    }
}

} // namespace qelmo
