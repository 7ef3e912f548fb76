// The battle screens' one number format the text table lacks: "N2", two decimals with the
// thousands separators of "N0" (2.00, 1,250.50).
#pragma once

#include <string>

namespace qelmo {

std::string FormatTwoDecimals(float value);

} // namespace qelmo
