#pragma once

#include <span>

#include "frame/scriptable_system.hpp"
#include "platform/di/container.hpp"

namespace Core::Installers {

// Binding steps the installers share.
class ContainerHelper {
public:
    ContainerHelper() = delete;

    // Binds each asset's own class to a new copy of the asset (made and injected when the
    // container starts); the copy is the system a feature's listing resolves. Nothing for an
    // empty list. Raises std::invalid_argument for a missing entry and std::logic_error for a
    // class that is not registered (TAVERN_REGISTER_SYSTEM).
    static void BindScriptableSystems(di::Container& container,
                                      std::span<const ScriptableSystem* const> systems);
};

}  // namespace Core::Installers
