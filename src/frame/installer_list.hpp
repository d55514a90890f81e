#pragma once

#include <vector>

namespace di {
class Installer;
}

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

}  // namespace Core::Installers
