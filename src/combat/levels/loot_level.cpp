/*
 * Entry only calls CompleteLevel; no loot is handed out here.
 */
#include "combat/levels/loot_level.hpp"

void LootLevel::OnEntry(Contexts&, PlayerEntity& player, engine::Engine&) const {
    CompleteLevel(player);
}
