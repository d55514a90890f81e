#pragma once

namespace Core::Signals {

// Marker of the dependency-ready signals. The broker delivers by exact type, so receivers
// subscribe under the concrete signal (FirebaseFixDependenciesSignal), not this interface.
class IFixDependenciesSignal {
public:
    virtual ~IFixDependenciesSignal() = default;
};

}  // namespace Core::Signals
