#pragma once

#include <string>

#include "tavern/tasks/base/unit_movement_action.hpp"
#include "tavern/tasks/worker/contexts_task.hpp"

class Contexts;

namespace engine {
class Transform;
}

namespace Core::Tasks {

// Walks a worker to where its client's order item waits: the item's storage, or the scene's
// default worker point ("WorkerPoint") for an item made on demand.
class MoveToOrderItem : public UnitMovementAction {
public:
    using ConstructDeps = di::Deps<Contexts, di::Named<engine::Transform, "WorkerPoint">>;
    void Construct(Contexts& contexts, engine::Transform& defaultPoint) {
        _contexts = &contexts;
        _defaultPoint = &defaultPoint;
    }

protected:
    void OnExecute() override;

private:
    Contexts* _contexts = nullptr;
    engine::Transform* _defaultPoint = nullptr;
};

// Walks the unit to its placement: a guest to its seat, a worker with a client to where it
// serves the client's seat, any other unit to the placement itself. Fails without a placement;
// succeeds at once when the seat is one the placement's view or points do not have.
class MoveToPlacement : public UnitMovementAction {
protected:
    void OnExecute() override;
};

// Walks the unit to the placement built on the placement point named PointId; succeeds at once
// when no placement stands there.
class MoveToPlacementByPoint : public ContextsTask<UnitMovementAction> {
public:
    // For graph authors: the name of the site's PlacementPoint asset, i.e. its identifier in
    // the asset files ("point.bar"), not the point's own "_id" setting and not the scene
    // object's name. The building site registers itself in the Game context's "Id" index
    // under that name. A name no site carries sends the unit nowhere (the task succeeds).
    std::string PointId;

    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Walks the unit to the scene's default worker point ("WorkerPoint").
class MoveToWorkerPoint : public UnitMovementAction {
public:
    using ConstructDeps = di::Deps<di::Named<engine::Transform, "WorkerPoint">>;
    void Construct(engine::Transform& defaultPoint) { _defaultPoint = &defaultPoint; }

protected:
    void OnExecute() override;

private:
    engine::Transform* _defaultPoint = nullptr;
};

}  // namespace Core::Tasks
