#pragma once

class Contexts;
class LootItem;
class PlayerEntity;
class SeededRandom;

namespace CoreCombat::Systems {

// Grants one reward of a run to `player`, drawing from `random`, without a loot event of its
// own making.
void GrantZoneReward(const LootItem& item, Contexts& contexts, PlayerEntity& player,
                     SeededRandom& random);

}  // namespace CoreCombat::Systems
