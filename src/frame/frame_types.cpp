#include "frame/frame_types.hpp"

#include "frame/common_installer.hpp"
#include "frame/core_installer.hpp"
#include "frame/core_scene_installer.hpp"
#include "frame/game_controller.hpp"
#include "frame/startup_loader.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"

namespace Core {

void RegisterFrameTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components) {
    assets.Register<Installers::CommonInstaller>("CommonInstaller");
    assets.Register<Installers::CoreInstaller>("CoreInstaller");
    components.Register<GameController>("GameController");
    components.Register<Installers::CoreSceneInstaller>("CoreSceneInstaller");
    components.Register<StartupLoader>("StartupLoader");
}

}  // namespace Core
