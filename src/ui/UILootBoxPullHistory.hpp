// The pull history: every loot box the player opened, newest first, with its time, box,
// pack, price and what each draw gave, read from the service (the player store keeps it,
// so it survives restarts). Refreshed every time the screen shows.
#pragma once

#include "engine/core/Ref.hpp"
#include "player/PlayerLootBoxPull.hpp"
#include "ui/UIBase.hpp"
#include "ui/UITheme.hpp"

#include <string>
#include <vector>

namespace qelmo {

class ClientActions;
class GameObject;
class UIControls;
class UiText;

class UILootBoxPullHistory : public UIBase {
public:
    /// Builds the screen "history" (hidden) under `parent`; it reads the pulls through
    /// `actions`.
    static UILootBoxPullHistory& Create(GameObject& parent, const UIControls& controls,
                                        ClientActions& actions);

    Ref<GameObject> rowContainer;
    Ref<UiText> textEmpty;

    void Show() override;
    /// Replaces the rows by one per pull, in the order given.
    void SetPulls(const std::vector<PlayerLootBoxPull>& pulls);
    /// One pull as its row reads: "2026-12-23 09:05  Supply Chest, pack 1 (x1)  1,000 GOLD:
    /// Iron Ore x2".
    static std::string RowText(const PlayerLootBoxPull& pull);

private:
    ClientActions* actions_ = nullptr;
    float rowHeight_ = 0;
    float portraitRowHeight_ = 0;
    /// A copy: the screen makes rows long after the controls it was built with are gone.
    UITheme theme_;
};

} // namespace qelmo
