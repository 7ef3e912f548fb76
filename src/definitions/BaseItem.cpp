/*
 * Writes the JSON members common to items and supplies the type name, falling back on the class
 * name. Going through Id(), Type() and MaxStack() lets overrides show: an actor item writes a
 * maxStack of 1 whatever its field holds.
 */
#include "definitions/BaseItem.hpp"

#include "definitions/ItemTier.hpp"
#include "definitions/JsonText.hpp"

namespace qelmo {

const std::string& BaseItem::Type() const {
    return type.empty() ? ClassName() : type;
}

std::string BaseItem::BaseJsonMembers() const {
    std::string json = JsonText::ObjectWriter()
                           .Text("id", Id())
                           .Text("category", category)
                           .Raw("itemTier", itemTier != nullptr ? itemTier->ToJson() : "null")
                           .Text("type", Type())
                           .Int("maxStack", MaxStack())
                           .Finish();
    // Drops the closing brace so callers can append members; ToJson puts it back.
    json.pop_back();
    return json;
}

std::string BaseItem::ToJson() const {
    return BaseJsonMembers() + "}";
}

const std::string& Item::ClassName() const {
    static const std::string name = "Item";
    return name;
}

} // namespace qelmo
