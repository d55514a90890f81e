#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
    /// Runs the hooks of `point`; an error is logged and the next hook runs. Hooks may add or
    /// remove hooks while running: one removed does not run from then on, one added runs from
    /// the next Run on.
    void Run(FramePoint point, Log& log);

private:
    struct Hook {
        // 0 once removed while hooks were running.
        Handle handle;
        FramePoint point;
        std::function<void()> run;
    };

    // Each hook on the heap, so that adding one while hooks run moves no function, and one
    // removed while hooks run is only marked (and dropped when the outermost Run ends): the
    // function running is never moved or freed under itself. Copying the list for each Run
    // did the same at the price of copying every function three times a frame.
    std::vector<std::unique_ptr<Hook>> hooks_;
    int running_ = 0;
    bool removedWhileRunning_ = false;
    Handle nextHandle_ = 1;
};

}  // namespace engine
