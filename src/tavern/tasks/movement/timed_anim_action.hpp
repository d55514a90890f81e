#pragma once

#include <optional>
#include <string>

#include "platform/graph/bindable_float.hpp"
#include "tavern/tasks/base/unit_entity_action.hpp"

namespace engine {
class Animator;
}

namespace Core::Tasks {

// Base of the tasks that play an action animation on the unit and wait a duration: set-up finds
// the animator of the unit's view ("No animator found!" without one), and the action succeeds
// once its elapsed time reaches _duration. They watch the clock, not the animation.
class TimedAnimAction : public UnitEntityAction {
public:
    bool HasCustomDuration = false;
    graph::BindableFloat Duration;

protected:
    // Reads HasCustomDuration and Duration; subclasses call it from ReadParameters.
    void ReadDuration(graph::Parameters& params);

    std::optional<std::string> OnInitialise() override;
    void OnUpdate() override;

    engine::Animator* _animator = nullptr;
    float _duration = 0.0F;
};

}  // namespace Core::Tasks
