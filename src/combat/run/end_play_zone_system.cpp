#include "combat/run/end_play_zone_system.hpp"

#include <cstdint>
#include <limits>

#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "progression/loot/loot_grant.hpp"
#include "tavern/seeded_random.hpp"

namespace CoreCombat::Systems {

EndPlayZoneSystem::EndPlayZoneSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.player().CreateCollector(PlayerMatcher::EndPlayZone())),
      _contexts(contexts),
      _random(engine.random()),
      _log(engine.log()) {}

bool EndPlayZoneSystem::Filter(PlayerEntity* player) {
    return player->hasEndPlayZone() && player->hasCombatUnits() && player->hasZonePoint() &&
           player->endPlayZone()->Success;
}

void EndPlayZoneSystem::Execute(std::vector<PlayerEntity*>& players) {
    PlayerEntity* local = _contexts.player().localEntity();
    for (PlayerEntity* player : players) {
        if (local == nullptr || !player->hasZoneRewards()) {
            continue;
        }
        const int index = _random.Range(std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max());
        SeededRandom random = SeededRandom::FromIndex(static_cast<std::uint32_t>(index));
        // The list is copied: a grant may change the player's components.
        const auto items = player->zoneRewards()->Items;
        for (const LootItem* item : items) {
            if (item != nullptr) {
                // A take from the outside: the loot makes its own event, and a give the
                // content cannot make is skipped with a line in the log.
                Meta::LootGrant::Take(*item, _contexts, *local, random, _log);
            }
        }
    }
}

}  // namespace CoreCombat::Systems
