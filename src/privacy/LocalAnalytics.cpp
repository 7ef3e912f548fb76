/*
 * Stores a whole set of switches at a time and logs the new state as on or off words.
 */
#include "privacy/LocalAnalytics.hpp"

#include "platform/Log.hpp"

#include <string>

namespace qelmo {

void LocalAnalytics::Set(const AnalyticsSwitches& switches) {
    // Compared before storing, so a caller may repeat the same settings without adding log lines.
    if (switches == switches_) {
        return;
    }
    switches_ = switches;
    const auto onOff = [](bool on) { return on ? "on" : "off"; };
    Log::Info(std::string("Analytics: start on launch ") + onOff(switches.startOnLaunch) +
              ", enabled " + onOff(switches.enabled) + ", performance reporting " +
              onOff(switches.performanceReporting) + ", limit user tracking " +
              onOff(switches.limitUserTracking) + ", device statistics " +
              onOff(switches.deviceStatistics));
}

} // namespace qelmo
