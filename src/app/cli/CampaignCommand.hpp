// `qelmo-cli campaign`: a fresh account played through the whole game as a player would,
// through the real service and real fights, with the greedy player's upgrades between runs
// (CampaignPlayer) and the stamina rules deciding how long the player waits. One JSON line
// per stage on its first clear, then a summary line.
#pragma once

#include <span>
#include <string_view>

namespace qelmo::cli {

/// `arguments` are those after "campaign". Returns the process exit code.
int RunCampaignCommand(std::span<const std::string_view> arguments);

} // namespace qelmo::cli
