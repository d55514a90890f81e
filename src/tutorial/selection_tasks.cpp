/*
 * Waits for, clears or sets the interface selection on behalf of a tutorial graph. The waiting
 * logic is a template shared by placements and game entities; the derived tasks supply only the
 * calls that add and remove their listener. A run ends at once or registers a listener, whose
 * notice ends it, and OnStop undoes the registration.
 */
#include "tutorial/selection_tasks.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/ui.hpp"
#include "platform/graph/parameters.hpp"

namespace Tutorial {

template <class TEntity>
void WaitForSelectEntity<TEntity>::ReadParameters(graph::Parameters& params) {
    params.Read("Target", Target);
}

template <class TEntity>
void WaitForSelectEntity<TEntity>::OnExecute() {
    TEntity* target = Target.Value();
    if (target == nullptr) {
        return;  // nothing to wait for yet: the graph's own transitions decide
    }
    UIContext& ui = _contexts->uI();
    if (ui.hasSelection() && ui.selection()->Entity == static_cast<ISelectedEntity*>(target)) {
        EndAction(true);
        return;
    }
    _hasListener = true;
    // Target is bindable and may give another entity by the time the task stops, so the one
    // listened to is remembered.
    _listened = target;
    Listen(*target);
}

template <class TEntity>
void WaitForSelectEntity<TEntity>::OnStop() {
    // An entity destroyed during the wait is no longer enabled, and the removal is skipped for it.
    if (_hasListener && _listened != nullptr && _listened->isEnabled()) {
        StopListening(*_listened);
    }
    _hasListener = false;
    _listened = nullptr;
}

// The template's bodies are in this source file, so each entity kind must be instantiated here; a
// further kind without its own line would not link.
template class WaitForSelectEntity<PlacementEntity>;
template class WaitForSelectEntity<GameEntity>;

void WaitForSelectPlacement::Listen(PlacementEntity& target) {
    target.AddPlacementSelectedListener(this);
}

void WaitForSelectPlacement::StopListening(PlacementEntity& target) {
    target.RemovePlacementSelectedListener(this, true);
}

void WaitForSelectGameEntity::Listen(GameEntity& target) {
    target.AddGameSelectedListener(this);
}

void WaitForSelectGameEntity::StopListening(GameEntity& target) {
    target.RemoveGameSelectedListener(this, true);
}

void CleanupSelection::OnExecute() {
    if (_contexts->uI().hasSelection()) {
        _contexts->uI().RemoveSelection();
    }
    EndAction(true);
}

void SelectEntity::ReadParameters(graph::Parameters& params) {
    params.Read("Target", Target);
}

void SelectEntity::OnExecute() {
    _contexts->uI().ReplaceSelection(Target.Value());
}

}  // namespace Tutorial
