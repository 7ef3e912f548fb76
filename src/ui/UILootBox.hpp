// The card of a loot box on a shop shelf: its title, description and icon, one row per pack
// with the price and its open button, and the button that shows the exact odds. Opening
// checks the balance first (the matching "not enough" warning, nothing sent), asks the
// player to confirm a price in gems, then asks the service and shows what came out in the reward
// dialog.
#pragma once

#include "definitions/LootBox.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "ui/UIDataItem.hpp"
#include "ui/UITheme.hpp"

#include <functional>
#include <vector>

namespace qelmo {

class ClientActions;
class UICurrency;
class UiButton;
class UiText;
struct PlayerItem;

class UILootBox : public UIDataItemOf<const LootBox*> {
public:
    /// Packs shown per card; a box with more offers its first ones.
    static constexpr int kPackRows = 2;

    Ref<UiText> textTitle;
    Ref<UiText> textDescription;
    Ref<UiText> textIcon;
    std::vector<Ref<UICurrency>> uiCurrencies;
    std::vector<Ref<UiButton>> openButtons;
    Ref<UiButton> oddsButton;
    /// The price icon's colour for boxes paid in soft and in hard currency.
    UiColor softColor, hardColor;
    /// Called with the box when its odds button is tapped.
    std::function<void(const LootBox&)> onShowOdds;
    /// How an open reaches the service; set by the shelf that shows the card.
    ClientActions* actions = nullptr;

    /// The card for shelves; its controls are named "<card>.open.<pack>", "<card>.price.<pack>"
    /// and "<card>.odds" once it holds a box (the card itself is named by its shelf).
    static ObjectTemplate Template(const UITheme& theme = UITheme::Default());

    bool IsEmpty() const override { return data == nullptr || data->Id().empty(); }
    void SetupInfo(const LootBox* box);
    /// Buys pack `packIndex` (past the last pack: the first); a pack paid in gems is bought
    /// only once the player confirms it.
    void OnClickOpen(int packIndex);
    void OnOpenSuccess(const std::vector<PlayerItem>& rewards);

private:
    /// Asks the service for the pack, the balance already checked.
    void Buy(int packIndex);

protected:
    void UpdateData() override { SetupInfo(data); }
    void Clear() override { SetupInfo(nullptr); }
};

} // namespace qelmo
