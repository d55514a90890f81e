#pragma once

class Contexts;
class LootItem;
class PlayerEntity;
class SeededRandom;

namespace engine {
class Log;
}  // namespace engine

namespace CoreCombat::Systems {

// Grants one reward of a run to `player` as a take from the outside (the loot makes its own
// event), drawing from `random`, which the whole run's grant shares; a give the content cannot
// make is skipped with a line in `log`.
void GrantZoneReward(const LootItem& item, Contexts& contexts, PlayerEntity& player,
                     SeededRandom& random, engine::Log& log);

}  // namespace CoreCombat::Systems
