/*
 * Hands a run's reward on to LootGrant::Take, passing the random source by reference so that
 * successive grants continue one sequence.
 */
#include "combat/run/zone_reward_grant.hpp"

#include "progression/loot/loot_grant.hpp"

namespace CoreCombat::Systems {

void GrantZoneReward(const LootItem& item, Contexts& contexts, PlayerEntity& player,
                     SeededRandom& random, engine::Log& log) {
    Meta::LootGrant::Take(item, contexts, player, random, log);
}

}  // namespace CoreCombat::Systems
