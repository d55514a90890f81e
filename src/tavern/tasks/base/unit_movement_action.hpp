#pragma once

#include <glm/vec3.hpp>

#include "tavern/tasks/base/unit_entity_action.hpp"

namespace Core::Tasks {

// Base of the action tasks that walk the unit somewhere: MoveTo hands the presentation a
// movement request, and the action ends with success once the request is gone (the unit has
// arrived, or someone else took the request away), or at once with CompleteImmediately.
class UnitMovementAction : public UnitEntityAction {
public:
    float StopDistance = 0.0F;
    bool CompleteImmediately = false;

    // Subclasses with parameters of their own read these too.
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnUpdate() override;

    void MoveTo(glm::vec3 point);
};

}  // namespace Core::Tasks
