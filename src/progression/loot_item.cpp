/*
 * Runs one take: an event is created only when the caller passes none, and that same event goes to
 * the kind's OnTakeLoot.
 */
#include "progression/loot_item.hpp"

#include "gen/contexts.hpp"
#include "gen/game_event.hpp"

GameEventEntity& LootItem::TakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                                    GameEventEntity* lootEvent) const {
    if (lootEvent == nullptr) {
        lootEvent = contexts.gameEvent().CreateEntity();
        lootEvent->AddTakeLoot(this, &player);
    }
    OnTakeLoot(contexts, player, random, *lootEvent);
    return *lootEvent;
}
