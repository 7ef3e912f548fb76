// The level rule's last answer for one record (a player or an owned item), kept with what it
// was worked out from, so reading a level, its collected and its needed experience again
// does not walk the table again. A change of the experience or of the rule (another table,
// another cap) works it out afresh.
#pragma once

#include "definitions/ILevel.hpp"

#include <optional>

namespace qelmo {

/// The table and cap a record levels on; a null table means level 1 with all experience
/// collected (see CalculateLevel).
struct LevelRule {
    const Int32Attribute* table = nullptr;
    int maxLevel = 1;

    bool operator==(const LevelRule&) const = default;
};

class LevelCache {
public:
    /// The progress of `exp` under `rule`; without a rule (no definitions to read) level 1
    /// with nothing collected or needed.
    const LevelProgress& Of(int exp, const std::optional<LevelRule>& rule) const;

private:
    struct Inputs {
        int exp = 0;
        std::optional<LevelRule> rule;

        bool operator==(const Inputs&) const = default;
    };
    mutable std::optional<Inputs> inputs_;
    mutable LevelProgress progress_;
};

} // namespace qelmo
