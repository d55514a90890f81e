/*
 * Listens to one placement's workers and, on each change, first ends their movement and then
 * copies a post's position and rotation onto their game objects. Setup binds the placement and
 * subscribes; OnDestroy undoes it.
 */
#include "presentation/props/placement_view_worker_attachment.hpp"

#include <stdexcept>

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/unit_sets.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace View::Behaviors {

namespace {

// A missing post, or a worker whose game object does not exist yet, is skipped without an error.
void PlaceOn(UnitEntity& worker, const engine::Transform* post) {
    if (post == nullptr || !worker.hasGameObject() || worker.gameObject()->Target == nullptr) {
        return;
    }
    engine::Transform& placed = worker.gameObject()->Target->transform();
    placed.SetPosition(post->position());
    placed.SetRotation(post->rotation());
}

}  // namespace

void PlacementViewWorkerAttachment::Setup(ecs::Entity& entity) {
    auto* placement = dynamic_cast<PlacementEntity*>(&entity);
    if (placement == nullptr) {
        throw std::invalid_argument("PlacementViewWorkerAttachment on " + gameObject().name() +
                                    ": " + entity.ToString() + " is not a placement");
    }
    _entity = placement;
    _entity->AddWorkersListener(this);
}

void PlacementViewWorkerAttachment::OnWorkers(PlacementEntity* /*entity*/,
                                              const ecs::OrderedSet<UnitEntity*>& units,
                                              int32_t /*capacity*/) {
    // Movement is cleared for every worker before any is placed, even for those that get no post,
    // so that a walk in progress does not carry a placed worker off again.
    for (UnitEntity* worker : units) {
        if (worker->hasMovementView()) {
            worker->RemoveMovementView();
        }
        if (worker->hasMovementPath()) {
            worker->RemoveMovementPath();
        }
        if (worker->hasMovementStartTime()) {
            worker->RemoveMovementStartTime();
        }
    }
    if (_points.size() == 1) {
        for (UnitEntity* worker : units) {
            PlaceOn(*worker, _points.front());
        }
        return;
    }
    // Sorting by creation gives a fixed k for each worker. With three posts, a first worker with
    // index 2 takes post 2, and a second without an index takes post 1.
    const std::vector<UnitEntity*> workers = UnitSets::ByCreationIndex(units);
    for (std::size_t k = 0; k < workers.size() && k < _points.size(); ++k) {
        UnitEntity& worker = *workers[k];
        std::size_t post = k;
        if (worker.hasPlacementIndex()) {
            const int32_t index = worker.placementIndex()->Value;
            // A post the view does not have leaves the worker where it stands.
            if (index < 0 || static_cast<std::size_t>(index) >= _points.size()) {
                continue;
            }
            post = static_cast<std::size_t>(index);
        }
        PlaceOn(worker, _points[post]);
    }
}

void PlacementViewWorkerAttachment::Fields(engine::FieldVisitor& visit) {
    visit("_points", _points);
}

void PlacementViewWorkerAttachment::OnDestroy() {
    // The placement may be destroyed before this view, so its listener is touched just while the
    // entity is enabled.
    if (_entity != nullptr && _entity->isEnabled() && _entity->hasWorkersListener()) {
        _entity->RemoveWorkersListener(this);
    }
    _entity = nullptr;
}

}  // namespace View::Behaviors
