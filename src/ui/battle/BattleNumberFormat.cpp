/*
 * Rounds to whole hundredths before splitting them, so a carry reaches the whole part: 1.999
 * becomes 200 hundredths and reads 2.00.
 */
#include "ui/battle/BattleNumberFormat.hpp"

#include "texts/LanguageManager.hpp"

#include <cmath>
#include <cstdio>

namespace qelmo {

std::string FormatTwoDecimals(float value) {
    const long long hundredths = std::llround(std::fabs(static_cast<double>(value)) * 100.0);
    const long long whole = hundredths / 100;
    char decimals[4];
    std::snprintf(decimals, sizeof decimals, "%02lld", hundredths % 100);
    // A value that rounds to zero drops its sign: -0.001 reads 0.00.
    const std::string sign = value < 0 && hundredths != 0 ? "-" : "";
    return sign + LanguageManager::FormatNumber(static_cast<int>(whole)) + "." + decimals;
}

} // namespace qelmo
