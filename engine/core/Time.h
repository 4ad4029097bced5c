#pragma once

#include <cstdint>

namespace engine {

// Game time (scaled) and unscaled time of the current frame. Inside a fixed step, time and
// deltaTime report the fixed clock, as physics code expects.
class Time {
public:
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // A long stall (a debugger, a slow load) counts as at most this much time.
    float maximumDeltaTime() const { return maximumDeltaTime_; }

private:
    friend class Engine;

    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
