// The text form of a sim team, as `qelmo-cli sim --team` takes it: formation slots apart by
// commas, each `ID[:LEVEL]` followed by the equipment it wears as `+ID[:LEVEL]` (or `-` for
// an empty slot), for example `CHAR_SQUIRE:8+EQ_IRON_SWORD:5,-,CHAR_ACOLYTE:8`. Only the
// form is checked here; whether the ids name characters and equipment is the command's to ask.
#pragma once

#include "app/cli/SimRunner.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelmo::cli {

/// Reads a whole team; the error text names the slot that is wrong.
std::optional<std::string> ParseSimTeam(std::string_view text, std::vector<SimTeamEntry>& team);

/// The text form of `team`, every level written out; `ParseSimTeam` reads it back.
std::string SimTeamText(const std::vector<SimTeamEntry>& team);

/// Reads one `ID[:LEVEL]` (a helper, which wears nothing): false when it is not that form.
bool ParseSimMember(std::string_view text, std::string& id, int& level);

} // namespace qelmo::cli
