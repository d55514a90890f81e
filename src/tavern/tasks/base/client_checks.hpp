#pragma once

#include "platform/ecs/ordered_set.hpp"

class UnitEntity;

namespace Core::Tasks {

// The tests a worker and a service worker share when they ask whether their client still needs
// serving.

// The worker's client when worker and client both have a placement and it is the same one;
// otherwise nullptr.
UnitEntity* ClientAtOwnPlacement(const UnitEntity& worker);
// Whether a unit of `workers` other than `worker` has `client` as its client.
bool AnotherServes(const ecs::OrderedSet<UnitEntity*>& workers, const UnitEntity& worker,
                   const UnitEntity& client);
// Whether the client has placed an order that is not complete yet.
bool WaitsForOrder(const UnitEntity& client);

}  // namespace Core::Tasks
