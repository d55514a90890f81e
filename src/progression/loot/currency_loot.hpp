#pragma once

#include "progression/loot_item.hpp"
#include "tavern/price_info.hpp"

// Loot of an amount of one currency.
class CurrencyLoot : public LootItem {
public:
    void Fields(engine::FieldVisitor& visit) override;

    // The amount and currency a take grants the local player.
    virtual PriceInfo Item(Contexts& contexts) const;

protected:
    void OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                    GameEventEntity& lootEvent) const override;
    // The amount a take grants `player`.
    virtual Core::Types::CurrencyNumber AmountFor(const PlayerEntity* player) const;

    PriceInfo _item;
};
