// The game instance's shared dialogs and busy indicator, on a canvas of their own that stays
// on top of every screen and survives scene changes: the message dialog ("dialog.*"), the
// input dialog ("input.*"), the reward dialog ("reward.*") and the busy indicator ("busy",
// which also keeps presses off the screen while a service call runs). Attach them in the
// builder that makes the game instance, before its start-up.
#pragma once

#include "ui/UITheme.hpp"

namespace qelmo {

class GameInstance;
class UIInputDialog;
class UIMessageDialog;
class UIRewardItemsDialog;
class GameObject;

struct UISharedDialogs {
    UIMessageDialog* messageDialog = nullptr;
    UIInputDialog* inputDialog = nullptr;
    UIRewardItemsDialog* rewardItemsDialog = nullptr;
    GameObject* busy = nullptr;

    /// Draws above the screens' canvases.
    static constexpr int kSortOrder = 100;

    /// Builds the dialogs and hands them to `instance`.
    static UISharedDialogs Attach(GameInstance& instance,
                                  const UITheme& theme = UITheme::Default());
};

} // namespace qelmo
