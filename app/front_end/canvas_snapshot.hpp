#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/engine/object.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace l10n {
class LocalisationTable;
}

class Contexts;

namespace tavern::app {

// A button or slider of the canvas, numbered in tree order from 1.
struct ControlView {
    int number = 0;
    // The scene path, and the object itself: null once it is deleted (the screen may have
    // played frames since it was read, as a save does).
    std::string path;
    engine::WeakRef<engine::GameObject> object;
    // The text of its "Label", else its object name; then what else it shows, in brackets.
    std::string label;
    bool slider = false;
    bool interactable = true;
    // Not interactable because of a rank the player lacks.
    bool locked = false;
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Inside a modal notice.
    bool inNotice = false;
};

// A shown panel: its name (the path below the screen root), its texts and its controls.
struct PanelView {
    std::string name;
    bool notice = false;
    std::vector<std::string> texts;
    // Indices into CanvasSnapshot::controls.
    std::vector<std::size_t> controls;
};

// A world object a tap can reach through the main camera, with the screen point it is
// tapped at.
struct WorldView {
    std::string name;
    engine::GameObject* object = nullptr;
    glm::vec2 point{0, 0};
};

// What the screen shows now: the open panels in tree order, the modal notice marked as one,
// the tappable world objects and the status line. Rendering it depends on nothing but the
// game's state (no wall time, no addresses).
struct CanvasSnapshot {
    std::vector<PanelView> panels;
    std::vector<ControlView> controls;
    std::vector<WorldView> world;
    // What the tutorial's marker points at when it only points (a tap on it is the player's):
    // the world object's name, else the control, else the panel; "" when no such marker shows.
    std::string marked;
    std::string status;

    // The control numbered `number`, nullptr outside 1..controls.size().
    const ControlView* Control(int number) const;
    std::string Render() const;
};

// Reads the running scenes' canvases and world. `texts` names the world objects by the
// definitions linked to them.
CanvasSnapshot TakeSnapshot(engine::Engine& engine, Contexts& contexts,
                            const l10n::LocalisationTable& texts);

}  // namespace tavern::app
