// The stat panel: one row per stat, each showing its value (as a percentage for the rates
// and chances). With `hideInfoIfEmpty` a row whose value is 0 is hidden. A row without a
// text is left alone. Rows are indexed in the order of kAttributeRows.
#pragma once

#include "definitions/CalculationAttributes.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/RectLayout.hpp"
#include "ui/UIAttributeRow.hpp"
#include "ui/UIDataItem.hpp"

#include <array>
#include <memory>
#include <string>

namespace qelmo {

class UIControls;
class UiText;

class UIAttributes : public UIDataItemOf<std::shared_ptr<const CalculationAttributes>> {
public:
    std::array<Ref<GameObject>, kAttributeRows.size()> containers;
    std::array<Ref<UiText>, kAttributeRows.size()> texts;
    bool useFormatForInfo = false;
    bool hideInfoIfEmpty = false;

    /// A two-column panel of rows in `layout`; each value text is "<name>.<stat>" (for
    /// example "stats.hp"), after the stat's title. Zero rows are hidden.
    static UIAttributes& Create(GameObject& parent, const std::string& name,
                                const RectLayout& layout, const UIControls& controls);

    void SetupInfo(const CalculationAttributes* data);
    bool IsEmpty() const override { return false; }

protected:
    void UpdateData() override { SetupInfo(data.get()); }
    void Clear() override { SetupInfo(nullptr); }
};

} // namespace qelmo
