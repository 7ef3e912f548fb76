// The back-stack of one screen: Next hides the panel on top (or the default entry) and shows
// a new one on top of it; Back hides the top and shows the one below, or the default entry
// when the stack empties. Two sets of objects follow whether the screen is at its default
// entry (a main menu's buttons, a back button).
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

#include <vector>

namespace qelmo {

class UIHistoryManager : public UIBase {
public:
    /// Shown while the stack is empty (optional).
    Ref<UIBase> defaultEntry;
    /// Active exactly while the stack is empty.
    std::vector<Ref<GameObject>> showingObjectsWhenStayAtDefaultEntry;
    /// Active exactly while the stack is not empty.
    std::vector<Ref<GameObject>> hiddingObjectsWhenStayAtDefaultEntry;
    /// The panels opened with Next, the last on top.
    std::vector<Ref<UIBase>> ShownUis;

    void Next(UIBase* ui);
    void Back();
    void UpdateShowingAndHiddingObjects();
    /// Sets the process-wide arena flag (the preparation screen then starts at once, and a
    /// won arena fight does not count as a cleared level).
    void SetArenaMode(bool isArena);

protected:
    void Awake() override;

private:
    void ShowTopOrDefault();
};

} // namespace qelmo
