#pragma once

#include <cstdint>

#include "frame/currency_number.hpp"

class Contexts;
class GameEventEntity;
class InventoryEntity;
class InventoryScriptableEntity;
class PlayerEntity;

namespace Meta {

// How loot hands out what it grants: a new inventory entity of the template for the player,
// flagged Give (the inventory stacks it onto the player's item of that template), listed in
// the loot event's TakeLootResult.
class LootGive {
public:
    LootGive() = delete;

    static InventoryEntity& Currency(Contexts& contexts, PlayerEntity& player,
                                     const InventoryScriptableEntity& currency,
                                     Core::Types::CurrencyNumber amount,
                                     GameEventEntity& lootEvent);
    // The item with Count `count`.
    static InventoryEntity& Counted(Contexts& contexts, PlayerEntity& player,
                                    const InventoryScriptableEntity& item, std::int32_t count,
                                    GameEventEntity& lootEvent);
    // The item as its template makes it, with Count `count` only when the template counts it.
    static InventoryEntity& AsMade(Contexts& contexts, PlayerEntity& player,
                                   const InventoryScriptableEntity& item, std::int32_t count,
                                   GameEventEntity& lootEvent);

private:
    static InventoryEntity& Report(InventoryEntity& gain, GameEventEntity& lootEvent);
};

}  // namespace Meta
