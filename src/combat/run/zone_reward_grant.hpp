#pragma once

class Contexts;
class LootItem;
class PlayerEntity;
class SeededRandom;

namespace CoreCombat::Systems {

// Grants one reward of a run to `player` as a take from the outside (the loot makes its own
// event), drawing from `random`, which the whole run's grant shares.
void GrantZoneReward(const LootItem& item, Contexts& contexts, PlayerEntity& player,
                     SeededRandom& random);

}  // namespace CoreCombat::Systems
