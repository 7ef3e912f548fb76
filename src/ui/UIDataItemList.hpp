// A keyed list of data-bound entries with selection. Entries of a selectable list select and
// deselect themselves when tapped; the list hears them, keeps one entry selected at most
// unless `multipleSelection` is on, and collects the selection lazily: a tap, a removal or a
// clearing marks it out of date, and the next selection getter rebuilds it in list order.
// Selection changed from code without events (Select(false), writing Selected) is not
// noticed until something else marks the selection out of date. Entries of a list that is
// not selectable ignore taps unless their owner sets another click mode afterwards.
#pragma once

#include "ui/UIList.hpp"

#include <string>
#include <vector>

namespace qelmo {

/// T: the entry type, a UIDataItemOf<U>; U: the record type.
template <class T, class U> class UIDataItemList : public UIListOf<T> {
public:
    bool isDirtySelection = false;
    std::vector<T*> selectedUIList;
    std::vector<U> selectedDataList;
    std::vector<std::string> selectedIdList;

    T* SetListItem(const std::string& id) override {
        T* entry = UIListOf<T>::SetListItem(id);
        if (entry == nullptr) {
            return nullptr;
        }
        entry->clickMode = UIDataItemClickMode::Disable;
        if (this->selectable) {
            entry->list = this;
            entry->clickMode = UIDataItemClickMode::Selection;
            entry->eventSelect.RemoveListener(entry->listSelectListener);
            entry->eventDeselect.RemoveListener(entry->listDeselectListener);
            Ref<UIDataItemList> self(this);
            entry->listSelectListener = entry->eventSelect.AddListener([self](UIDataItem& ui) {
                if (UIDataItemList* list = self.Get()) {
                    list->OnSelect(ui);
                }
            });
            entry->listDeselectListener = entry->eventDeselect.AddListener([self](UIDataItem& ui) {
                if (UIDataItemList* list = self.Get()) {
                    list->OnDeselect(ui);
                }
            });
        }
        return entry;
    }

    bool RemoveListItem(const std::string& id) override {
        isDirtySelection = true;
        return UIListOf<T>::RemoveListItem(id);
    }

    void ClearListItems() override {
        isDirtySelection = true;
        UIListOf<T>::ClearListItems();
    }

    virtual void OnSelect(UIDataItem& ui) {
        isDirtySelection = true;
        if (!this->multipleSelection) {
            DeselectedItems(&ui);
        }
        this->eventSelect.Invoke(ui);
    }

    virtual void OnDeselect(UIDataItem& ui) {
        isDirtySelection = true;
        this->eventDeselect.Invoke(ui);
    }

    /// Deselects every entry but `exceptUI`, without events.
    void DeselectedItems(const UIDataItem* exceptUI) {
        for (const auto& [id, ref] : this->UIEntries()) {
            if (T* entry = ref.Get(); entry != nullptr && entry != exceptUI) {
                entry->Deselect(false);
            }
        }
    }

    /// Rebuilds the collected selection when it is out of date.
    void MakeSelectedLists() {
        if (!isDirtySelection) {
            return;
        }
        ClearSelectedLists();
        for (const auto& [id, ref] : this->UIEntries()) {
            if (T* entry = ref.Get(); entry != nullptr && entry->Selected()) {
                MakeSelectedList(id, *entry);
            }
        }
        isDirtySelection = false;
    }

    // Each rebuilds when needed and returns the stored list: read it, do not keep it.
    const std::vector<T*>& GetSelectedUIList() {
        MakeSelectedLists();
        return selectedUIList;
    }
    const std::vector<U>& GetSelectedDataList() {
        MakeSelectedLists();
        return selectedDataList;
    }
    const std::vector<std::string>& GetSelectedIdList() {
        MakeSelectedLists();
        return selectedIdList;
    }

protected:
    virtual void MakeSelectedList(const std::string& id, T& entry) {
        ++this->selectedAmount_;
        selectedUIList.push_back(&entry);
        selectedDataList.push_back(entry.data);
        selectedIdList.push_back(id);
    }

    virtual void ClearSelectedLists() {
        this->selectedAmount_ = 0;
        selectedUIList.clear();
        selectedDataList.clear();
        selectedIdList.clear();
    }
};

} // namespace qelmo
