#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/engine/object.hpp"

namespace engine {
class GameObject;
}

namespace ui {

class BaseRaycaster;

/// One hit of a UI raycast: a graphic, or a collider seen by a PhysicsRaycaster.
struct RaycastResult {
    engine::GameObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    /// Distance from the camera for world hits; 0 for graphics.
    float distance = 0;
    glm::vec2 screenPosition{0, 0};
    glm::vec3 worldPosition{0, 0, 0};

    bool isValid() const { return gameObject != nullptr; }
    /// The layer of the hit object ("" when none).
    std::string layer() const;
};

/// What a pointer event tells its handlers: which pointer, where, what it pressed and drags.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 delta{0, 0};
    glm::vec2 pressPosition{0, 0};
    glm::vec2 scrollDelta{0, 0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// What took the press (its down or click handler), the object under the press, and what
    /// takes the drag.
    engine::WeakRef<engine::GameObject> pointerPress;
    engine::WeakRef<engine::GameObject> rawPointerPress;
    engine::WeakRef<engine::GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace ui
