/*
 * Exports a tier's level cap, tables and prices as one JSON object.
 */
#include "definitions/ItemTier.hpp"

#include "definitions/JsonText.hpp"

namespace qelmo {

std::string ItemTier::ToJson() const {
    // The tables use Raw because their text is already JSON; Text would turn them into quoted
    // strings.
    return JsonText::ObjectWriter()
        .Text("id", Id())
        .Int("maxLevel", maxLevel)
        .Raw("expTable", expTable.ToJson())
        .Raw("sellPriceTable", sellPriceTable.ToJson())
        .Raw("levelUpPriceTable", levelUpPriceTable.ToJson())
        .Raw("rewardExpTable", rewardExpTable.ToJson())
        .Int("evolvePrice", evolvePrice)
        .Int("sortWeight", sortWeight)
        .Finish();
}

} // namespace qelmo
