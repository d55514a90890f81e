#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/ui/pointer_event_data.hpp"

namespace ui {

/// Something the event system asks what lies under a pointer.
class BaseRaycaster {
public:
    virtual ~BaseRaycaster() = default;
    /// Appends the hits under `data.position`, best first.
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
};

/// Casts from the camera on its own object into the scene's colliders: every hit under the
/// point within the camera's far plane, nearest first, optionally only on the named layers.
class PhysicsRaycaster : public engine::Component, public BaseRaycaster {
public:
    /// Layers whose objects are hit; empty: every layer.
    std::vector<std::string> eventMask;

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;

    void Fields(engine::FieldVisitor& visit) override;
};

}  // namespace ui
