#pragma once

#include <string>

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
    ActionOutcome ClickPath(const std::string& path) const;
    // A control found otherwise (the elements of a list share their paths).
    ActionOutcome ClickObject(const engine::GameObject& control) const;
    ActionOutcome TapObject(const engine::GameObject& object) const;
    // A drag on the world's touch surface that pans the camera toward the object, as a player
    // looks for what the screen does not show; false when the object is in view already or
    // there is nothing to drag.
    bool PanToward(const engine::GameObject& object) const;
    // Whether the object at the path is there and shown.
    bool Shown(const std::string& path) const;

private:
    engine::Engine& engine_;
    // Keeps the objects of the paths asked for, which the autoplay asks for every frame.
    mutable ui::UiDriver driver_;
};

}  // namespace tavern::app
