/*
 * Starts a UnitActionAnim on the unit and sets _duration, which the inherited OnUpdate compares
 * with the elapsed time to end the task. PlayActionAnim resolves its animation at set-up, so its
 * parameters must be read before that. PlayPlacementAction looks its animation up at each
 * execution, from the placement the unit has at that moment.
 */
#include "tavern/tasks/movement/play_anim_tasks.hpp"

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/parameters.hpp"
#include "presentation/unit_action_anim.hpp"

namespace Core::Tasks {

void PlayActionAnim::ReadParameters(graph::Parameters& params) {
    params.Read("Action", _actionId);
    ReadDuration(params);
}

std::optional<std::string> PlayActionAnim::OnInitialise() {
    // The base finds _animator, which OnExecute dereferences, so its error must stop the set-up.
    if (auto error = TimedAnimAction::OnInitialise()) {
        return error;
    }
    // An Action that is already set is kept. An empty identifier is no error: the task then plays
    // nothing.
    if (Action == nullptr && !_actionId.empty()) {
        if (engine::Engine* engine = graph::AgentObject(*this).scene().engine()) {
            Action = engine->assets().Find<UnitActionAnim>(_actionId);
        }
        if (Action == nullptr) {
            return "No " + _actionId + " action found";
        }
    }
    return std::nullopt;
}

void PlayActionAnim::OnExecute() {
    if (Action != nullptr) {
        Action->Play(_unitEntity, *_animator);
    }
    // With neither a custom duration nor an action, _duration keeps its value, initially 0, so the
    // first update ends the task.
    if (HasCustomDuration) {
        _duration = Duration.Value();
    } else if (Action != nullptr) {
        _duration = Action->Duration();
    }
}

void PlayPlacementAction::ReadParameters(graph::Parameters& params) {
    params.Read("ActionId", ActionId);
    ReadDuration(params);
}

void PlayPlacementAction::OnExecute() {
    const PlacementEntity* placement =
        _unitEntity->hasPlacement() ? _unitEntity->placement()->Target : nullptr;
    const UnitActionAnim* action =
        placement != nullptr && placement->hasAsset() && placement->asset()->Value != nullptr
            ? placement->asset()->Value->GetCustomAction(ActionId)
            : nullptr;
    if (action == nullptr) {
        EndAction(true);
        return;
    }
    action->Play(_unitEntity, *_animator);
    _duration = HasCustomDuration ? Duration.Value() : action->Duration();
}

}  // namespace Core::Tasks
