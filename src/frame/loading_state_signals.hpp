#pragma once

namespace Core::Signals {

// The remote-configuration loader started loading; Owner is the loader.
struct InitLoadingStateSignal {
    const void* Owner = nullptr;
};

// The remote-configuration loader finished loading; Owner is the loader.
struct CompleteLoadingStateSignal {
    const void* Owner = nullptr;
};

}  // namespace Core::Signals
