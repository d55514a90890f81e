#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "tavern/tasks/movement/timed_anim_action.hpp"

namespace Core::Tasks {

// Snaps the unit onto its seat's interaction point and ends any walk in progress. A placement
// without a view, or a seat the view has no point for, leaves the unit where it is.
class AttachToPlacementPoint : public UnitEntityAction {
protected:
    void OnExecute() override;
};

// Plays a seat interaction: the seat's own animation, the unit's entry, idle, exit or custom
// action, and puts the unit on the seat (a worker at the serve target), turned by
// AttachRotation. Waits the action's duration, or the custom one.
class PlacementInteractAction : public TimedAnimAction {
public:
    enum class InteractType { Entry = 0, Idle = 1, Exit = 2, Custom = 3 };

    std::string InteractTargetAnim;
    glm::vec3 AttachRotation{0.0F};
    InteractType InteractAnimType = InteractType::Entry;
    std::string CustomActionId;

    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

}  // namespace Core::Tasks
