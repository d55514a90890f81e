/*
 * Creates copies of game objects under a parent and lines them up with it, with or without
 * dependency injection.
 */
#include "presentation/scene_injection.hpp"

#include <vector>

#include "platform/di/container.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/injector.hpp"
#include "platform/engine/scene.hpp"

namespace View {

engine::IInjector* FindSceneInjector(di::Container& container) {
    const std::vector<engine::IInjector*> injectors = container.ResolveAll<engine::IInjector>();
    return injectors.empty() ? nullptr : injectors.front();
}

engine::GameObject& InstantiateInjected(di::Container& container,
                                        const engine::GameObject& original,
                                        engine::Transform& parent) {
    // The injector goes into the instantiation itself, since filling the components in afterwards
    // would be too late for their wake-up. With none bound, nullptr is passed.
    engine::GameObject& copy = engine::Instantiate(original, parent, FindSceneInjector(container));
    ResetLocalPlacement(copy);
    return copy;
}

void ResetLocalPlacement(engine::GameObject& object) {
    object.transform().SetLocalPosition(glm::vec3(0, 0, 0));
    // glm::quat takes w first, so 1, 0, 0, 0 is the identity rotation.
    object.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

engine::GameObject& InstantiateAt(const engine::GameObject& original, engine::Transform& parent) {
    engine::GameObject& copy = engine::Instantiate(original, parent);
    ResetLocalPlacement(copy);
    return copy;
}

}  // namespace View
