/*
 * Reads the scaled or unscaled engine clock, checking first that there is a clock.
 */
#include "platform/tween/tween_runtime.hpp"

#include "platform/engine/time.hpp"

namespace tween::detail {

double Runtime::Now(TimeMode mode) const {
    if (time == nullptr) {
        return 0;
    }
    return mode == TimeMode::Scaled ? time->time() : time->unscaledTime();
}

}  // namespace tween::detail
