#include "platform/engine/frame_hooks.hpp"

#include <algorithm>

#include "platform/engine/log.hpp"

namespace engine {

FrameHooks::Handle FrameHooks::Add(FramePoint point, std::function<void()> hook) {
    const Handle handle = nextHandle_++;
    hooks_.push_back({handle, point, std::move(hook)});
    return handle;
}

void FrameHooks::Remove(Handle handle) {
    std::erase_if(hooks_, [&](const Hook& hook) { return hook.handle == handle; });
}

bool FrameHooks::Contains(Handle handle) const {
    return std::any_of(hooks_.begin(), hooks_.end(),
                       [&](const Hook& hook) { return hook.handle == handle; });
}

void FrameHooks::Run(FramePoint point, Log& log) {
    // A copy, so hooks may add or remove hooks while running; removed ones do not run.
    const std::vector<Hook> hooks = hooks_;
    for (const Hook& hook : hooks) {
        if (hook.point == point && Contains(hook.handle)) {
            log.Guarded(hook.run);
        }
    }
}

}  // namespace engine
