// A keyed list of entries on a screen. UIList is the part that does not depend on the entry
// type: the selection rules (selectable at all, one or many, how many at most) and the
// events that re-raise an entry's select and deselect. UIListOf<T> holds the entries, keyed
// by the id of the record each shows, made from a template inside a container and kept in
// the order they were made.
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "ui/UIBase.hpp"
#include "ui/UIDataItem.hpp"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qelmo {

class UIList : public UIBase {
public:
    /// At most this many entries selected; 0 or less: no limit.
    int limitSelection = 0;
    bool selectable = false;
    bool multipleSelection = false;
    UIDataItem::UIDataItemEvent eventSelect;
    UIDataItem::UIDataItemEvent eventDeselect;

    /// Selected entries as last counted by the list's selection rebuild.
    int SelectedAmount() const { return selectedAmount_; }

    /// Makes the list selectable (one entry, or many) and tells `owner` of every pick and
    /// unpick. The handlers replace those of the last call, so a screen shown again is told
    /// once, and nobody is told once the owner is gone.
    template <class Owner>
    void SelectFor(Owner& owner, bool multiple, void (Owner::*onSelect)(UIDataItem&),
                   void (Owner::*onDeselect)(UIDataItem&)) {
        selectable = true;
        multipleSelection = multiple;
        eventSelect.RemoveListener(ownerSelectListener_);
        eventDeselect.RemoveListener(ownerDeselectListener_);
        const Ref<Owner> self(&owner);
        const auto tell = [self](void (Owner::*handler)(UIDataItem&)) {
            return [self, handler](UIDataItem& ui) {
                if (Owner* shown = self.Get()) {
                    (shown->*handler)(ui);
                }
            };
        };
        ownerSelectListener_ = eventSelect.AddListener(tell(onSelect));
        ownerDeselectListener_ = eventDeselect.AddListener(tell(onDeselect));
    }

protected:
    int selectedAmount_ = 0;

private:
    UIDataItem::UIDataItemEvent::ListenerId ownerSelectListener_ = 0;
    UIDataItem::UIDataItemEvent::ListenerId ownerDeselectListener_ = 0;
};

template <class T> class UIListOf : public UIList {
public:
    using Entries = std::vector<std::pair<std::string, Ref<T>>>;

    /// Shown exactly while the list has no entries (optional).
    Ref<GameObject> emptyInfoObject;
    /// Parent of new entries; the list's own object when unset.
    Ref<GameObject> container;
    /// What each entry is made from; the template's root must hold a T.
    ObjectTemplate entryTemplate;

    /// The entries in the order they were made.
    const Entries& UIEntries() const { return entries_; }
    /// The entry for `id`, or none.
    T* Find(const std::string& id) const {
        const auto found = index_.find(id);
        return found == index_.end() ? nullptr : found->second.Get();
    }

    /// The entry for `id`: the existing one unchanged, or a new copy of the template. None
    /// for an empty id.
    virtual T* SetListItem(const std::string& id) {
        if (id.empty()) {
            return nullptr;
        }
        if (T* existing = Find(id)) {
            return existing;
        }
        GameObject* parent = container ? container.Get() : &GetGameObject();
        GameObject* made = GetWorld().Instantiate(entryTemplate, parent);
        T* entry = made != nullptr ? made->GetComponent<T>() : nullptr;
        if (entry == nullptr) {
            return nullptr;
        }
        made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        made->SetActive(true);
        entries_.emplace_back(id, Ref<T>(entry));
        index_.emplace(id, Ref<T>(entry));
        return entry;
    }

    /// False for an unknown id; otherwise the entry goes (its object is destroyed).
    virtual bool RemoveListItem(const std::string& id) {
        const auto found = index_.find(id);
        if (found == index_.end()) {
            return false;
        }
        if (T* entry = found->second.Get()) {
            entry->GetGameObject().Destroy();
        }
        index_.erase(found);
        std::erase_if(entries_, [&id](const auto& entry) { return entry.first == id; });
        return true;
    }

    /// Destroys every entry, last first, and forgets them.
    virtual void ClearListItems() {
        const Entries snapshot = entries_;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (T* entry = it->second.Get()) {
                entry->GetGameObject().Destroy();
            }
        }
        entries_.clear();
        index_.clear();
    }

protected:
    void Update() override {
        if (GameObject* marker = emptyInfoObject.Get()) {
            marker->SetActive(entries_.empty());
        }
    }

private:
    Entries entries_;
    std::unordered_map<std::string, Ref<T>> index_;
};

} // namespace qelmo
