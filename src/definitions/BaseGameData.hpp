// The base of every authored definition that is a named content asset: items, tiers,
// stages, loot boxes and skills. Definitions are shared, read-only objects owned by the
// game database; everything else refers to them by pointer or looks them up by id.
#pragma once

#include <string>

namespace qelmo {

class BaseGameData {
public:
    std::string id;
    std::string title;
    std::string description;

    virtual ~BaseGameData() = default;
    /// The name under which the definition is authored; every lookup uses it.
    virtual const std::string& Id() const { return id; }

protected:
    BaseGameData() = default;
    BaseGameData(const BaseGameData&) = default;
    BaseGameData& operator=(const BaseGameData&) = default;
};

} // namespace qelmo
