#pragma once

namespace engine {
class AssetTypeRegistry;
class ComponentRegistry;
}  // namespace engine

namespace Core {

// Registers the frame's installer assets (CommonInstaller, CoreInstaller) and its scene
// components (GameController, CoreSceneInstaller, StartupLoader) under their class names.
void RegisterFrameTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components);

}  // namespace Core
