// The shop: its loot boxes by shelf (one shelf per category of the boxes on offer, chosen
// by tab), a lucky shelf of boxes drawn at random, the odds window and the pull history.
// Shelves are rebuilt on every show from the boxes the service offers; the lucky shelf
// draws anew each time it is chosen.
#pragma once

#include "engine/core/Ref.hpp"
#include "platform/RandomSource.hpp"
#include "ui/UIBase.hpp"

#include <cstdint>
#include <vector>

namespace qelmo {

class ClientActions;
class GameObject;
class LootBox;
class UIControls;
class UILootBoxList;
class UILootBoxOdds;
class UILootBoxPullHistory;

class UILootBoxManager : public UIBase {
public:
    /// Shelf tabs the screen has; categories past them share the last tab.
    static constexpr int kShelves = 4;

    /// Builds the screen "shop" with its odds window and history screen (hidden) under
    /// `parent`; `seed` drives the lucky shelf's draws, `actions` take the cards' opens.
    static UILootBoxManager& Create(GameObject& parent, const UIControls& controls,
                                    std::uint64_t seed, ClientActions& actions);

    Ref<UILootBoxList> uiLootBoxList;
    Ref<UILootBoxOdds> uiOdds;
    Ref<UILootBoxPullHistory> uiHistory;
    /// Boxes drawn for the lucky shelf.
    int count = 3;
    RandomSource random;

    void Show() override;
    /// Shows the shelf of one category.
    void ShowShelf(int category);
    /// Draws `count` boxes on offer, uniformly, repeats allowed (a repeat has one card).
    void ShowRandomShelf();
    /// The boxes on offer, in the game database's order.
    static std::vector<const LootBox*> AvailableLootBoxes();

private:
    /// Shows `boxes` as cards that open through the screen's actions and show odds here.
    void ShowBoxes(const std::vector<const LootBox*>& boxes);

    std::vector<Ref<GameObject>> tabs_;
    ClientActions* actions_ = nullptr;
};

} // namespace qelmo
