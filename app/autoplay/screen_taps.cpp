#include "autoplay/screen_taps.hpp"

#include <sstream>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"

namespace tavern::app {

std::string ScreenTaps::PathOf(const std::string& path) const {
    // The driver knows names only: a ".." steps out of the root (to a notice beside a screen).
    std::vector<std::string> parts;
    std::stringstream names(path.empty() ? root_ : root_ + "/" + path);
    for (std::string name; std::getline(names, name, '/');) {
        if (name == ".." && !parts.empty()) {
            parts.pop_back();
        } else if (!name.empty() && name != "..") {
            parts.push_back(name);
        }
    }
    std::string joined;
    for (const std::string& name : parts) {
        joined += (joined.empty() ? "" : "/") + name;
    }
    return joined;
}

engine::GameObject* ScreenTaps::Find(const std::string& path) const {
    if (engine_ == nullptr) {
        return nullptr;
    }
    return ui::UiDriver(*engine_).Find(PathOf(path));
}

bool ScreenTaps::Shown(const std::string& path) const {
    const engine::GameObject* object = Find(path);
    return object != nullptr && object->activeInHierarchy();
}

bool ScreenTaps::Tap(const std::string& path) const {
    if (engine_ == nullptr) {
        return false;
    }
    return ui::UiDriver(*engine_).Click(PathOf(path)).ok();
}

bool ScreenTaps::Tap(const engine::GameObject& object) const {
    const auto* rect = object.GetComponent<ui::RectTransform>();
    if (engine_ == nullptr || rect == nullptr || !object.activeInHierarchy()) {
        return false;
    }
    ui::UiDriver(*engine_).Tap(rect->screenRect().center());
    return true;
}

}  // namespace tavern::app
