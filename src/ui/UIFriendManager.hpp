// The friends screen: three tabs, each a list of player cards with the actions that fit it.
// The helpers (the players who may join a stage) can be asked to be friends; friends can be
// removed; friend requests can be accepted or declined. A tab's list is read from the
// service each time the tab shows, so an answer given elsewhere is never shown stale.
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

#include <array>
#include <string>

namespace qelmo {

class ClientActions;
class GameObject;
class UIControls;
class UIPlayer;
class UIPlayerList;
class UiText;
struct UITheme;

class UIFriendManager : public UIBase {
public:
    enum class Tab { Helpers, Friends, Requests };

    /// Builds the screen "friends" (hidden) under `parent`.
    static UIFriendManager& Create(GameObject& parent, const UIControls& controls,
                                   ClientActions& actions);

    struct Page {
        Ref<GameObject> tab;      ///< the tab's button
        Ref<GameObject> viewport; ///< what the tab shows
        Ref<UIPlayerList> list;
        const char* emptyTextKey = nullptr; ///< the key of what the tab says without a card
    };
    std::array<Page, 3> pages;
    Ref<UiText> textEmpty;
    /// The answer to the last friend action ("Friend request sent to Aria").
    Ref<UiText> textStatus;

    Tab SelectedTab() const { return selected_; }
    UIPlayerList* List(Tab tab) const { return pages[static_cast<int>(tab)].list.Get(); }

    void Show() override;
    /// Shows the tab's list, read anew from the service, and hides the others.
    void SelectTab(Tab tab);

protected:
    void Update() override;

private:
    void HookCard(UIPlayer& card);
    void SetStatus(const std::string& text);

    Tab selected_ = Tab::Helpers;
    const UITheme* theme_ = nullptr;
};

} // namespace qelmo
