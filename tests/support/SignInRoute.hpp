// The driver steps from a fresh device to where most game tests begin, written once: the
// consent given and the sign-in screen up; then a guest named "Tester" on the stage map.
#pragma once

#include <string>

namespace qelmo::testing {

inline const std::string kToSignIn = R"(
click privacy.agree
click privacy.accept
until login.start 2
)";

inline const std::string kGuestToMap = kToSignIn + R"(
click login.start
click login.guest
until input.text 2
click input.text
type Tester
click input.ok
until map.stage.STAGE_1 5
)";

} // namespace qelmo::testing
