#pragma once

namespace engine {

class GameObject;
class Scene;

/// The hook through which a dependency-injection layer (or the game) fills in scene
/// components before they come to life. The engine calls it for a fresh copy made by
/// Instantiate with an injector, and for every scene it loads, after every object and field
/// exists and before any Awake or OnEnable runs.
class IInjector {
public:
    virtual ~IInjector() = default;

    /// Injects the components of `root` and of all its descendants.
    virtual void InjectGameObject(GameObject& root) = 0;

    /// Injects a freshly loaded scene; by default each root object in order.
    virtual void InjectScene(Scene& scene);
};

}  // namespace engine
