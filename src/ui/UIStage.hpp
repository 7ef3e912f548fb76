// A stage card of the stage map: title, number, description, stamina cost, experience
// rewards, possible drops and foes, the stars of the stored rating of its latest win, and a
// lock while the player has not unlocked it (its buttons then do nothing). Cards of stages
// more than seven numbers past the last unlocked level are not listed at all. Choosing the
// card hands its stage to the preparation panel.
#pragma once

#include "definitions/BaseStage.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiEvent.hpp"
#include "ui/UIDataItem.hpp"

#include <string>
#include <vector>

namespace qelmo {

class PreferencesStore;
class UIControls;
struct UITheme;
class UIItemList;
class UIStamina;
class UiButton;
class UiImage;
class UiText;

class UIStage : public UIDataItemOf<const BaseStage*> {
public:
    Ref<UiText> textTitle;
    Ref<UiText> textDescription;
    Ref<UiText> textStageNumber;
    Ref<UiImage> imageIcon;
    /// The rating stars, in order.
    std::vector<Ref<GameObject>> stars;
    bool autoStart = false;
    Ref<UIStamina> uiRequireStamina;
    Ref<UiText> textRewardPlayerExp;
    Ref<UiText> textRewardCharacterExp;
    Ref<UIItemList> uiRewardsItemList;
    Ref<UIItemList> uiEnemyItemList;
    std::vector<Ref<UiButton>> interactableButtonsWhenUnlocked;
    std::vector<Ref<GameObject>> activeObjectsWhenUnlocked;
    std::vector<Ref<GameObject>> inactiveObjectsWhenUnlocked;
    /// Raised with the card's stage when the card is chosen; the screen that holds the card
    /// and the preparation panel hands the stage over.
    UiEvent<const BaseStage*> eventSetStagePreparation;
    /// An arena card keeps no unlock, listing or star rules.
    bool isArena = false;
    /// Where the ratings and the last unlocked level are kept; without one there are none.
    PreferencesStore* preferences = nullptr;

    /// The map's card in `layout`, named `name` (its visible text is the title; pressing it
    /// chooses the stage). With `withLists` it also lists the drops ("<name>.rewards") and
    /// the foes ("<name>.foes") below, for the preparation panel.
    static UIStage& Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                           const UIControls& controls, bool withLists);
    /// How tall the card with its lists is drawn in full.
    static float DetailHeight(const UITheme& theme);

    /// The stored rating of the latest win, -1 when there is none.
    int StoredRating() const;
    void SetStars(int starCount);
    void UpdateElementsWhenUnlocked();
    void SetStagePreparationData();
    void SetupInfo(const BaseStage* stage);
    bool IsEmpty() const override { return data == nullptr || data->Id().empty(); }

protected:
    void UpdateData() override { SetupInfo(data); }
    void Clear() override {}
};

} // namespace qelmo
