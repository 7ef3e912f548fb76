/*
 * Switches list entries off and on as they leave and enter the visible area. LateUpdate compares
 * each entry's rectangle with the widened viewport and calls Pause or Resume only when its state
 * must change. The paused_ map remembers what Pause switched off, and Resume restores just that
 * and drops the record.
 */
#include "ui/UIScrollWindow.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <unordered_set>

namespace qelmo {

namespace {

bool Overlaps(const UiRect& a, const UiRect& b) {
    // The comparisons are strict, so rectangles that only touch don't overlap: an entry from 100
    // to 200 is outside a view that starts at 200.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

} // namespace

void UIScrollWindow::Pause(GameObject& entry) {
    Paused& paused = paused_[&entry];
    paused.entry = Ref<GameObject>(&entry);
    for (GameObject* part : entry.Children()) {
        // A part that is already off isn't recorded, otherwise Resume would show something the
        // entry had hidden itself.
        if (part->ActiveSelf()) {
            part->SetActive(false);
            paused.parts.emplace_back(part);
        }
    }
    for (const auto& component : entry.Components()) {
        // The entry's own rectangle stays, so the layout keeps its place.
        if (dynamic_cast<RectTransform*>(component.get()) == nullptr && component->Enabled()) {
            component->SetEnabled(false);
            paused.components.push_back(component.get());
        }
    }
}

void UIScrollWindow::Resume(GameObject& entry) {
    const auto found = paused_.find(&entry);
    if (found == paused_.end()) {
        return;
    }
    for (const Ref<GameObject>& part : found->second.parts) {
        // A part may have been destroyed while the entry was paused; its Ref is then empty and it
        // is skipped.
        if (GameObject* shown = part.Get()) {
            shown->SetActive(true);
        }
    }
    for (Component* component : found->second.components) {
        component->SetEnabled(true);
    }
    paused_.erase(found);
}

void UIScrollWindow::LateUpdate() {
    const RectTransform* view = viewport.Get();
    GameObject* entries = content.Get();
    if (view == nullptr || entries == nullptr) {
        return;
    }
    UiRect seen = view->Rect();
    // The margin is added on all four sides, so the size grows by twice its value: a view from 0
    // to 400 with a margin of 50 becomes -50 to 450, which is 500 long.
    seen.x -= margin;
    seen.y -= margin;
    seen.width += 2 * margin;
    seen.height += 2 * margin;
    // Entries gone since the last frame are forgotten (a new entry may reuse an address).
    const std::unordered_set<const GameObject*> current(entries->Children().begin(),
                                                        entries->Children().end());
    std::erase_if(paused_, [&current](const auto& entry) {
        return !current.contains(entry.first) || entry.second.entry.Get() != entry.first;
    });
    for (GameObject* entry : entries->Children()) {
        const auto* rect = entry->GetComponent<RectTransform>();
        if (rect == nullptr || entry->IsDestroyed()) {
            continue;
        }
        const bool isPaused = paused_.contains(entry);
        const bool isSeen = Overlaps(rect->Rect(), seen);
        // An entry whose state already fits is left alone. Pausing it again would find nothing
        // left to switch off, and resuming needs a record.
        if (isSeen && isPaused) {
            Resume(*entry);
        } else if (!isSeen && !isPaused) {
            Pause(*entry);
        }
    }
}

} // namespace qelmo
