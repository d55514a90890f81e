/*
 * Caches the view's animator at set-up, then ends the task by the clock alone.
 */
#include "tavern/tasks/movement/timed_anim_action.hpp"

#include "gen/unit.hpp"
#include "platform/graph/parameters.hpp"
#include "presentation/unit_view.hpp"

namespace Core::Tasks {

std::optional<std::string> TimedAnimAction::OnInitialise() {
    if (auto error = UnitEntityAction::OnInitialise()) {
        return error;
    }
    const UnitView* view = _unitEntity->hasView() ? _unitEntity->view()->Target : nullptr;
    if (view == nullptr || view->Animator() == nullptr) {
        return "No animator found!";
    }
    // Kept for the executions that follow, so subclasses can dereference it there without a test.
    _animator = view->Animator();
    return std::nullopt;
}

void TimedAnimAction::ReadDuration(graph::Parameters& params) {
    params.Read("HasCustomDuration", HasCustomDuration);
    params.Read("Duration", Duration);
}

void TimedAnimAction::OnUpdate() {
    // Equality counts, so a _duration of 0 ends the task at its first update.
    if (elapsedTime() >= _duration) {
        EndAction(true);
    }
}

}  // namespace Core::Tasks
