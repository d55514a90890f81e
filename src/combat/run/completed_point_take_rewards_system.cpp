/*
 * Reacts to ZonePoint changes and appends the loot of the completed current slot to the player's
 * ZoneRewards. It only gathers the loot; the rewards are granted when the run ends well.
 */
#include "combat/run/completed_point_take_rewards_system.hpp"

#include "combat/level_config.hpp"
#include "combat/levels/run_position.hpp"
#include "gen/contexts.hpp"

namespace CoreCombat::Systems {

CompletedPointTakeRewardsSystem::CompletedPointTakeRewardsSystem(Contexts& contexts,
                                                                 const ILevelsProvider& levels)
    : ReactiveSystem(contexts.player().CreateCollector(PlayerMatcher::ZonePoint())),
      _levels(levels) {}

bool CompletedPointTakeRewardsSystem::Filter(PlayerEntity* player) {
    return player->hasZonePoint() && player->zonePoint()->IsCompleted && !player->isLoaded();
}

void CompletedPointTakeRewardsSystem::Execute(std::vector<PlayerEntity*>& players) {
    for (PlayerEntity* player : players) {
        const auto position = RunPosition::Current(_levels, *player);
        // A position the graph does not hold pays nothing, and the remaining players are still
        // handled.
        if (!position) {
            continue;
        }
        // The first paying level creates the list and later ones append to it, so 2 items followed
        // by 3 leave 5, repeats included.
        if (!player->hasZoneRewards()) {
            player->AddZoneRewards({});
        }
        auto& items = player->zoneRewards()->Items;
        const auto& loot = position->Level()->Loot();
        items.insert(items.end(), loot.begin(), loot.end());
    }
}

}  // namespace CoreCombat::Systems
