// Whether a text shows as nothing at all: empty, or made only of white space. Names typed
// on a phone keyboard may hold any of Unicode's spaces (a no-break space, the ideographic
// space of CJK keyboards), so every Unicode White_Space character counts, not only ASCII.
// Text that is not valid UTF-8 is never blank.
#pragma once

#include <string_view>

namespace qelmo {

bool IsBlankText(std::string_view utf8);

} // namespace qelmo
