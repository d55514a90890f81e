/*
 * Attaches the items provider to the local Game entity, first creating that entity and marking it
 * local if none exists.
 */
#include "progression/init_meta_services.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"

namespace Meta::Systems {

void InitMetaServices::Initialize() {
    GameEntity* local = _contexts.game().localEntity();
    if (local == nullptr) {
        local = _contexts.game().CreateEntity();
        local->isLocal(true);
    }
    local->ReplaceItemsProvider(&_itemsProvider);
}

}  // namespace Meta::Systems
