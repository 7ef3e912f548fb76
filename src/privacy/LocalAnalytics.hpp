// The analytics service the consent screen switches. The game ships no analytics or
// advertising service, so this local layer only keeps the five switches (and logs each
// change); nothing is collected or sent anywhere.
#pragma once

namespace qelmo {

struct AnalyticsSwitches {
    bool startOnLaunch = false;
    bool enabled = false;
    bool performanceReporting = false;
    bool limitUserTracking = true;
    bool deviceStatistics = false;

    bool operator==(const AnalyticsSwitches&) const = default;
};

class LocalAnalytics {
public:
    const AnalyticsSwitches& Switches() const { return switches_; }
    /// Keeps the switches; a change leaves one info line in the log.
    void Set(const AnalyticsSwitches& switches);

private:
    AnalyticsSwitches switches_;
};

} // namespace qelmo
