/*
 * Turns requests to click, tap or look toward an object into pointer input through the UI driver.
 * Controls go through the driver's click, while world objects first need a screen point where a
 * tap would reach them. When there is none, the camera can be dragged one stroke at a time, so a
 * caller repeats the request until it reports a tap.
 */
#include "front_end/screen_input.hpp"

#include "front_end/world_taps.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"

namespace tavern::app {

ActionOutcome ScreenInput::ClickPath(std::string_view path) const {
    const engine::GameObject* control = driver_.Find(path);
    if (control == nullptr) {
        return {false, "no object at " + std::string(path)};
    }
    return ClickObject(*control);
}

// Success means that the tap was delivered, not that the control acted on it: for one that is not
// interactable the outcome is done but carries a message.
ActionOutcome ScreenInput::ClickObject(const engine::GameObject& control) const {
    const ui::TapResult tap = driver_.Click(control);
    if (!tap.delivered) {
        return {false, tap.message};
    }
    // A locked or disabled control still hears the tap (its locked sound plays).
    return {true, tap.interactable ? "" : tap.message};
}

ActionOutcome ScreenInput::TapObject(const engine::GameObject& object) const {
    const std::optional<glm::vec2> point = WorldTapPoint(engine_, object);
    if (!point) {
        return {false, object.name() + " is not in view or is covered"};
    }
    driver_.Tap(*point);
    return {true, ""};
}

ScreenInput::Reach ScreenInput::TapOrPanToward(const engine::GameObject& object,
                                               bool mayPan) const {
    if (const std::optional<glm::vec2> point = WorldTapPoint(engine_, object)) {
        driver_.Tap(*point);
        return Reach::Tapped;
    }
    return mayPan && Pan(object) ? Reach::Panned : Reach::Neither;
}

bool ScreenInput::Pan(const engine::GameObject& object) const {
    const engine::Camera* camera = engine::Camera::main(engine_);
    if (camera == nullptr) {
        return false;
    }
    const glm::vec2 middle(static_cast<float>(engine_.screen().width) / 2,
                           static_cast<float>(engine_.screen().height) / 2);
    const glm::vec3 seen = camera->WorldToScreenPoint(object.transform().position());
    // The finger moves opposite to the object's offset, dragging it toward the middle. With the
    // middle at x 960 and the object at 2960, the stroke is -2000, cut to -500.
    glm::vec2 finger = middle - glm::vec2(seen);
    // One stroke moves at most this far; a farther object takes several.
    constexpr float kStroke = 500;
    if (glm::length(finger) > kStroke) {
        finger *= kStroke / glm::length(finger);
    }
    // A point behind the camera has no usable screen position, and a stroke under 20 pixels counts
    // as nothing to drag.
    if (seen.z <= 0 || glm::length(finger) < 20) {
        return false;
    }
    // The stroke starts where the world takes it: an open panel may cover the middle.
    const float height = static_cast<float>(engine_.screen().height);
    for (const float y : {middle.y, height * 0.75f, height * 0.25f}) {
        const glm::vec2 from = glm::vec2(middle.x, y) - finger / 2.0f;
        const glm::vec2 to = from + finger;
        // Both ends must be uncovered; the path between them is not tested.
        if (WorldTapAt(engine_, from).covered.empty() && WorldTapAt(engine_, to).covered.empty()) {
            driver_.Drag(from, to);
            return true;
        }
    }
    return false;
}

bool ScreenInput::Shown(std::string_view path) const {
    const engine::GameObject* object = driver_.Find(path);
    return object != nullptr && object->activeInHierarchy();
}

}  // namespace tavern::app
