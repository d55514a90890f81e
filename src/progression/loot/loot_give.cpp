/*
 * Produces the inventory entity for a grant and records it in the loot event. The public methods
 * differ in how the entity gets its amount, and each ends in Report, which adds the entity to the
 * results already listed, so several grants into one event accumulate.
 */
#include "progression/loot/loot_give.hpp"

#include <utility>

#include "gen/contexts.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "model/contexts_extensions.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Meta {

InventoryEntity& LootGive::Currency(Contexts& contexts, PlayerEntity& player,
                                    const InventoryScriptableEntity& currency,
                                    Core::Types::CurrencyNumber amount,
                                    GameEventEntity& lootEvent) {
    return Report(Core::Systems::CurrencyGain::Give(contexts, player, currency, amount.Value()),
                  lootEvent);
}

InventoryEntity& LootGive::Counted(Contexts& contexts, PlayerEntity& player,
                                   const InventoryScriptableEntity& item, std::int32_t count,
                                   GameEventEntity& lootEvent) {
    InventoryEntity& gain =
        *Core::Components::ContextsExtensions::CreateEntity(contexts.inventory(), player, item);
    // Count is set whether or not the template made one, unlike in AsMade.
    gain.ReplaceCount(count);
    gain.isGive(true);
    return Report(gain, lootEvent);
}

InventoryEntity& LootGive::AsMade(Contexts& contexts, PlayerEntity& player,
                                  const InventoryScriptableEntity& item, std::int32_t count,
                                  GameEventEntity& lootEvent) {
    InventoryEntity& gain =
        *Core::Components::ContextsExtensions::CreateEntity(contexts.inventory(), player, item);
    // An entity made without Count keeps none, so the count passed in has no effect on it.
    if (gain.hasCount()) {
        gain.ReplaceCount(count);
    }
    gain.isGive(true);
    return Report(gain, lootEvent);
}

InventoryEntity& LootGive::Report(InventoryEntity& gain, GameEventEntity& lootEvent) {
    // The set moves on into the replacing component, so a grant of many items stays linear.
    ecs::OrderedSet<InventoryEntity*> items;
    if (lootEvent.hasTakeLootResult()) {
        items = std::move(lootEvent.takeLootResult()->Items);
    }
    items.insert(&gain);
    // The old component's set has been moved from, so this replacement must follow before the
    // event's results are read again.
    lootEvent.ReplaceTakeLootResult(std::move(items));
    return gain;
}

}  // namespace Meta
