/*
 * Links a worker to a waiting guest and then handles that guest's order. Both search tasks pick
 * through FirstFreeClient and store the result as the worker's Client component, which
 * WorkerTakeOrder and WorkerGiveClientOrder read, so the worker needs that component before either
 * runs. Taking an order writes to the two units directly, while giving it is requested through a
 * command entity.
 */
#include "tavern/tasks/worker/worker_client_tasks.hpp"

#include <algorithm>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "tavern/tasks/worker/local_command.hpp"

namespace Core::Tasks {

namespace {

bool IsClientOf(const UnitEntity& worker, const UnitEntity* guest) {
    return worker.hasClient() && worker.client()->Target == guest;
}

// The first guest of the placement that waits and that neither `self` nor any of `workers`
// serves.
UnitEntity* FirstFreeClient(const PlacementEntity& placement,
                            const ecs::OrderedSet<UnitEntity*>* workers, const UnitEntity* self) {
    for (UnitEntity* guest : placement.guests()->Units) {
        if (!WaitsForService(*guest) || (self != nullptr && IsClientOf(*self, guest))) {
            continue;
        }
        // Guests are tried in the placement's order: if the first three all wait and a worker
        // serves the first, the second is returned.
        if (workers != nullptr &&
            std::any_of(workers->begin(), workers->end(),
                        [guest](const UnitEntity* w) { return IsClientOf(*w, guest); })) {
            continue;
        }
        return guest;
    }
    return nullptr;
}

}  // namespace

bool WaitsForService(const UnitEntity& guest) {
    return guest.hasOrder() && !guest.isOrderComplete();
}

void WorkerSearchClient::OnUpdate() {
    if (!_unitEntity->hasPlacement()) {
        return;
    }
    const PlacementEntity& placement = *_unitEntity->placement()->Target;
    if (!placement.hasGuests()) {
        return;
    }
    // The worker itself counts too: it does not pick the client it already has.
    const ecs::OrderedSet<UnitEntity*>* workers =
        placement.hasWorkers() ? &placement.workers()->Units : nullptr;
    // Without a free guest the task stays running, so the next update searches again.
    if (UnitEntity* client = FirstFreeClient(placement, workers, _unitEntity)) {
        _unitEntity->ReplaceClient(client);
        EndAction(true);
    }
}

void WorkerSearchClientAll::OnUpdate() {
    const PlayerEntity* player = _contexts->player().localEntity();
    const ecs::OrderedSet<UnitEntity*> none;
    const auto& service =
        player != nullptr && player->hasServiceWorkers() ? player->serviceWorkers()->Units : none;
    // The worker itself is left out of the test, so the placement it already holds stays a
    // candidate.
    const auto heldByOther = [&](const PlacementEntity* placement) {
        return std::any_of(service.begin(), service.end(), [&](const UnitEntity* other) {
            return other != _unitEntity && other->hasPlacement() &&
                   other->placement()->Target == placement;
        });
    };
    // Built once: this runs every frame for every idle worker.
    static const ecs::Matcher servedPlaces =
        PlacementMatcher::AllOf({PlacementMatcher::Guests(), PlacementMatcher::Servable()});
    for (PlacementEntity* placement : _contexts->placement().GetGroup(servedPlaces)) {
        if (heldByOther(placement)) {
            continue;
        }
        // No workers are passed, because whole placements are excluded above. The guest this
        // worker already serves can therefore be picked again.
        if (UnitEntity* client = FirstFreeClient(*placement, nullptr, nullptr)) {
            _unitEntity->ReplaceClient(client);
            _unitEntity->ReplacePlacement(placement);
            break;
        }
    }
    // Ends with success even if nothing was found; Client and Placement then keep their former
    // state.
    EndAction(true);
}

void WorkerTakeOrder::OnExecute() {
    UnitEntity* client = _unitEntity->client()->Target;
    if (client != nullptr && client->hasOrder()) {
        _unitEntity->ReplaceOrder(client->order()->Item);
        // FirstFreeClient does not look at this flag: a guest whose order is taken still counts as
        // waiting until the order is complete.
        client->isOrderTaked(true);
        EndAction(true);
    }
}

void WorkerGiveClientOrder::OnExecute() {
    UnitEntity* client = _unitEntity->client()->Target;
    if (client == nullptr || !client->hasOrder()) {
        return;
    }
    if (CommandEntity* command = NewLocalCommand(*_contexts)) {
        command->AddGiveOrder(client);
    }
    // Without a local player no command is made, yet the task still succeeds.
    EndAction(true);
}

}  // namespace Core::Tasks
