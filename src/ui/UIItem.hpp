// The card of an owned character or piece of equipment, used wherever an item is shown:
// name, description, icon, stats, level bar, prices, reward experience, whether it stands in
// a team or is worn, and a selected amount against a required amount. A card is selected by
// amount: selecting it takes the whole owned stack, and a list's selection of cards is a
// selection of amounts. Template builds the standard card for lists.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiEvent.hpp"
#include "player/PlayerItem.hpp"
#include "ui/UIDataItem.hpp"
#include "ui/UITheme.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

class UIAttributes;
class UICurrency;
class UILevel;
class UiButton;
class UiImage;
class UiText;

class UIItem : public UIDataItemOf<std::shared_ptr<PlayerItem>> {
public:
    /// Which single value `textDisplayStats` shows.
    enum class DisplayStats : std::int32_t {
        Level = 0,
        SellPrice = 1,
        RewardExp = 2,
        SelectedAmount = 3,
        AttributeHp = 4, // 4 to 23: the stats, in the order of kAttributeRows
        AttributeBlockDamageRate = 23,
        Hidden = 24,
    };

    Ref<UiText> textTitle;
    Ref<UiText> textDescription;
    // Buttons that offer the item to an upgrade screen (optional; a screen assigns them):
    // each is clickable only while the card holds an item that screen can take, and raises
    // its event with the item; the screen that holds both the card and the upgrade screen
    // listens and hands the item over.
    Ref<UiButton> buttonLevelUp;
    UiEvent<const std::shared_ptr<PlayerItem>&> eventSelectLevelUpItem;
    Ref<UiButton> buttonEvolve;
    UiEvent<const std::shared_ptr<PlayerItem>&> eventSelectEvolveItem;
    Ref<UiButton> buttonSell;
    UiEvent<const std::shared_ptr<PlayerItem>&> eventSelectSellItem;
    Ref<UiImage> imageIcon;
    /// A glyph that stands for the item's kind while it has no icon image of its own.
    Ref<UiText> textKindIcon;
    /// The formation chosen on the screen the card is on; empty: none.
    std::string selectedFormationName;
    Ref<GameObject> inTeamObject;
    Ref<GameObject> inSelectedTeamObject;
    Ref<GameObject> equippedObject;
    bool notShowInTeamStatus = false;
    bool notShowEquippedStatus = false;
    DisplayStats displayStats = DisplayStats::Level;
    Ref<UiText> textDisplayStats;
    Ref<UiText> textAttributes;
    Ref<UILevel> uiLevel;
    Ref<UIAttributes> uiAttributes;
    Ref<UICurrency> uiEvolvePrice;
    Ref<UICurrency> uiSellPrice;
    Ref<UiText> textRewardExp;
    Ref<UiText> textSelectedAmount;
    bool useFormatForInfo = false;
    bool excludeEquipmentAttributes = false;
    /// What to draw for a record whose definition is not one of the database's items (a foe
    /// in a stage's preview): its definition and level. Call ForceUpdate after setting them.
    const BaseItem* previewDefinition = nullptr;
    int previewLevel = 0;

    /// The standard card (theme.itemCardSize): icon, title, the display value, markers,
    /// level bar and amount. Its texts are "card.title", "card.stats", "card.amount"; lists
    /// rename each card's object to its stable name.
    static ObjectTemplate Template(const UITheme& theme = UITheme::Default());

    int SelectedAmount() const { return selectedAmount_; }
    /// Stores the smaller of `amount` and the owned amount, then redraws the amount text.
    void SetSelectedAmount(int amount);
    int RequiredAmount() const { return requiredAmount_; }
    void SetRequiredAmount(int amount);

    bool Selected() const override { return selectedAmount_ > 0; }
    void SetSelected(bool isSelected) override;
    /// Selects `amount` of the stack.
    void Select(int amount, bool invokeEvent);
    using UIDataItem::Select;

    void SetupSelectedAmount();
    // What the upgrade buttons do; each does nothing without its screen.
    void OnClickLevelUp();
    void OnClickEvolve();
    void OnClickSell();
    void SetupInfo(const PlayerItem* record);
    bool IsEmpty() const override { return !data || data->dataId.empty(); }

protected:
    void Awake() override;
    void Update() override;
    void UpdateData() override;
    void Clear() override;

private:
    int OwnedAmount() const { return data ? data->amount : 0; }
    void UpdateDisplayStats();
    void UpdateMarkers();
    void BindButtons();

    int selectedAmount_ = 0;
    int requiredAmount_ = 0;
    std::uint64_t levelUpListener_ = 0, evolveListener_ = 0, sellListener_ = 0;
};

} // namespace qelmo
