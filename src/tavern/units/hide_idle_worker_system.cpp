/*
 * Collects workers that have a scene object but no placement, releases the objects of their view
 * and of the unit itself, and removes both components. Without its GameObject the unit no longer
 * matches, so it is not handled twice.
 */
#include "tavern/units/hide_idle_worker_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "presentation/unit_view.hpp"
#include "tavern/units/scene_object_release.hpp"
#include "tavern/units/service_workers.hpp"

namespace Core::Systems::Unit {

HideIdleWorkerSystem::HideIdleWorkerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(
          UnitMatcher::AllOf({UnitMatcher::Worker(), UnitMatcher::GameObject()})
              .NoneOf({UnitMatcher::Placement()}))),
      _contexts(contexts) {}

bool HideIdleWorkerSystem::Filter(UnitEntity* entity) {
    // IsLocalServiceWorker also answers false when there is no local player. The separate check
    // keeps service workers from being hidden before that player exists.
    return !entity->hasPlacement() && entity->hasGameObject() && entity->hasWorker() &&
           _contexts.player().localEntity() != nullptr && !IsLocalServiceWorker(_contexts, entity);
}

void HideIdleWorkerSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        if (unit->hasView()) {
            if (UnitView* view = unit->view()->Target; view != nullptr) {
                ReleaseSceneObject(&view->gameObject());
            }
            unit->RemoveView();
        }
        ReleaseSceneObject(unit->gameObject()->Target);
        unit->RemoveGameObject();
    }
}

}  // namespace Core::Systems::Unit
