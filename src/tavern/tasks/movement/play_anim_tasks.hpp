#pragma once

#include <string>

#include "tavern/tasks/movement/timed_anim_action.hpp"

class UnitActionAnim;

namespace Core::Tasks {

// Plays the graph's action animation on the unit and waits its duration (or the custom one).
// A graph names the animation by its asset identifier; set-up looks it up.
class PlayActionAnim : public TimedAnimAction {
public:
    const UnitActionAnim* Action = nullptr;

    void ReadParameters(graph::Parameters& params) override;

protected:
    std::optional<std::string> OnInitialise() override;
    void OnExecute() override;

private:
    std::string _actionId;
};

// Plays the custom action ActionId of the unit's placement template and waits its duration (or
// the custom one); succeeds at once when the placement has no such action.
class PlayPlacementAction : public TimedAnimAction {
public:
    std::string ActionId;

    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

}  // namespace Core::Tasks
