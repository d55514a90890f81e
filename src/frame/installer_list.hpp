#pragma once

#include <span>
#include <vector>

namespace di {
class Container;
class Installer;
}  // namespace di

namespace engine {
class AssetDatabase;
}

namespace Core::Installers {

// The installers of the scene container in the order they run: every installer asset of the
// content, in the order the one installer list (a single file) gives them. Each subsystem
// registers its installer class as an asset type, so adding an installer is a line in that
// file. Raises std::invalid_argument naming both files when an installer is defined elsewhere,
// and when the content has no installer at all.
std::vector<di::Installer*> ListedInstallers(const engine::AssetDatabase& assets);

// Runs the installers in order and starts the container, then checks that every system class
// a bound feature runs has a binding. The game loop resolves them only when the scene starts,
// where a missing one would name the class alone; this names the installer asset (identifier
// and file) that bound the feature. Raises std::invalid_argument.
void InstallListed(di::Container& container, std::span<di::Installer* const> installers,
                   const engine::AssetDatabase& assets);

}  // namespace Core::Installers
