/*
 * Checks each input before writing any field, so a rejected scale or step leaves both clocks
 * unchanged.
 */
#include "platform/engine/time.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

void Time::SetTimeScale(float scale) {
    // NaN compares false with 0, so the sign test alone would accept it.
    if (!std::isfinite(scale) || scale < 0) {
        throw std::invalid_argument("time scale must be a finite number >= 0, got " +
                                    std::to_string(scale));
    }
    timeScale_ = scale;
}

void Time::Advance(float dt) {
    if (!std::isfinite(dt) || dt < 0) {
        throw std::invalid_argument("frame step must be a finite number >= 0, got " +
                                    std::to_string(dt));
    }
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    // A 0.5 step at scale 2 adds 1.0; at scale 0 only unscaled time advances.
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
}

}  // namespace engine
