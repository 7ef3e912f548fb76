// What the battle manager needs of the battle's screens: the win, lose and pause screens,
// the friend-request offer, the action menu, the floating combat texts and the chat window. The
// screens themselves (their layouts, buttons and texts) live with the other screens and implement
// these; a fight run without screens (headless, or in tests) leaves them unset or plugs in its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qelmo {

struct FinishStageResult;
struct Player;

class IUIWin {
public:
    virtual ~IUIWin() = default;
    /// Shows the win screen with the finished stage's rating and rewards.
    virtual void Show(const FinishStageResult& result) = 0;
};

class IUILose {
public:
    virtual ~IUILose() = default;
    /// Shows the lose screen (revive, give up or restart).
    virtual void Show() = 0;
};

class IUIPauseGame {
public:
    virtual ~IUIPauseGame() = default;
    /// While it is visible the fight is paused (time scale 0) and pointer picks are ignored.
    virtual bool IsVisible() const = 0;
};

class IUIFriendRequest {
public:
    virtual ~IUIFriendRequest() = default;
    /// Offers to befriend `helper`; `onHidden` runs whenever the offer closes.
    virtual void Show(const std::shared_ptr<Player>& helper, std::function<void()> onHidden) = 0;
};

class IUICharacterActionManager {
public:
    virtual ~IUICharacterActionManager() = default;
    /// The action menu for the active player unit.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class GameObject;

/// A floating combat text made from one of the manager's templates.
class ICombatText {
public:
    virtual ~ICombatText() = default;
    virtual void SetAmount(int amount) = 0;
    /// Replaces the shown number with a text (the miss text).
    virtual void SetText(const std::string& text) = 0;
    /// Keeps the text over `anchor` (a unit's body anchor).
    virtual void Follow(GameObject& anchor) = 0;
};

/// The battle's radio chat window.
class IChatWindow {
public:
    virtual ~IChatWindow() = default;
    /// `teamColor`: 0 neutral, 1 friend, 2 enemy; seconds for the duration and the delay.
    virtual void ShowMessage(const std::string& text, int teamColor, float messageDuration,
                             float delayShow) = 0;
};

} // namespace qelmo
