// Generated ids: random 128-bit values from the operating system's secure random source,
// written as 36 lowercase characters in 8-4-4-4-12 hexadecimal groups. Player ids, item
// ids, battle ids, sessions and login tokens are generated ids; tokens must not be
// guessable, which is why a seedable game random source is never used here.
#pragma once

#include <string>

namespace qelmo {

std::string NewGeneratedId();

} // namespace qelmo
