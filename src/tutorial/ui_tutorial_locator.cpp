#include "tutorial/ui_tutorial_locator.hpp"

#include "platform/engine/engine.hpp"
#include "tutorial/ui_tutorial.hpp"

namespace Tutorial {

UITutorial* UITutorialLocator::Get() {
    if (UITutorial* found = _found.get()) {
        return found;
    }
    if (_engine == nullptr) {
        return nullptr;
    }
    const auto all = _engine->FindObjectsOfType<UITutorial>(true);
    if (all.empty()) {
        return nullptr;
    }
    _found = engine::WeakRef<UITutorial>(all.front());
    return all.front();
}

}  // namespace Tutorial
