/*
 * Starts the container only after the last installer has run, so non-lazy objects are created with
 * every binding in place.
 */
#include "platform/di/installer.hpp"

namespace di {

void InstallAndStart(Container& container, std::span<Installer* const> installers) {
    for (Installer* installer : installers) {
        installer->InstallBindings(container);
    }
    container.Start();
}

}  // namespace di
