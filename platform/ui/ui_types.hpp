#pragma once

namespace engine {
class AssetTypeRegistry;
class ComponentRegistry;
}  // namespace engine

namespace ui {

/// Registers the UI's asset type (Sprite) and components under their class names.
void RegisterUiTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components);

}  // namespace ui
