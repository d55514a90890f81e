#include "frame/postprocess_actions_system.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"

namespace Common {

PostprocessActionsSystem::PostprocessActionsSystem(Contexts& contexts) : _contexts(contexts) {
    _contexts.game().SetPostprocessCallbacks({});
}

void PostprocessActionsSystem::Execute() {
    _actions.clear();
    auto& queued = _contexts.game().postprocessCallbacks()->Actions;
    // Most frames queue nothing: there is no batch to take.
    if (queued.empty()) {
        return;
    }
    _actions = queued;
    try {
        for (const auto& action : _actions) {
            action();
        }
    } catch (...) {
        EmptyBatch();
        throw;
    }
    EmptyBatch();
}

void PostprocessActionsSystem::EmptyBatch() {
    _actions.clear();
    GameContext& game = _contexts.game();
    // A callback may have taken the queue away.
    if (game.hasPostprocessCallbacks()) {
        game.postprocessCallbacks()->Actions.clear();
    }
}

}  // namespace Common
