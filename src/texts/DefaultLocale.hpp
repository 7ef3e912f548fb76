// The built-in English text table, in its fixed order. Authored languages replace entries
// of it by key; they never add keys.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qelmo {

class DefaultLocale {
public:
    using Entry = std::pair<std::string, std::string>;

    /// The 62 built-in (key, English text) pairs, filled once on first use.
    static const std::vector<Entry>& Texts();
};

} // namespace qelmo
