#include "combat/run/zone_reward_grant.hpp"

#include "progression/loot_item.hpp"

namespace CoreCombat::Systems {

void GrantZoneReward(const LootItem&, Contexts&, PlayerEntity&, SeededRandom&) {
    // Loot items carry no grant of their own yet; nothing is paid.
}

}  // namespace CoreCombat::Systems
