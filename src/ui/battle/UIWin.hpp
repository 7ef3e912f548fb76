// The win screen: the player's card, the rating as stars, the rewards (player and character
// experience, gold, the items that dropped, as cards), the fight's summary, and three ways on: play
// the stage again, back to the management scene, or the next stage (usable only when the stage
// unlocks one). Showing it stores the rating under "RATING" + the stage number and raises the
// device's last unlocked level (outside the arena); before the formation tutorial has been seen, a
// player past stage 3 is taken to the management scene by itself half a second later.
#pragma once

#include "battle/BattleScreens.hpp"
#include "engine/core/Ref.hpp"
#include "service/GameServiceResult.hpp"
#include "ui/UIBase.hpp"

#include <array>
#include <functional>
#include <optional>

namespace qelmo {

class GamePlayManager;
class UIBattleSummary;
class UIControls;
class UIItemList;
class UIPlayer;
class UiButton;
class UiText;
struct UITheme;

class UIWin : public UIBase, public IUIWin {
public:
    UIPlayer* uiPlayer = nullptr;
    std::array<Ref<UiText>, 3> stars;
    Ref<UiText> textRating;
    Ref<UiText> textRewardPlayerExp;
    Ref<UiText> textRewardCharacterExp;
    Ref<UiText> textRewardSoftCurrency;
    /// The dropped items' cards; hidden, with `noRewardsUI` shown instead, without drops.
    UIItemList* uiRewardItems = nullptr;
    Ref<GameObject> rewardsFullUI;
    Ref<GameObject> noRewardsUI;
    Ref<UiButton> buttonRestart;
    Ref<UiButton> buttonGoToManageScene;
    Ref<UiButton> buttonGoToNextStage;
    Ref<GameObject> loadingUI;
    UIBattleSummary* uiSummary = nullptr;
    GamePlayManager* manager = nullptr;
    const UITheme* theme = nullptr;
    /// Lowers the music while the screen is up; none without audio.
    std::function<void()> lowerMusic;

    std::optional<FinishStageResult> data;

    void Show(const FinishStageResult& result) override;
    void Show() override;
    void SetData(const FinishStageResult& result);
    void Clear();
    bool IsEmpty() const { return !data.has_value(); }

    /// Builds the screen (hidden) under `parent`.
    static UIWin& Create(GameObject& parent, const UIControls& controls);

private:
    void UpdateData();
    void ShowRating(int rating);
    void StartLoading();
    void GoToManageScene();
    void GoToNextStage();
    void Restart();
};

} // namespace qelmo
