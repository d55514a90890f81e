#include "tutorial/ui_tutorial_locator.hpp"

#include "platform/engine/engine.hpp"
#include "tutorial/ui_tutorial.hpp"

namespace Tutorial {

UITutorial* UITutorialLocator::Get() {
    // Looked up once: once the overlay has gone (the scene is being torn down), the tasks
    // stopped with it find none rather than searching a half-destroyed scene.
    if (!_looked && _engine != nullptr) {
        const auto all = _engine->FindObjectsOfType<UITutorial>(true);
        if (!all.empty()) {
            _found = engine::WeakRef<UITutorial>(all.front());
            _looked = true;
        }
    }
    return _found.get();
}

}  // namespace Tutorial
