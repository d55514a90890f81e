#pragma once

#include "platform/engine/time.hpp"

namespace engine {
class Log;
}  // namespace engine

namespace tween {

/// Which clock drives a tween: game time (stops at time scale 0) or real time (runs while
/// the game is paused).
enum class TimeMode {
    Scaled,
    Unscaled,
};

namespace detail {

/// Engine clocks are sums of float frame steps, so a boundary the host meant to hit exactly
/// can land a hair short. Within this many seconds of a boundary (an end, a loop's end, a
/// callback's place) the boundary counts as reached; values still interpolate on the true
/// time.
inline constexpr double kReachTolerance = 1e-6;

/// What every tween of one manager shares: the clocks and the log. The manager clears both
/// when it goes, so handles that outlive it stay harmless.
struct Runtime {
    const engine::Time* time = nullptr;
    engine::Log* log = nullptr;
    /// Some tween may have left play since the manager last cleared out its list (ended,
    /// joined a sequence, paused, lost its id): only then does the list need the walk.
    bool sweepDue = false;

    /// Seconds on the chosen clock; 0 once the manager is gone. Asked by every running tween
    /// on every advance: inline.
    double Now(TimeMode mode) const {
        if (time == nullptr) {
            return 0;
        }
        return mode == TimeMode::Scaled ? time->time() : time->unscaledTime();
    }
};

}  // namespace detail
}  // namespace tween
