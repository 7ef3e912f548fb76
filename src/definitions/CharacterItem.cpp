/*
 * Supplies the class name that Type() returns when no type was authored.
 */
#include "definitions/CharacterItem.hpp"

namespace qelmo {

const std::string& CharacterItem::ClassName() const {
    static const std::string name = "CharacterItem";
    return name;
}

} // namespace qelmo
