#pragma once

namespace di {
class Container;
}

namespace engine {
class GameObject;
class IInjector;
class Transform;
}  // namespace engine

namespace View {

// The scene injector bound in `container` (the first one), or nullptr when none is bound.
engine::IInjector* FindSceneInjector(di::Container& container);

// A copy of `original` under `parent` whose components the container's scene injector fills
// in before they wake up, set at local position zero and local rotation identity.
engine::GameObject& InstantiateInjected(di::Container& container,
                                        const engine::GameObject& original,
                                        engine::Transform& parent);

// Sets `object` at local position zero and local rotation identity.
void ResetLocalPlacement(engine::GameObject& object);

// A copy of `original` under `parent`, at local position zero and local rotation identity.
engine::GameObject& InstantiateAt(const engine::GameObject& original, engine::Transform& parent);

}  // namespace View
