// One entry of a screen bound to one data record (a card, a row). UIDataItem is the part
// that does not depend on the record's type: how a click turns into selection, and the
// selection and empty markers that follow the state every frame. UIDataItemOf<T> adds the
// record: it is drawn once when set, and again in the first frame after a different record
// object is written into `data`. The same record object written again is not redrawn: a
// screen that changes a record in place calls ForceUpdate.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/UiEvent.hpp"
#include "ui/UIBase.hpp"

#include <any>
#include <cstdint>

namespace qelmo {

class UIList;
class UiButton;

enum class UIDataItemClickMode : std::int32_t { Default = 0, Selection = 1, Disable = 2 };

class UIDataItem : public UIBase {
public:
    using UIDataItemEvent = UiEvent<UIDataItem&>;

    bool selected = false;
    /// The selection last mirrored into `selectedObject`.
    bool dirtySelected = false;
    /// Shown exactly while the entry is selected (optional).
    Ref<GameObject> selectedObject;
    /// Shown exactly while the entry holds no data (optional).
    Ref<GameObject> emptyInfoObject;
    UIDataItemClickMode clickMode = UIDataItemClickMode::Default;
    UIDataItemEvent eventClick;
    UIDataItemEvent eventSelect;
    UIDataItemEvent eventDeselect;
    UIDataItemEvent eventUpdate;
    /// The selectable list that owns the entry; set by that list only.
    UIList* list = nullptr;

    /// The record, untyped.
    virtual std::any GetData() const = 0;
    virtual bool Selected() const { return selected; }
    virtual void SetSelected(bool isSelected) { selected = isSelected; }
    virtual bool IsEmpty() const = 0;

    /// What a tap on the entry does, by `clickMode`.
    virtual void OnClick();
    virtual void Select(bool invokeEvent);
    virtual void Deselect(bool invokeEvent);
    /// A plain click: never leaves the entry selected.
    virtual void Click(bool invokeEvent);
    /// Makes `button` call OnClick (once, however often it is bound).
    void BindClick(UiButton& button);

    /// A different record is waiting to be drawn.
    virtual bool IsDirty() const = 0;
    /// Draws the record now: the empty state first, then the record; raises eventUpdate.
    virtual void UpdateLogic() = 0;
    void ForceUpdate() { UpdateLogic(); }

    // The list's own subscriptions to this entry, so that it never holds two.
    UIDataItemEvent::ListenerId listSelectListener = 0;
    UIDataItemEvent::ListenerId listDeselectListener = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<UiButton> boundButton_;
    std::uint64_t boundListener_ = 0;
};

template <class T> class UIDataItemOf : public UIDataItem {
public:
    /// The record shown: a shared record or a definition, compared by identity.
    T data{};
    /// The record that was drawn last.
    T dirtyData{};

    /// Stores the record and draws it at once.
    void SetData(T newData) {
        data = std::move(newData);
        ForceUpdate();
    }
    std::any GetData() const override { return data; }
    bool IsDirty() const override { return data != dirtyData; }
    void UpdateLogic() override {
        Clear();
        UpdateData();
        dirtyData = data;
        eventUpdate.Invoke(*this);
    }

protected:
    /// Draws `data`.
    virtual void UpdateData() = 0;
    /// Draws the empty state.
    virtual void Clear() = 0;
};

} // namespace qelmo
