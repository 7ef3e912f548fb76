/*
 * Writes a piece of equipment as one JSON object, with its quoted slots after the base members.
 */
#include "definitions/EquipmentItem.hpp"

#include "definitions/JsonText.hpp"

namespace qelmo {

std::string EquipmentItem::ToJson() const {
    std::vector<std::string> positions;
    positions.reserve(equippablePositions.size());
    for (const std::string& position : equippablePositions) {
        positions.push_back(JsonText::Quote(position));
    }
    // ActorJsonMembers must leave its object open, because the closing brace comes here.
    return ActorJsonMembers() + ",\"equippablePositions\":" + JsonText::Array(positions) + "}";
}

const std::string& EquipmentItem::ClassName() const {
    static const std::string name = "EquipmentItem";
    return name;
}

} // namespace qelmo
