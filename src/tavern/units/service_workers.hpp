#pragma once

class Contexts;
class UnitEntity;

namespace Core::Systems::Unit {

// Whether the unit is one of the local player's service workers; false without a local player
// or without its ServiceWorkers.
bool IsLocalServiceWorker(Contexts& contexts, UnitEntity* unit);

}  // namespace Core::Systems::Unit
