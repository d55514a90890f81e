/*
 * Grants an amount of one currency, with AmountFor as the one place that decides how much. Item
 * reports the grant and OnTakeLoot performs it, both through AmountFor, so an override changes the
 * two together.
 */
#include "progression/loot/currency_loot.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/field_visitor.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/loot_give.hpp"

void CurrencyLoot::Fields(engine::FieldVisitor& visit) {
    LootItem::Fields(visit);
    visit("_item", _item);
    Meta::LootFields::RequireSet(visit, *this, "_item.Currency", _item.Currency);
}

PriceInfo CurrencyLoot::Item(Contexts& contexts) const {
    return PriceInfo{AmountFor(contexts.player().localEntity()), _item.Currency};
}

Core::Types::CurrencyNumber CurrencyLoot::AmountFor(const PlayerEntity* /*player*/) const {
    return _item.Amount;
}

void CurrencyLoot::OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& /*random*/,
                              GameEventEntity& lootEvent) const {
    // With no currency set there is nothing to dereference, so the take grants nothing.
    if (_item.Currency == nullptr) {
        return;
    }
    Meta::LootGive::Currency(contexts, player, *_item.Currency, AmountFor(&player), lootEvent);
}
