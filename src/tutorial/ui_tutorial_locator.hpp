#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class Engine;
}

namespace Tutorial {

class UITutorial;

// The tutorial overlay as tasks get it: the first UITutorial of the loaded scenes, inactive
// ones included, looked up when it is first asked for and found (the overlay is made with the
// scene, after the installers ran).
class UITutorialLocator {
public:
    using ConstructDeps = di::Deps<engine::Engine>;
    void Construct(engine::Engine& engine) { _engine = &engine; }

    // Null when the scene has none.
    UITutorial* Get();

private:
    engine::Engine* _engine = nullptr;
    engine::WeakRef<UITutorial> _found;
    bool _looked = false;
};

}  // namespace Tutorial
