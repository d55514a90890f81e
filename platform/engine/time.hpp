#pragma once

namespace engine {

/// Game time as the host advances it: scaled and unscaled clocks, the last frame's deltas,
/// the global time scale and the frame count. Nothing here reads a wall clock.
///
/// Absolute times are doubles so that long simulated runs keep sub-millisecond precision.
class Time {
public:
    /// Scaled seconds since start.
    double time() const { return time_; }
    /// Seconds since start, unaffected by the time scale (runs while the game is paused).
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    /// Rejects negative or non-finite scales.
    void SetTimeScale(float scale);
    /// Frames begun so far; 1 during the first frame.
    int frameCount() const { return frameCount_; }

    /// Begins a frame of `dt` unscaled seconds. Rejects negative or non-finite steps.
    void Advance(float dt);

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    int frameCount_ = 0;
};

}  // namespace engine
