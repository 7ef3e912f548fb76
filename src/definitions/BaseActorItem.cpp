/*
 * Extends the base item's JSON with prices, reward experience and evolve record. ActorJsonMembers
 * leaves the object open so that a derived class could add members, and ToJson closes it.
 */
#include "definitions/BaseActorItem.hpp"

#include "definitions/JsonText.hpp"
#include "definitions/SpecificItemEvolve.hpp"

namespace qelmo {

std::string BaseActorItem::ActorJsonMembers() const {
    const SpecificItemEvolve* evolve = GetSpecificItemEvolve();
    std::string json = JsonText::ObjectWriter()
                           .Bool("useFixSellPrice", useFixSellPrice)
                           .Int("fixSellPrice", fixSellPrice)
                           .Bool("useFixLevelUpPrice", useFixLevelUpPrice)
                           .Int("fixLevelUpPrice", fixLevelUpPrice)
                           .Bool("useFixRewardExp", useFixRewardExp)
                           .Int("fixRewardExp", fixRewardExp)
                           .Raw("evolveInfo", evolve != nullptr ? evolve->ToJson() : "null")
                           .Finish();
    // Splice the actor members onto the base members: drop "}" there and "{" here.
    json.pop_back();
    // The base text still has its opening brace and no closing one, so a comma joins the halves:
    // {"id":"a" and {"useFixSellPrice":false become {"id":"a","useFixSellPrice":false.
    return BaseJsonMembers() + "," + json.substr(1);
}

std::string BaseActorItem::ToJson() const {
    return ActorJsonMembers() + "}";
}

} // namespace qelmo
