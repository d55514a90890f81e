#pragma once

#include <vector>

#include "platform/engine/injector.hpp"

namespace Core {
class GameController;
}

namespace di {
class Container;
}

namespace tavern::app {

// Fills in the injected members of the scene components the game knows, for scene loads and
// for the objects the game instantiates from templates. The game controller of a loading
// scene waits for InjectControllers: it gathers the scene's hosted systems when injected, and
// the engine finds a scene's objects only once the scene has loaded.
class SceneInjector : public engine::IInjector {
public:
    explicit SceneInjector(di::Container& container) : container_(container) {}

    void InjectGameObject(engine::GameObject& root) override;

    // Injects the game controllers met since the last call, after their scene has loaded and
    // before its first frame.
    void InjectControllers();

private:
    di::Container& container_;
    std::vector<Core::GameController*> controllers_;
};

}  // namespace tavern::app
