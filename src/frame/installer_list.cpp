#include "frame/installer_list.hpp"

#include <stdexcept>
#include <string>

#include "platform/di/installer.hpp"
#include "platform/engine/asset_database.hpp"

namespace Core::Installers {

std::vector<di::Installer*> ListedInstallers(const engine::AssetDatabase& assets) {
    const std::vector<engine::Asset*> all = assets.FindAll<engine::Asset>();
    std::vector<di::Installer*> listed;
    const engine::Asset* first = nullptr;
    for (engine::Asset* asset : all) {
        auto* installer = dynamic_cast<di::Installer*>(asset);
        if (installer == nullptr) {
            continue;
        }
        // Load order is the order within a file, but across files it is the order of their
        // paths: an installer kept anywhere else would run at a place nobody chose.
        if (first == nullptr) {
            first = asset;
        } else if (assets.FileOf(*asset) != assets.FileOf(*first)) {
            throw std::invalid_argument(
                "installer \"" + asset->id() + "\" is defined in " +
                std::string(assets.FileOf(*asset)) + "; the installers are listed in " +
                std::string(assets.FileOf(*first)) + ", in the order they run");
        }
        listed.push_back(installer);
    }
    if (listed.empty()) {
        throw std::invalid_argument("the content lists no installers");
    }
    return listed;
}

}  // namespace Core::Installers
