// A piece of equipment: flat extra stats on top of its curves and the slots it fits.
#pragma once

#include "definitions/BaseActorItem.hpp"
#include "definitions/SpecificItemEvolve.hpp"

#include <optional>
#include <vector>

namespace qelmo {

class EquipmentItem final : public BaseActorItem {
public:
    CalculationAttributes extraAttributes;
    std::vector<std::string> equippablePositions;
    std::optional<EquipmentItemEvolve> evolveInfo;

    const SpecificItemEvolve* GetSpecificItemEvolve() const override {
        return evolveInfo ? &*evolveInfo : nullptr;
    }
    std::string ToJson() const override;
    const std::string& ClassName() const override;
};

} // namespace qelmo
