#include "frame/installer_list.hpp"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "frame/base_feature.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset_database.hpp"

namespace Core::Installers {

namespace {

// An installer as errors name it: its identifier and file when it is an asset.
std::string InstallerName(const di::Installer* installer, const engine::AssetDatabase& assets) {
    const auto* asset = dynamic_cast<const engine::Asset*>(installer);
    return asset == nullptr
               ? std::string("an installer")
               : "installer \"" + asset->id() + "\" (" + std::string(assets.FileOf(*asset)) + ")";
}

}  // namespace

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

void InstallListed(di::Container& container, std::span<di::Installer* const> installers,
                   const engine::AssetDatabase& assets) {
    const di::TypeId featureKey = di::TypeId::Of<BaseFeature>();
    const std::size_t before = container.Count(featureKey);
    // The installer of each feature binding, in binding order (the order ResolveAll gives).
    std::vector<di::Installer*> installerOf;
    for (di::Installer* installer : installers) {
        try {
            installer->InstallBindings(container);
        } catch (const std::invalid_argument& error) {
            // An installer refusing its settings names itself and the asset at fault; the file
            // it came from says where to look.
            throw std::invalid_argument(InstallerName(installer, assets) + ": " + error.what());
        }
        installerOf.resize(container.Count(featureKey) - before, installer);
    }
    container.Start();

    const std::vector<BaseFeature*> features = container.ResolveAll<BaseFeature>();
    for (std::size_t i = 0; i < installerOf.size() && i < features.size(); ++i) {
        for (const SystemType& system : features[i]->SupportedSystems()) {
            if (container.Count(system.id) != 0) {
                continue;
            }
            throw std::invalid_argument(InstallerName(installerOf[i], assets) + " binds " +
                                        di::TypeId(typeid(*features[i])).Name() +
                                        ", which runs a system nobody bound: No binding for " +
                                        system.id.Name());
        }
    }
}

}  // namespace Core::Installers
