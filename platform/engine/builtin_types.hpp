#pragma once

namespace engine {

class AssetTypeRegistry;
class ComponentRegistry;

/// Registers the engine's own component and asset types under their class names, so scene,
/// template and asset files can name them: cameras, renderers, outlines, animators, particle
/// systems, audio sources, colliders, navigation surfaces; materials, textures, animator
/// controllers, audio clips, mixers and mixer groups.
void RegisterBuiltinTypes(AssetTypeRegistry& assets, ComponentRegistry& components);

}  // namespace engine
