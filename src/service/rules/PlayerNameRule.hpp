// What a name a player chooses may be: the profile name others see and the user name of a
// sign-in. A name is trimmed of white space at both ends (any Unicode space), then it must
// be valid UTF-8 of 1 to 24 characters (code points) with no control characters (C0, DEL,
// C1, the line and paragraph separators), so that it fits the top bar on one line and
// never breaks a list. The service refuses any other name with an error key, and the
// name prompt checks the same rule before it asks the service.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qelmo {

struct PlayerNameRule {
    static constexpr std::size_t MaxCharacters = 24;

    /// `name` without the white space at its ends.
    static std::string Trimmed(std::string_view name);

    /// The error key for a trimmed profile name, or nullptr when it is a good name.
    static const char* ProfileNameError(std::string_view trimmed);
    /// The error key for a trimmed user name, or nullptr when it is a good name.
    static const char* UsernameError(std::string_view trimmed);

    /// A name as a screen shows it: names stored before the rule may be longer, and are
    /// cut after `MaxCharacters` characters with "…".
    static std::string Shown(std::string_view name);
};

} // namespace qelmo
