#include "autoplay/screen_taps.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"

namespace tavern::app {

engine::GameObject* ScreenTaps::Find(const std::string& path) const {
    if (engine_ == nullptr) {
        return nullptr;
    }
    return ui::UiDriver(*engine_).Find(path.empty() ? root_ : root_ + "/" + path);
}

bool ScreenTaps::Shown(const std::string& path) const {
    const engine::GameObject* object = Find(path);
    return object != nullptr && object->activeInHierarchy();
}

bool ScreenTaps::Tap(const std::string& path) const {
    if (engine_ == nullptr) {
        return false;
    }
    return ui::UiDriver(*engine_).Click(root_ + "/" + path).ok();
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
