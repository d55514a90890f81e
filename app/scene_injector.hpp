#pragma once

#include "platform/engine/injector.hpp"

namespace di {
class Container;
}

namespace tavern::app {

// Fills in the injected members of the scene components the game knows, for scene loads and
// for the objects the game instantiates from templates.
class SceneInjector : public engine::IInjector {
public:
    explicit SceneInjector(di::Container& container) : container_(container) {}

    void InjectGameObject(engine::GameObject& root) override;

private:
    di::Container& container_;
};

}  // namespace tavern::app
