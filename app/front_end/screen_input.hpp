#pragma once

#include <string>
#include <string_view>

#include "front_end/front_end_outcome.hpp"
#include "platform/ui/ui_driver.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace tavern::app {

// The front end's click and tap, as a finger gives them: a click at the middle of a control
// through the UI's pointer routing, a tap on a world object at a point of it the main camera
// sees through the camera input's rule. Each is delivered at the next frame's input step;
// refused when something covers the point.
class ScreenInput {
public:
    explicit ScreenInput(engine::Engine& engine) : engine_(engine), driver_(engine) {}

    // The control at a scene path ("Canvas/Strategy/TavernScreens/NavBar/Rank").
    ActionOutcome ClickPath(std::string_view path) const;
    // A control found otherwise (the elements of a list share their paths).
    ActionOutcome ClickObject(const engine::GameObject& control) const;
    ActionOutcome TapObject(const engine::GameObject& object) const;
    // TapObject where a tap reaches the object, else (with `mayPan`) a drag on the world's
    // touch surface that pans the camera toward it, as a player looks for what the screen does
    // not show; Neither when there is nothing to drag.
    enum class Reach { Tapped, Panned, Neither };
    Reach TapOrPanToward(const engine::GameObject& object, bool mayPan) const;
    // Whether the object at the path is there and shown.
    bool Shown(std::string_view path) const;

private:
    // The stroke toward an object out of reach; false when there is nothing to drag.
    bool Pan(const engine::GameObject& object) const;

    engine::Engine& engine_;
    // Keeps the objects of the paths asked for, which the autoplay asks for every frame.
    mutable ui::UiDriver driver_;
};

}  // namespace tavern::app
