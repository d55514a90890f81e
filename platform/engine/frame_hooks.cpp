/*
 * Keeps the hooks of every frame point in one list and picks by point at each run, so a handle
 * alone is enough to remove a hook; removal erases at once when nothing runs and otherwise only
 * marks.
 */
#include "platform/engine/frame_hooks.hpp"

#include <algorithm>

#include "platform/engine/log.hpp"

namespace engine {

FrameHooks::Handle FrameHooks::Add(FramePoint point, std::function<void()> hook) {
    const Handle handle = nextHandle_++;
    hooks_.push_back(std::make_unique<Hook>(Hook{handle, point, std::move(hook)}));
    return handle;
}

void FrameHooks::Remove(Handle handle) {
    // Zero is the mark of a removed hook; handles count up from 1.
    if (handle == 0) {
        return;
    }
    if (running_ == 0) {
        std::erase_if(hooks_,
                      [&](const std::unique_ptr<Hook>& hook) { return hook->handle == handle; });
        return;
    }
    for (const std::unique_ptr<Hook>& hook : hooks_) {
        if (hook->handle == handle) {
            hook->handle = 0;
            removedWhileRunning_ = true;
        }
    }
}

void FrameHooks::Run(FramePoint point, Log& log) {
    // Only the hooks there when the run began; nothing is erased until the outermost run ends,
    // so their places stay.
    const std::size_t count = hooks_.size();
    ++running_;
    for (std::size_t i = 0; i < count; ++i) {
        Hook& hook = *hooks_[i];
        if (hook.handle != 0 && hook.point == point) {
            log.Guarded(hook.run);
        }
    }
    // A hook may call Run again: the inner run brings the count from 2 to 1 and erases nothing,
    // because the outer loop still indexes the list.
    if (--running_ == 0 && removedWhileRunning_) {
        removedWhileRunning_ = false;
        std::erase_if(hooks_, [](const std::unique_ptr<Hook>& hook) { return hook->handle == 0; });
    }
}

}  // namespace engine
