#include "engine/core/Time.hpp"

#include <algorithm>

namespace qelmo {

namespace {
// Frame lengths summed in floating point drift by tiny amounts; a step that is due within this
// margin is taken now rather than a frame late.
constexpr double kStepMargin = 1e-9;
} // namespace

void Time::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

void Time::SetFixedDeltaTime(float seconds) {
    fixedDeltaTime_ = std::max(0.0001f, seconds);
}

void Time::SetMaximumDeltaTime(float seconds) {
    maximumDeltaTime_ = std::max(0.0001f, seconds);
}

void Time::BeginFrame(double realSeconds, bool capped) {
    double unscaled = std::max(0.0, realSeconds);
    if (capped) {
        unscaled = std::min(unscaled, static_cast<double>(maximumDeltaTime_));
    }
    scaledFrameSeconds_ = unscaled * timeScale_;
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    deltaTime_ = static_cast<float>(scaledFrameSeconds_);
    unscaledTime_ += unscaled;
    scaledTime_ += scaledFrameSeconds_;
    fixedAccumulator_ += scaledFrameSeconds_;
    ++frameCount_;
}

int Time::TakeFixedSteps() {
    int steps = 0;
    while (fixedAccumulator_ + kStepMargin >= fixedDeltaTime_) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    return steps;
}

} // namespace qelmo
