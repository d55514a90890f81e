/*
 * Binds asset-hosted systems through the registry entry of each asset's class. The list is handled
 * in order, so the entries before a missing or unregistered one are already bound when the
 * exception leaves.
 */
#include "frame/container_helper.hpp"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "frame/system_registry.hpp"

namespace Core::Installers {

void ContainerHelper::BindScriptableSystems(di::Container& container,
                                            std::span<const ScriptableSystem* const> systems) {
    for (std::size_t i = 0; i < systems.size(); ++i) {
        const ScriptableSystem* asset = systems[i];
        if (asset == nullptr) {
            throw std::invalid_argument("Scriptable system " + std::to_string(i) +
                                        " of the list is not set");
        }
        // typeid of the dereferenced asset names its runtime class, not ScriptableSystem, so each
        // asset finds its own registry entry.
        SystemRegistry::Game()
            .Require(typeid(*asset), "Scriptable system")
            .bindCopy(container, *asset);
    }
}

}  // namespace Core::Installers
