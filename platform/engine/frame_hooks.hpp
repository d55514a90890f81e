#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Log;

/// The points in a frame where other layers plug in (see Engine::Frame).
enum class FramePoint {
    /// First step: deliver queued input (pointer events, taps) to the UI and scene.
    DeliverInput,
    /// After every component's Update: per-frame ticks such as behaviour-graph owners.
    AfterUpdate,
    /// Before the waits resume: tweens and timers advance.
    AdvanceTweens,
};

/// Callbacks registered at the frame's hook points, run in the order added.
class FrameHooks {
public:
    using Handle = std::uint64_t;

    Handle Add(FramePoint point, std::function<void()> hook);
    void Remove(Handle handle);
    /// Runs the hooks of `point`; an error is logged and the next hook runs.
    void Run(FramePoint point, Log& log);

private:
    struct Hook {
        Handle handle;
        FramePoint point;
        std::function<void()> run;
    };

    bool Contains(Handle handle) const;

    std::vector<Hook> hooks_;
    Handle nextHandle_ = 1;
};

}  // namespace engine
