#pragma once

#include <span>

#include "platform/di/container.hpp"

namespace di {

/// One area's bindings; the composition root runs a list of them in order.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// Runs every installer in order, then starts the container (non-lazy objects are created
/// in binding order).
void InstallAndStart(Container& container, std::span<Installer* const> installers);

}  // namespace di
