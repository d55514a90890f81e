#include "combat/run/zone_reward_grant.hpp"

#include "progression/loot_item.hpp"

namespace CoreCombat::Systems {

void GrantZoneReward(const LootItem& item, Contexts& contexts, PlayerEntity& player,
                     SeededRandom& random) {
    item.TakeLoot(contexts, player, random, nullptr);
}

}  // namespace CoreCombat::Systems
